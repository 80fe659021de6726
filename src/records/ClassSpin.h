#pragma once
// One rod the player owns, with its mounted tackle (linked by serial number), its rig and
// everything it carries while it stands in a rod slot of the fishing screen.
//
// Rods live by value in sw::tackleState().Spins (element 0 is the placeholder rod "zero" whose
// flags stay off). A method acts on the rod it is called on; those that need the rod's
// own index in Spins find it with SelfIndex(). Methods that can remove the rod from the
// list (KillSpin) leave this object holding the rod that took its place, as callers expect.
// The methods are the fishing rules: they are defined in the fishing sources (src/fishing),
// which include this record from below.
#include <QString>
#include <cstdint>

// The rod's running animation (SpAnimType): which of its motions the main tick steps. Never
// saved nor sent: it lives while the rod is on the water.
enum class RodAnimation {
    None,
    Cast,      // Zabros
    Strike,    // Podsechka
    Retrieve,  // Provodka
    PullUp,    // Podtyazhka: no steps of its own, the rod picture is raised
};

class ClassSpin {
public:
    // Members in their slot order. A new rod has every member 0, false or empty.
    std::int32_t SpX = 0;
    std::int32_t SpY = 0;
    std::int32_t SpPoplX = 0;
    std::int32_t SpPoplY = 0;
    std::int32_t SpPoplHeight = 0;
    std::int32_t SpToX = 0;
    std::int32_t SpToY = 0;
    std::int32_t SpCurSecX = 0;
    std::int32_t SpCurSecY = 0;
    QString SpName;
    std::int32_t SpWeight = 0;
    std::int32_t SpKatushka = 0;
    std::int32_t SpLeska = 0;
    std::int32_t SpHook = 0;
    std::int32_t SpProfit = 0;
    std::int32_t SpPoplWeight = 0;
    std::int32_t SpStep = 0;
    bool SpAnimEnabled = false;
    bool SpAnimBlock = false;
    bool SpVisible = false;
    bool SpPoplVisible = false;
    bool SpSledVisible = false;
    QString SpPoplPosition;
    RodAnimation SpAnimType = RodAnimation::None;
    bool SpProvPol = false;
    bool SpKlevEnabled = false;
    std::int32_t SpSN = 0;
    bool SpInWater = false;
    std::int32_t SpProvodkaSpeed = 0;
    std::int32_t SpCurSpeed = 0;
    bool SpPoplEnabled = false;
    bool SpSpeenActiv = false;
    std::int32_t SpScenePicIndex = 0;
    std::int32_t IndexProfit = 0;
    std::int32_t IndexKat = 0;
    std::int32_t IndexLeska = 0;
    std::int32_t IndexHook = 0;
    std::int32_t GlubinaNasadki = 0;
    bool MainKlevEnabled = false;
    bool PoklevkaStep = false;
    std::int32_t PoklevkaPixelPlus = 0;
    std::int32_t PauseBit = 0;
    std::int32_t CurPBit = 0;
    QString RemPolozheniePopl;
    std::int32_t SpBitStep = 0;
    std::int32_t SpBitInd = 0;
    bool FishInHOOK = false;
    std::int32_t CurSpIzgibPic = 0;
    double WhatPlusProvodka = 0.0;
    double WhatPlusKatushka = 0.0;
    std::int32_t LeskiPodmotano = 0;
    double SummaPlusProvodka = 0.0;
    double SummaPlusKatushka = 0.0;
    bool SpProvodkaEnabled = false;
    bool SpPodtyazhkaEnabled = false;
    bool SpSpnPol = false;
    bool FishCrisis = false;
    std::int32_t KachestvoZacepa = 0;
    bool SpeenBroken = false;
    bool SpeenReset = false;
    std::int32_t TimeEnabProvodka = 0;
    QString TypeDno;
    QString Gruzilo;

    // Methods in the order of the class interface.

    // Check value of a species (species subsystem).
    std::int32_t GetFishChecksum(const QString& sysName);
    // Starts an animation of the rod.
    void SetAnimation(RodAnimation ByType);
    // One step of the cast, the strike and the retrieve; run by the main tick on the active rod.
    void Zabros();
    void Podsechka();
    void Provodka();
    void EndProvodka();
    void EndPodtyazhka();
    // Ends the nibble: SpKlevEnabled off, PauseBit and CurPBit 0.
    void StopKlev();
    // Re-resolves the four serial links into list positions; a serial that is not found
    // leaves its position as it was.
    void GetIndexed();
    // Bite decision (bite subsystem): true when a fish takes the bait of rod BySpIndex.
    bool PreBiting(std::int32_t BySpIndex);
    // Water depth in cm of the depth-grid cell at column ByCurSecX, row ByCurSecY (bite subsystem).
    std::int32_t ScanGlubina(std::int32_t ByCurSecX, std::int32_t ByCurSecY);
    // One nibble step of rod BySpeenInd (bite subsystem).
    void Poklevka(std::int32_t BySpeenInd);
    // Fight: the increments at hooking, one fight step (Fight::Step), the reset, the three
    // tests.
    void SetupUkazatelSpeed();
    void ActivePokazatel();
    void KlevSkip();
    bool CheckSriv();
    bool CheckObriv();
    // Tackle loss.
    void LeskaKill();
    bool CheckSpeenBroken();
    void KillSpin();
    void ProfitMinus();
    // Bottom type under the rod: "yama", "perepad" or "" (bite subsystem).
    QString AdvancedScanDepht(std::int32_t ByCurDep);
    // Groundbait score of a species for the section's base, aroma and additive (bite subsystem).
    std::int32_t CheckPlusMinusPrikormka(std::int32_t ByIndexFish, const QString& ByAromat,
                                         const QString& ByKorm, const QString& ByOsnova);
    void KillKatushka();

    // Index of this rod in sw::tackleState().Spins; -1 when the object is not an element of it.
    std::int32_t SelfIndex() const;
};
