/*
 * Helpers that build the catch windows' labels and hot spots at twips rectangles, set their colour
 * and size, and choose captions. They also give the small windows a common answer to activation
 * changes.
 */
#include "catch/screens/CatchWidgets.h"

#include <QEvent>

#include "catch/Log.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/screens/Look.h"
#include "state/ConfigState.h"

namespace catch_ui {

QLabel* label(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* l = new QLabel(text, parent);
    // The rectangle is given in twips, and twRect converts it into the widget's geometry.
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setStyleSheet(sw::look::transparent());
    return l;
}

sw::HotSpot* action(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* l = new sw::HotSpot(parent);
    l->setText(text);
    l->setGeometry(sw::twRect(left, top, width, height));
    return l;
}

void setTextColour(QLabel* l, const QString& colour) {
    // The whole style sheet is replaced, including the transparent one that label() set.
    l->setStyleSheet(sw::look::text(colour));
}

void setPointSize(QLabel* l, double points) {
    QFont f = l->font();
    // When the pixel size already matches, nothing is done, which saves a needless setFont and its
    // relayout.
    if (f.pixelSize() == sw::fontPixels(points)) return;
    sw::setFontPoints(f, points);
    l->setFont(f);
}

void refreshOrStepAside(QWidget* w, QEvent* e, const std::function<void()>& refresh) {
    // A window that merely loses activation, without another game window taking over, stays as it
    // is.
    if (e->type() != QEvent::ActivationChange) return;
    if (w->isActiveWindow()) {
        refresh();
    } else if (sw::lostToAnotherWindow(w)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        w->hide();
    }
}

QString caption(const QString& screen, const QString& control, int text) {
    const QString c = SetLanguage::Caption(screen, control);
    if (!c.isEmpty()) return c;
    // An empty language entry falls back to text n. A DataError there is logged and gives an empty
    // caption, so the window can still be built.
    try {
        return sw::Text(text);
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcCatch, QStringLiteral("caption of %1.%2").arg(screen, control), e);
        return {};
    }
}

}  // namespace catch_ui
