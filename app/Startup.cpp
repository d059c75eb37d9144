#include "app/Startup.h"
#include "app/Splash.h"
#include "mainwin/MainWindow.h"
#include "shell/ErrorGuard.h"
#include "shell/PlainWindow.h"
#include "store/DmSqlite.h"
#include "tools/DataFileWindows.h"
#include "tools/SetDateWindow.h"

namespace lc {

Startup::Startup(std::chrono::milliseconds splashDelay)
{
    splash = new TfrmSplash(main, splashDelay);
    main = new TFrm_Main;
    data = std::make_unique<TDm_Sqlite>();
    // A missing or unreadable database is reported; start-up goes on with the
    // connection closed, and every later statement reports it again.
    guard([this] { data->DataModuleCreate(); });
    windows.push_back(std::make_unique<TFrm_data_bak>());
    windows.push_back(std::make_unique<TFrm_data_huiF>());
    windows.push_back(std::make_unique<TFrm_SetDate>(main));
    for (const char *name : {"Frm_PeopleMachineLogin", "Frm_PeopleMachineType", "Frm_Problem_Search", "Frm_Knowledge",
                             "Frm_Feedback", "Frm_Problem"})
        windows.push_back(std::make_unique<PlainWindow>(QLatin1String(name)));
}

Startup::~Startup()
{
    windows.clear();
    delete main;
}

}  // namespace lc
