// A failing assertion shows the game's texts and the protocol's messages as text
// (tests/support/Printers.h), so a Russian caption reads as itself, not as "2-byte object <...>".
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "online/Protocol.h"

namespace {

using namespace Qt::StringLiterals;

// One printer check: a label shown when it fails, the printer's output captured when the table is
// built, and the exact text expected.
struct Shown {
    const char* name;
    std::string printed;
    std::string expected;
};

TEST(Printers, TextsAndMessagesPrintAsText) {
    const Shown cases[] = {
        {"plain Russian", ::testing::PrintToString(u"Лещ 800 г"_s), "\"Лещ 800 г\""},
        {"empty", ::testing::PrintToString(QString()), "\"\""},
        {"quotes, backslash and line ends escaped", ::testing::PrintToString(u"«Лещ» \"1\"\\\n\r\t"_s),
         "\"«Лещ» \\\"1\\\"\\\\\\n\\r\\t\""},
        {"controls and a lone surrogate by code", ::testing::PrintToString(QString(u"a\x01\x7f"_s) + QChar(0xD800)),
         "\"a\\u{0001}\\u{007F}\\u{D800}\""},
        // A row joined for the eye and the same row as a file keeps it must not print alike.
        {"other spaces and invisible characters by code", ::testing::PrintToString(u"1,2\u00a0кг\u200b\u00ad"_s),
         "\"1,2\\u{00A0}кг\\u{200B}\\u{00AD}\""},
        {"a no-break space character", ::testing::PrintToString(QChar(0x00a0)), "'\\u{00A0}' (U+00A0)"},
        {"a pair of surrogates is one character", ::testing::PrintToString(u"рыба 🐟"_s), "\"рыба 🐟\""},
        {"a character", ::testing::PrintToString(QChar(u'ё')), "'ё' (U+0451)"},
        {"a quote character", ::testing::PrintToString(QChar(u'\'')), "'\\'' (U+0027)"},
        {"a control character", ::testing::PrintToString(QChar(u'\n')), "'\\n' (U+000A)"},
        {"a list", ::testing::PrintToString(QStringList{u"Окунь"_s, u"a\"b"_s}), "{ \"Окунь\", \"a\\\"b\" }"},
        {"an empty list", ::testing::PrintToString(QStringList()), "{}"},
        {"ASCII bytes", ::testing::PrintToString(QByteArray("money@50\n")), "\"money@50\\n\""},
        // Windows-1251 "Пётр": not UTF-8, so bytes alone.
        {"bytes that are not UTF-8", ::testing::PrintToString(QByteArray("money@\xcf\xb8\xf2\xf0")),
         "\"money@\\xCF\\xB8\\xF2\\xF0\""},
        {"UTF-8 bytes", ::testing::PrintToString(u"Ёж"_s.toUtf8()), "\"\\xD0\\x81\\xD0\\xB6\"\n    As Text: \"Ёж\""},
        {"UTF-8 bytes with a control byte", ::testing::PrintToString(u"Ёж\0"_s.toUtf8()), "\"\\xD0\\x81\\xD0\\xB6\\0\""},
        {"a message", ::testing::PrintToString(sw::proto::Message{u"money"_s, {u"50"_s, u"Пётр"_s}}),
         "\"money\" @ \"50\" @ \"Пётр\""},
        {"a message without fields", ::testing::PrintToString(sw::proto::Message{u"ping"_s, {}}), "\"ping\""},
        {"texts inside a standard container",
         ::testing::PrintToString(std::vector<QString>{u"Лещ"_s, u"Язь"_s}), "{ \"Лещ\", \"Язь\" }"},
        {"a message inside an optional",
         ::testing::PrintToString(std::optional<sw::proto::Message>(sw::proto::Message{u"bar"_s, {u"Ока"_s}})),
         "(\"bar\" @ \"Ока\")"},
    };
    // Each case carries its label into the failure message, so a mismatch names the case.
    for (const Shown& c : cases) EXPECT_EQ(c.printed, c.expected) << c.name;
}

// The printers reach the messages of the assertions themselves.
TEST(Printers, AFailingComparisonShowsTheTexts) {
    // EXPECT_NONFATAL_FAILURE passes only when the inner comparison fails without stopping the
    // test and its message contains the given piece, here the right-hand text as the printer
    // writes it.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(u"Лещ"_s, u"Окунь"_s), "\"Окунь\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ((QStringList{u"Лещ"_s}), (QStringList{u"Язь"_s})), "{ \"Язь\" }");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ((sw::proto::Message{u"money"_s, {u"50"_s}}),
                                      (sw::proto::Message{u"money"_s, {u"60"_s}})),
                            "\"money\" @ \"60\"");
}

}  // namespace
