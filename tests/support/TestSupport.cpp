#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/GameState.h"

namespace sw::test {

RecordingUi::RecordingUi() {
    statusLine_ = QObject::connect(&events(), &GameEvents::statusLine, [this](const QString& text) { statusLines << text; });
    consoleLine_ = QObject::connect(&events(), &GameEvents::consoleLine, [this](const QString& line, const QString& colour) {
        consoleLines << colour + u'|' + line;
    });
}

RecordingUi::~RecordingUi() {
    QObject::disconnect(statusLine_);
    QObject::disconnect(consoleLine_);
}

ScopedRecordingUi::ScopedRecordingUi() {
    auto ui = std::make_unique<RecordingUi>();
    ui_ = ui.get();
    previous_ = setUiPort(std::move(ui));
}

ScopedRecordingUi::~ScopedRecordingUi() { setUiPort(std::move(previous_)); }

TempProgramFolder::TempProgramFolder() {
    setProgramFolder(dir_.path());
    resetGameState();
}

TempProgramFolder::~TempProgramFolder() { resetGameState(); }

void TempProgramFolder::write(const QString& relative, const QStringList& lines) const {
    writeBytes(relative, cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void TempProgramFolder::writeBytes(const QString& relative, const QByteArray& bytes) const {
    const QString p = abs(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(p));
    f.write(bytes);
}

void TempProgramFolder::mkdir(const QString& relative) const { QDir().mkpath(abs(relative)); }

QStringList languageLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("%1#T%1").arg(i);
    lines << QStringLiteral("!end");
    return lines;
}

void useNumberedTexts(int count) {
    auto& g = sw::gs();
    g.Texts = QStringList{QString()};
    for (int i = 1; i <= count; ++i) g.Texts << QStringLiteral("T%1").arg(i);
    g.TextCount = count;
}

}  // namespace sw::test
