/*
 * Places a slot's float and line-dot pictures at the rod's stored coordinates and flips the float
 * between an upright and a lying picture. It also maps the active rod's float position to a water
 * section, whose depth becomes GlubinaNasadki. The scene pictures in sceneModel() are written
 * directly. The rod's SpPoplY is shifted together with the picture, so later draws keep the
 * offset.
 */
#include "fishing/Graphics.h"

#include <stdexcept>

#include "fishing/FishingCommon.h"
#include "fishing/Log.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "state/EchoState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

namespace Graphics {

namespace {
// Postures are stored as these strings in SpPoplPosition and RemPolozheniePopl and compared by
// value.
const QString kVertically = QStringLiteral("vertically");
const QString kHorizontal = QStringLiteral("horizontal");
}  // namespace

void DrawFloat(std::int32_t slot, std::int32_t rod) {
    ClassSpin* r = fishing::rodAt(rod);
    if (!r || slot < 1 || slot > 3) return;
    auto& g = sw::sceneModel();
    auto& popl = g.Popl[static_cast<std::size_t>(slot)];
    auto& sled = g.Sled[static_cast<std::size_t>(slot)];

    popl.Top = r->SpPoplY;
    popl.Left = r->SpPoplX;
    sled.Top = r->SpPoplY;
    sled.Left = r->SpPoplX;

    // When the two values are equal, SpPoplPosition keeps its previous posture.
    if (r->SpPoplWeight > r->GlubinaNasadki)
        r->SpPoplPosition = kHorizontal;
    else if (r->SpPoplWeight < r->GlubinaNasadki)
        r->SpPoplPosition = kVertically;

    // The picture keeps its posture while a nibble or an animation runs.
    const bool still = !r->SpKlevEnabled && !r->SpAnimEnabled;
    // RemPolozheniePopl remembers the posture last drawn, so the 7 px shift happens once per
    // change; e.g. SpPoplY 300 turning upright becomes 293, and turning back to lying returns it
    // to 300.
    if (still && r->RemPolozheniePopl != kVertically && r->SpPoplPosition == kVertically) {
        popl.Picture = sw::RodPicture::PoplW;
        popl.Top -= 7;
        r->SpPoplY -= 7;
        r->RemPolozheniePopl = kVertically;
    }
    if (still && r->RemPolozheniePopl != kHorizontal && r->SpPoplPosition == kHorizontal) {
        popl.Picture = sw::RodPicture::PoplH;
        popl.Top += 7;
        r->SpPoplY += 7;
        r->RemPolozheniePopl = kHorizontal;
    }

    // Visibility and height are copied on every call, whether or not the posture changed.
    popl.Visible = r->SpPoplVisible;
    sled.Visible = r->SpSledVisible;
    popl.Height = r->SpPoplHeight;
}

void LocateFloat() {
    auto& tackle = sw::tackleState();
    auto& echo = sw::echoState();
    auto& scene = sw::sceneModel();
    ClassSpin* r = fishing::rodAt(tackle.CurSpin);
    if (!r) return;
    const auto w = fishing::water();
    // Columns count 50 px leftward from MaxLeft and rows 25 px upward from MinTop, then are
    // clamped to 1..DimX and 1..DimY; e.g. MaxLeft 800 and SpPoplX 650 give column 3, MinTop 500
    // and SpPoplY 440 give row 2.
    r->SpCurSecX = static_cast<std::int32_t>(sw::Int((w.MaxLeft - r->SpPoplX) / 50.0));
    r->SpCurSecY = static_cast<std::int32_t>(sw::Int((w.MinTop - r->SpPoplY) / 25.0));
    if (r->SpCurSecX > w.DimX) r->SpCurSecX = w.DimX;
    if (r->SpCurSecY > w.DimY) r->SpCurSecY = w.DimY;
    if (r->SpCurSecX < 1) r->SpCurSecX = 1;
    if (r->SpCurSecY < 1) r->SpCurSecY = 1;
    std::int32_t col = r->SpCurSecX;
    std::int32_t row = r->SpCurSecY;
    // No grid under the float (no location loaded): the depth stays as it was.
    const auto doing = [col, row] {
        return QStringLiteral("depth under the float at section %1,%2").arg(col).arg(row);
    };
    // When the guarded lookup fails, both the depth and the echo label keep their earlier values.
    if (!sw::guarded(sw::lcFishing, doing, [&] { r->GlubinaNasadki = r->ScanGlubina(col, row); })) return;
    // The label is only rewritten while the echo sounder is shown.
    if (echo.EchoSounderShown)
        scene.EchoDepthText = QString::number(r->GlubinaNasadki) + QStringLiteral(" sm");
}

}  // namespace Graphics
