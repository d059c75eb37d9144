// Lc_Pc: the question bank and mock-exam trainer.
#include "app/QtTexts.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "base/ProgramFolder.h"
#include "browser/WebBrowser.h"
#include "shell/Dialogs.h"
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <cstdio>

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    // The name also names the user's data folder of an installed program.
    QApplication::setApplicationName(QStringLiteral("Lc_Pc"));
    // The single-instance lock lies in the folder the program writes to, which
    // takes the application's folder and name to find.
    const lc::InstanceLock lock = lc::takeInstanceLock();
    if (lock.outcome == lc::InstanceLock::HeldByAnother)
        return 0;
    QApplication::setApplicationDisplayName(QStringLiteral("岚川考典"));
    QApplication::setDesktopFileName(QStringLiteral("lanchuan-kaodian"));
    lc::installQtTexts();
    // A second writer on one database is worse than no start: say what is in
    // the way instead.
    if (lock.outcome == lc::InstanceLock::Blocked) {
        std::fprintf(stderr, "%s\n", lock.problem.toUtf8().constData());
        lc::showPlainMessage(lock.problem);
        return 1;
    }
    QApplication::setWindowIcon(QIcon(lc::programFile(QStringLiteral("Images/AppIcon.png"))));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(11);
    QApplication::setFont(font);

    lc::Startup windows;
    windows.splash->show();
    return app.exec();
}
