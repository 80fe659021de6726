#pragma once
// Finds text that does not fit its box and controls that run into each other on a window.
//
// The rule, the same for every screen:
// - a label's text must fit inside the label: one that does not wrap may not be wider than the
//   label, and no text may need more height than the label has;
// - a list's rows are texts too: each row is shown whole, no wider than the list's viewport
//   (a cut row, or one that needs the sideways scroll bar, is a fault), or, where the list wraps
//   its rows, on lines that each fit and that the row's height holds;
// - a text, or a control the player types into, picks from or presses (button, text box, list,
//   combo box), may not overlap another one of those, may not run past the edge of the widget that
//   holds it, and may not lie under an opaque widget stacked above it;
// - pictures and hot spots without text (labels showing a picture, transparent click areas,
//   painted panels) are backgrounds: anything may lie over them;
// - no widget shown on the window runs past the window's edge; a text, a control, a click
//   target (sw::isClickTarget: a hot spot, a clickable label, what shows the pointing hand of
//   its own) and every plate that a picture on the window paints (the insets and hot-spot plates the
//   painter listed for that picture) also keep inside the frame that the window's own picture
//   paints along its edge (a picture or a panel may lie over that frame);
// - what lies on a painted plate keeps clear of the line the plate is drawn with: a text's
//   letters a pixel off it on every side; a control a pixel off it, or exactly on the plate's
//   edge (a list laid on its ground), or over the whole plate. A caption touching the line, or a
//   control a pixel short of it or across it, sits on the plate's edge;
// - what lies wholly outside the window (a panel parked off the edge until it slides in) is not
//   shown and not checked;
// - the painter's list of plates (tools/painter/PaintedPlates.h) that cannot be read, or a line of
//   it that does not read, is a fault on every window: without it no frame or plate is checked.
#include <QString>
#include <QStringList>

class QWidget;

namespace sw::tour {

// Every fault on the window and its visible children, one line each, naming the window, the
// widgets and the text.
QStringList layoutFaults(QWidget* window);

}  // namespace sw::tour
