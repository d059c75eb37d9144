#include "app/Startup.h"
#include "app/RunningCopy.h"
#include "app/SplashWindow.h"
#include "backup/DataBackup.h"
#include "base/ProgramFolder.h"
#include "mainwin/MainWindow.h"
#include "shell/ErrorGuard.h"
#include "store/DataModule.h"

namespace lc {

Startup::Startup(std::chrono::milliseconds splashDelay)
{
    // At the first start of an installed program the user's data folder gets
    // its copy of the delivered database; a failure is reported, and the data
    // module then reports the missing database. Logs older than a month go.
    guard([] {
        prepareWritablePath();
        pruneLogs(QDate::currentDate());
    });
    // What a backup or restore killed half-way left behind.
    removeStaleParts();
    data = std::make_unique<DataModule>();
    splash = new SplashWindow(main, splashDelay);
    main = new MainWindow(*data);
    // A missing or unreadable database is reported; start-up goes on with the
    // connection closed, and every later statement reports it again.
    guard([this] { data->open(); });
}

Startup::~Startup() { delete main; }

void Startup::showInFront()
{
    if (main && main->isVisible())
        bringToFront(main);
    else if (splash)
        bringToFront(splash);
}

}  // namespace lc
