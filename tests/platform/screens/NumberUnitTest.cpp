// A number and its unit as the game writes them (sw::WithUnit) stay on one line however a
// label wraps: at every width where a plain blank would part them, the no-break space keeps
// them together.
#include <gtest/gtest.h>

#include <QTextLayout>

#include "platform/NumberText.h"
#include "platform/screens/Look.h"

namespace {

// The lines a word-wrapped label of `width` pixels breaks `text` into.
QStringList wrapped(const QString& text, int width) {
    QTextLayout layout(text, sw::verdanaFont(8.25));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

TEST(NumberUnitTest, AWrappedLineNeverPartsANumberFromItsUnit) {
    const struct {
        QString number, unit;
    } cases[] = {{"67", "г"}, {"1,25", "кг"}, {"500", "y.e."}, {"3", "дн."}, {"12", "шт."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString() + " " + c.unit.toStdString());
        EXPECT_EQ(sw::WithUnit(c.number, c.unit), c.number + QChar(0x00a0) + c.unit);
        const QString head = QStringLiteral("Старожил рассказывает: вчера поймал леща ");
        int partedWithABlank = 0;
        for (int width = 60; width <= 400; ++width) {
            for (const QString& line : wrapped(head + c.number + u' ' + c.unit, width))
                if (line.endsWith(c.number)) ++partedWithABlank;
            for (const QString& line : wrapped(head + sw::WithUnit(c.number, c.unit), width))
                EXPECT_FALSE(line.endsWith(c.number)) << width << ": " << line.toStdString();
        }
        // The widths tried do part them with a plain blank.
        EXPECT_GT(partedWithABlank, 0);
    }
    EXPECT_EQ(sw::WithUnit(7, QStringLiteral("г")), QStringLiteral("7\u00a0г"));
}

}  // namespace
