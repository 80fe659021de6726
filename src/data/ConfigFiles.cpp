/*
 * Reads the start-up settings into the shared config state. config.cfg gives the language name,
 * the background-sound interval and two optional lines. The language file appends its texts to
 * Texts. Setbit.cfg is only checked for its form before the bite rarity is set. Each fault goes
 * through the reader's fail call with a message.
 */
#include "data/LoadResurse.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "state/ConfigState.h"

namespace LoadResurse {

void ReadConfigFile() {
    auto& g = sw::configState();
    sw::LineReader in = sw::LineReader::openFile(QStringLiteral("\\config.cfg"));
    g.LanguageName = in.next();
    // A line of hundreds of digits reads as infinity: only the checked conversion may take it.
    const std::optional<std::int32_t> interval = sw::ToLong(sw::Val(in.next()));
    // A value ToLong cannot convert, or one outside 0..65535 inclusive, fails the read before
    // anything is stored.
    if (!interval || *interval < 0 || *interval > 65535)
        in.fail(QStringLiteral("промежуток фоновых звуков должен быть от 0 до 65535 мс"));
    g.AmbientSoundInterval = *interval;
    g.ExportTag = in.atEnd() ? QString() : in.next();
    g.NewSpeciesOption = in.atEnd() ? QString() : in.next();
}

void ReadLanguageFile(const QString& language) {
    auto& g = sw::configState();
    // Slashes, backslashes and ".." are refused before the name becomes part of the path under
    // \Data\Languages\.
    if (language.contains(u'/') || language.contains(u'\\') || language == u".." || language.isEmpty())
        throw sw::DataError(QStringLiteral("\\config.cfg"), 1,
                            QStringLiteral("\"%1\" не название языка").arg(language));
    sw::LineReader in =
        sw::LineReader::openFile(QStringLiteral("\\Data\\Languages\\%1.txt").arg(language));
    // At most 10000 lines, up to "!end". The number before '#' is not read, so texts are numbered
    // by order: "7#Hello#note" and "7#Hello" both give "Hello". TextCount is not reset, so each
    // text goes after those already held, index 0 unused.
    for (int i = 0; i < 10000; ++i) {
        const QString line = in.next();
        if (line == u"!end") break;
        const qsizetype first = line.indexOf(u'#');
        if (first < 0) in.fail(QStringLiteral("в строке текста после номера нужен \"#\""));
        const qsizetype second = line.indexOf(u'#', first + 1);
        const QString text = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
        ++g.TextCount;
        g.Texts.resize(g.TextCount + 1);
        g.Texts[g.TextCount] = text;
    }
}

void ReadSetbitFile() {
    sw::LineReader in = sw::LineReader::openFile(QStringLiteral("\\Data\\Setbit.cfg"));
    const QString first = in.next();
    const qsizetype colon = first.indexOf(u':');
    if (colon < 0) in.fail(QStringLiteral("в строке нужны метка, \":\" и значение"));
    QString value = first.mid(colon + 1);
    // The value is what lies between the first and second colon: "rate:7:x" gives "7".
    value = value.left(value.indexOf(u':') < 0 ? value.size() : value.indexOf(u':'));
    if (!sw::ToNumber(value)) in.fail(QStringLiteral("значение должно быть числом"));
    in.next();
    // The file is read for its form only; the base rarity of a bite is fixed.
    sw::configState().BiteRarity = 18;
}

}  // namespace LoadResurse
