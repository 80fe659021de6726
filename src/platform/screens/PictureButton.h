#pragma once
// The small picture buttons of the base hub and the region window: hot spots (Look.h) that draw a
// framed tile with a symbol.
#include <QColor>
#include <QString>

#include "platform/screens/Look.h"

namespace sw {

// A picture button: a framed tile with a drawn symbol.
class PictureButton : public HotSpot {
    Q_OBJECT
public:
    PictureButton(const QString& symbol, const QColor& tint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString symbol_;
    QColor tint_;
};

}  // namespace sw
