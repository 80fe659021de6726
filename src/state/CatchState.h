#pragma once
// The catch rules' own values: the rank title the status screen shows, the daily cooking
// flag, the blast in progress, the pending record post, the result site's address and the
// models of the keepnet window and the confirmation box.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {

// What the keepnet window (Ulov) shows. The logic fills it; the screen draws it whenever
// Version changes and shows or hides itself by Visible.
struct UlovWindowModel {
    bool Visible = false;
    QStringList Rows;          // List1: row r shows keepnet entry r + 1
    std::int32_t SelectedRow = -1;
    QString SelectedText;      // the selected row's text (Label1)
    QString Picture;           // "\images\fish\<system name>.jpg", empty when none can be named
    QString TotalWeight;       // lblTotalWeight
    bool LiveBaitShown = false;  // Label3
    bool ExportShown = false;    // Label5
    bool FryShown = false;       // Label7
    bool SmokeShown = false;     // Label8
    bool ReleaseShown = false;   // Label9
    std::uint64_t Version = 0;
};

// The members the callers of the confirmation box (frmSellAllFish) set before showing it.
struct ConfirmBoxModel {
    QString textToShow;
    QString action;  // "sellFish", "dumpBait", "dumpLine", "dumpHooks" or empty
    std::int16_t itemIndex = -1;
};

// The keepnet itself (UlovFish, UlovCount) and TotalFishCaught live in KeepnetState.
struct CatchState {
    // Set by GameFunc::UpdateRankTitle; not saved.
    QString RankTitle;
    // The star count the status screen showed last, as text; the status post sends it.
    QString StatusStarCount;

    // A fish was fried or smoked this game day; the game clock clears it at midnight.
    bool CookedToday = false;
    // Set while the blast runs; the fish inspector adds the blast fine when he sees it.
    bool BlastInProgress = false;

    // The record post waiting in the send form (filled by a double click on the keepnet list).
    QString RecordPostProfile;
    QString RecordPostBase;
    QString RecordPostBait;
    std::int32_t RecordPostWeight = 0;
    std::int32_t RecordPostSpeciesNo = 0;
    QString RecordPostDate;

    // The result site's scheme and host (and optional port and path prefix) in front of the
    // post paths; empty: no web post is sent. Read at start-up from \resultsite.cfg.
    QString ResultSiteAddress;

    UlovWindowModel UlovWindow;
    ConfirmBoxModel SellAllBox;
};

CatchState& catchState();

}  // namespace sw
