#include "app/Startup.h"
#include "app/SplashWindow.h"
#include "backup/DataFileWindows.h"
#include "base/ProgramFolder.h"
#include "exam/CandidateWindow.h"
#include "exam/ExamLoginWindow.h"
#include "exam/ScoreWindow.h"
#include "mainwin/MainWindow.h"
#include "search/SearchWindow.h"
#include "shell/ErrorGuard.h"
#include "shell/PlainWindow.h"
#include "store/DataModule.h"
#include "study/ExamDateWindow.h"

namespace lc {

Startup::Startup(std::chrono::milliseconds splashDelay)
{
    // At the first start of an installed program the user's data folder gets
    // its copy of the delivered database; a failure is reported, and the data
    // module then reports the missing database.
    guard([] { prepareWritablePath(); });
    splash = new SplashWindow(main, splashDelay);
    main = new MainWindow;
    data = std::make_unique<DataModule>();
    // A missing or unreadable database is reported; start-up goes on with the
    // connection closed, and every later statement reports it again.
    guard([this] { data->open(); });
    windows.push_back(std::make_unique<ExamLoginWindow>());
    windows.push_back(std::make_unique<CandidateWindow>());
    windows.push_back(std::make_unique<BackupWindow>());
    windows.push_back(std::make_unique<RestoreWindow>());
    windows.push_back(std::make_unique<SearchWindow>());
    windows.push_back(std::make_unique<ScoreWindow>());
    windows.push_back(std::make_unique<PlainWindow>(QStringLiteral("Frm_Feedback")));
    windows.push_back(std::make_unique<ExamDateWindow>(main));
    windows.push_back(std::make_unique<PlainWindow>(QStringLiteral("Frm_Problem")));
}

Startup::~Startup()
{
    windows.clear();
    delete main;
}

}  // namespace lc
