/*
 * A tool window showing the newspaper page. The constructor lays out the headings from the
 * language captions, plus empty lines at fixed places. Open copies the current
 * sw::aiState().Newspaper into those lines before showing the page centred, and the page hides
 * when it loses activation to another window or when its corner spot is clicked.
 */
#include "base/screens/Gazeta.h"

#include <QEvent>

#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/AiState.h"

namespace {
QLabel* line(QWidget* parent, int left, int top, int width, int height, double points, bool bold) {
    auto* l = new QLabel(parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setFont(sw::verdanaFont(points, bold));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(sw::look::text("#1a1a1a"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

Gazeta& Gazeta::instance() {
    static Gazeta* w = new Gazeta();
    return *w;
}

Gazeta::Gazeta() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Gazeta"));
    setWindowTitle(SetLanguage::Caption(QStringLiteral("Gazeta"), QStringLiteral("Label1")));
    setFixedSize(sw::tw(7470), sw::tw(8010));
    // Headings are stored by their caption number, so Heading[0] stays null.
    auto heading = [this](int n, int left, int top, int width, int height, double points) {
        QLabel* l = line(this, left, top, width, height, points, true);
        l->setText(SetLanguage::Caption(QStringLiteral("Gazeta"), QStringLiteral("Label%1").arg(n)));
        Heading[static_cast<std::size_t>(n)] = l;
    };
    // The picture carries the masthead; the paper's own name goes on the dateline.
    heading(1, 360, 870, 4200, 300, 9);
    // Label6 starts at the same point as heading 1 but spans the full width, right-aligned, so the
    // weekday ends the same line.
    Label6 = line(this, 360, 870, 6750, 300, 9, false);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading(2, 360, 1260, 6750, 300, 10);
    // Four report lines step down by 630 from 1560: the fourth starts at 3450 and ends at 4050,
    // just above heading 3 at 4140.
    for (int n = 1; n <= 4; ++n)
        REzult[static_cast<std::size_t>(n)] = line(this, 360, 1560 + (n - 1) * 630, 6750, 600, 8, false);
    heading(3, 360, 4140, 6750, 300, 10);
    // BaseStat[0] is never set; the rows start at 4440 and the third ends at 5250, before heading
    // 4 at 5400.
    for (int i = 1; i <= 3; ++i) BaseStat[static_cast<std::size_t>(i)] = line(this, 360, 4170 + i * 270, 6750, 270, 8, false);
    heading(4, 360, 5400, 6750, 300, 10);
    for (int i = 0; i <= 1; ++i) Kuda[static_cast<std::size_t>(i)] = line(this, 360, 5700 + i * 300, 6750, 300, 8, false);
    heading(5, 360, 6420, 6750, 300, 10);
    Label8 = line(this, 360, 6720, 6750, 960, 8, false);

    Label7 = new sw::HotSpot(this);
    // A 375-wide square in the top-right corner, 7470 - 375 = 7095 from the left, hides the page
    // when clicked.
    Label7->setGeometry(sw::twRect(7470 - 375, 0, 375, 375));
    connect(Label7, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, Label7);
}

void Gazeta::fill() {
    const sw::NewspaperPage& p = sw::aiState().Newspaper;
    Label6->setText(p.Weekday);
    // The indices follow the layout (reports 1..4, base stats 1..3, hints 0..1), so the page's
    // arrays must hold at least those elements.
    for (std::size_t n = 1; n <= 4; ++n) REzult[n]->setText(p.Reports[n]);
    for (std::size_t i = 1; i <= 3; ++i) BaseStat[i]->setText(p.BaseStat[i]);
    for (std::size_t i = 0; i <= 1; ++i) Kuda[i]->setText(p.Hints[i]);
    Label8->setText(p.Tournament);
}

// Filling before showing means every open shows the page as it stands at that moment.
void Gazeta::Open() {
    fill();
    sw::showCentred(this);
}

void Gazeta::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) hide();
    QWidget::changeEvent(e);
}

void Gazeta::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Gazeta")); }
