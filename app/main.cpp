// Lc_Pc: the question bank and mock-exam trainer.
#include "app/CommandLine.h"
#include "app/OwnLook.h"
#include "app/QtTexts.h"
#include "app/RunningCopy.h"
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
    // The name also names the user's data folder of an installed program.
    QApplication::setApplicationName(QStringLiteral("Lc_Pc"));
    QApplication::setApplicationVersion(QStringLiteral(LC_VERSION));
    if (const auto exitCode = lc::answerCommandLine(argc, argv))
        return *exitCode;
    lc::quietStartupLogging();
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    // The single-instance lock lies in the folder the program writes to, which
    // takes the application's folder and name to find. A second start shows
    // the running copy's window instead, and ends.
    const lc::InstanceLock lock = lc::takeInstanceLock();
    if (lock.outcome == lc::InstanceLock::HeldByAnother) {
        lc::askRunningCopyToShow();
        return 0;
    }
    QApplication::setApplicationDisplayName(QStringLiteral("岚川考典"));
    QApplication::setDesktopFileName(QStringLiteral(LC_APP_ID));
    lc::installQtTexts();
    lc::useOwnLook();
    // A second writer on one database is worse than no start: say what is in
    // the way instead.
    if (lock.outcome == lc::InstanceLock::Blocked) {
        std::fprintf(stderr, "%s\n", lock.problem.toUtf8().constData());
        lc::showPlainMessage(lock.problem);
        return 1;
    }
    lc::RunningCopyServer runningCopy;
    runningCopy.listen();
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(LC_APP_ID), QIcon(lc::programFile(QStringLiteral("Images/AppIcon.png")))));
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(11);
    QApplication::setFont(font);

    lc::Startup windows;
    QObject::connect(&runningCopy, &lc::RunningCopyServer::showRequested, [&windows] { windows.showInFront(); });
    windows.splash->show();
    return app.exec();
}
