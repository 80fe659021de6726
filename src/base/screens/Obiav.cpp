/*
 * The notice board window: seven numbered hot spots lie over the picture's notices, pointing at
 * one writes ">" into it and clears the others, and a click takes that notice's offer through
 * NewsStand::TakeOffer with the marker's number as the offer. Marker holds the spots by number for
 * point to walk. The fold spot, Escape through it, or a loss of the focus to another window hides
 * the window.
 */
#include "base/screens/Obiav.h"

#include <QEvent>
#include <QPainter>

#include "base/NewsStand.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/ConfigState.h"

Obiav& Obiav::instance() {
    static Obiav* w = new Obiav();
    return *w;
}

Obiav::Obiav() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Obiav"));
    setWindowTitle(sw::Text(284));
    setFixedSize(sw::tw(6000), sw::tw(5565));
    struct Place {
        int marker, left, top, width, height;
    };
    // The marker number is also the index into Marker: numbers 0 and 5 are never placed here, so
    // their slots stay empty and point passes over them.
    static constexpr Place kMarkers[] = {{1, 120, 120, 4695, 255},  {2, 120, 480, 4695, 255},
                                         {3, 120, 1080, 4575, 615}, {4, 120, 2040, 3495, 255},
                                         {6, 120, 2640, 5655, 255}, {7, 120, 3000, 5655, 495},
                                         {8, 120, 3600, 5775, 255}};
    for (const Place& p : kMarkers) {
        auto* m = new sw::HotSpot(this);
        m->setGeometry(sw::twRect(p.left, p.top, p.width, p.height));
        m->setFont(sw::arialFont(9, true));
        m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m->setStyleSheet(sw::look::text("black"));
        const int n = p.marker;
        sw::markWhileHovered(m, [this, m, n](bool on) {
            // Leaving clears the arrows only if this spot still shows one, so entering the next
            // spot first is not undone.
            if (on) point(n);
            else if (!m->text().isEmpty()) point(0);
        });
        // The marker's number is cast straight to NewsStand::Offer.
        connect(m, &sw::HotSpot::clicked, this, [n] { NewsStand::TakeOffer(static_cast<NewsStand::Offer>(n)); });
        Marker[static_cast<std::size_t>(n)] = m;
    }
    Label5 = new sw::HotSpot(this);
    Label5->setText(QStringLiteral("Свернуть"));
    QFont f = sw::arialFont(9);
    f.setUnderline(true);
    Label5->setFont(f);
    Label5->setStyleSheet(sw::look::text("black"));
    // Centred on the picture's plate, clear of its frame.
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setGeometry(sw::twRect(510, 5205, 1290, 300));
    connect(Label5, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, Label5);
}

void Obiav::Open() { sw::showCentred(this); }

void Obiav::point(int marker) {
    // point(0) clears every marker, since no marker has number 0.
    for (std::size_t n = 1; n < Marker.size(); ++n)
        if (Marker[n]) Marker[n]->setText(static_cast<int>(n) == marker ? QStringLiteral(">") : QString());
}

void Obiav::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void Obiav::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The black fill is all that shows when the stored picture is missing.
    p.fillRect(rect(), Qt::black);
    sw::notePaintedPicture(this, QStringLiteral("Obiav"));
    const QImage& bg = sw::images().get(QStringLiteral("Obiav"));
    if (!bg.isNull()) p.drawImage(QPoint(0, 0), bg);
}
