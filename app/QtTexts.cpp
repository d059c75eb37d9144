/*
 * Loads Qt's Simplified Chinese catalogues for the base library and the web engine from Qt's
 * translations folder and installs each one that loads; the result tells whether both loaded.
 */
#include "app/QtTexts.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lc {

bool installQtTexts()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool all = true;
    for (const char *catalog : {"qtbase_zh_CN", "qtwebengine_zh_CN"}) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLatin1String(catalog), folder))
            QCoreApplication::installTranslator(translator);
        else {
            delete translator;
            all = false;
        }
    }
    return all;
}

}  // namespace lc
