// Lc_Pc: the question bank and mock-exam trainer.
#include "app/SingleInstance.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "browser/WebBrowser.h"
#include <QApplication>
#include <QFont>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (!lc::IsOneInstance())
        return 0;
    // Chromium refuses its sandbox for root; the pages are the program's own.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lc_Pc"));
    QApplication::setApplicationDisplayName(QStringLiteral("岚川考典"));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(11);
    QApplication::setFont(font);

    lc::Startup windows;
    windows.splash->show();
    return app.exec();
}
