/*
 * Reads float-bite patterns from plain text into the catalogue's BitePatterns. ParseBitingFile
 * skips lines until each "!<bit" opener, stops at "!end", and appends one pattern per opener.
 * readPattern then takes a name line, a step-count line and a flag line, sizes the step list, and
 * fills steps from four-field lines until "!bit>". Faults go through the reader's fail.
 */
#include "data/BitingFile.h"

#include "data/DataFields.h"
#include "platform/Numbers.h"
#include "state/CatalogState.h"

namespace LoadResurse {
namespace {

using sw::LineReader;
namespace fields = sw::fields;

constexpr int kOutsideLines = 50000;
constexpr int kStepLines = 300;

// "True", "False" (any letter case) or a number, non-zero meaning true.
bool truthValue(const LineReader& in, const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    const auto v = sw::ToNumber(t);
    if (!v) in.fail(QStringLiteral("флаг \"%1\" должен быть True, False или числом").arg(text));
    return *v != 0.0;
}

void readPattern(LineReader& in, sw::BitePattern& p) {
    p.Name = fields::split(in, in.next(), 2)[1];
    const QStringList count = fields::split(in, in.next(), 2);
    p.StepCount = fields::whole(in, count, 1);
    if (p.StepCount < 0 || p.StepCount > kMaxBiteSteps)
        in.fail(QStringLiteral("число шагов должно быть от 0 до %1").arg(kMaxBiteSteps));
    p.Flag = truthValue(in, fields::split(in, in.next(), 2)[1]);
    // Steps 0..StepCount are all valid, so 3 steps give 4 entries. A step with no line of its own
    // keeps a default BiteStep.
    p.Steps.assign(static_cast<std::size_t>(p.StepCount) + 1, sw::BiteStep{});

    for (int i = 0; i < kStepLines; ++i) {
        const QString line = in.next();
        if (line == u"!bit>") return;
        const QStringList f = fields::split(in, line, 4);
        const std::int32_t index = fields::whole(in, f, 0);
        // Step lines may come in any order, and a repeated index overwrites the earlier line's
        // values.
        if (index < 0 || index > p.StepCount)
            in.fail(QStringLiteral("шаг %1 вне шагов рисунка от 0 до %2").arg(index).arg(p.StepCount));
        sw::BiteStep& st = p.Steps[static_cast<std::size_t>(index)];
        st.dx = fields::whole(in, f, 1);
        st.dy = fields::whole(in, f, 2);
        st.Posture = f[3];
    }
    // After the last step line allowed the pattern ends as read; its remaining lines are
    // skipped outside.
}

}  // namespace

void ParseBitingFile(LineReader& in, sw::CatalogState& t) {
    for (int i = 0; i < kOutsideLines; ++i) {
        const QString line = in.next();
        if (line == u"!end") return;
        if (line != u"!<bit") continue;
        // The count goes up before the table grows, so with 0 patterns the first one lands at
        // index 1 and entry 0 is left untouched.
        ++t.BitePatternCount;
        t.BitePatterns.resize(static_cast<std::size_t>(t.BitePatternCount) + 1);
        readPattern(in, t.BitePatterns[static_cast<std::size_t>(t.BitePatternCount)]);
    }
}

void ReadBitingFile() {
    LineReader in = LineReader::openFile(QStringLiteral("\\Data\\Biting.cfg"));
    ParseBitingFile(in, sw::catalogState());
}

}  // namespace LoadResurse
