/*
 * Installs Qt's Russian base translation once per process, owned by the application. A failed load
 * warns only the first time and leaves nothing installed, so the next call tries again.
 */
#include "platform/screens/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/Log.h"

namespace sw {

bool loadQtTexts() {
    // One translator for the process, however often this is called (the tests call it per case).
    static QTranslator* installed = nullptr;
    if (installed) return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)) {
        static bool told = false;
        if (!told)
            qCWarning(lcPlatform) << "Qt's Russian texts (qtbase_ru) are not in" << folder
                                  << "- Qt's menus stay in English; install qt6-translations-l10n";
        told = true;
        return false;
    }
    installed = translator.release();
    // The unique_ptr let go just above; parenting to the application instance keeps the translator
    // alive as long as the application lives.
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
    return true;
}

}  // namespace sw
