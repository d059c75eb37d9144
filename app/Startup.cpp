#include "app/Startup.h"
#include "app/Splash.h"
#include "base/ProgramFolder.h"
#include "exam/CandidateWindow.h"
#include "exam/LoginWindow.h"
#include "exam/ScoreWindow.h"
#include "mainwin/MainWindow.h"
#include "shell/ErrorGuard.h"
#include "shell/PlainWindow.h"
#include "store/DmSqlite.h"
#include "tools/DataFileWindows.h"
#include "tools/ProblemSearchWindow.h"
#include "tools/SetDateWindow.h"

namespace lc {

Startup::Startup(std::chrono::milliseconds splashDelay)
{
    // At the first start of an installed program the user's data folder gets
    // its copy of the delivered database; a failure is reported, and the data
    // module then reports the missing database.
    guard([] { prepareWritablePath(); });
    splash = new TfrmSplash(main, splashDelay);
    main = new TFrm_Main;
    data = std::make_unique<TDm_Sqlite>();
    // A missing or unreadable database is reported; start-up goes on with the
    // connection closed, and every later statement reports it again.
    guard([this] { data->DataModuleCreate(); });
    windows.push_back(std::make_unique<TFrm_PeopleMachineLogin>());
    windows.push_back(std::make_unique<TFrm_PeopleMachineType>());
    windows.push_back(std::make_unique<TFrm_data_bak>());
    windows.push_back(std::make_unique<TFrm_data_huiF>());
    windows.push_back(std::make_unique<TFrm_Problem_Search>());
    windows.push_back(std::make_unique<TFrm_Knowledge>());
    windows.push_back(std::make_unique<PlainWindow>(QStringLiteral("Frm_Feedback")));
    windows.push_back(std::make_unique<TFrm_SetDate>(main));
    windows.push_back(std::make_unique<PlainWindow>(QStringLiteral("Frm_Problem")));
}

Startup::~Startup()
{
    windows.clear();
    delete main;
}

}  // namespace lc
