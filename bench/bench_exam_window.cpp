// The exam window on a generated bank of 100,000 questions: opening it (the
// paper, the navigation panel's widgets and page 1 loaded in the web engine),
// and a page move with 下一题 or a navigation button until the new page has
// loaded, beside the move's own work without the window (part rules, page
// text, panel colours).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_exam_window
#include "GeneratedFolder.h"
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "exam/ExamWindow.h"
#include "store/DataModule.h"
#include <QApplication>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    const bench::GeneratedFolder folder({100000});
    lc::DataModule dm;
    dm.open();

    // The web engine starts with the first page it loads; warm it once.
    {
        lc::WebBrowser warm;
        warm.loadPage(QStringLiteral("<html><body></body></html>"));
        warm.waitUntilLoaded(30000);
    }
    lc::ExamWindow *exam = nullptr;
    lc::WebBrowser *page = nullptr;
    const auto openExam = [&] {
        exam = new lc::ExamWindow(dm, lc::TitleLevel::AssociateSenior);
        exam->start();
        exam->show();
        page = exam->findChild<lc::WebBrowser *>(QStringLiteral("questionPage"));
        page->waitUntilLoaded(30000);
    };
    // Each paper drawn anew; the last one stays open for the page moves.
    const std::vector<double> opened = bench::timesOf(5, [&] {
        delete exam;
        openExam();
    });
    std::printf("exam window of %d items\n", exam->session().paper().total());
    bench::printSpread("opened, page 1 loaded:", opened);

    // Within the single-choice part every move is allowed: 下一题 to its end,
    // then navigation buttons back and forth.
    const int part = exam->session().paper().parts.first().items;
    std::vector<double> onScreen, ownWork;
    auto move = [&](const std::function<void()> &command) {
        onScreen.push_back(bench::msOf([&] {
            command();
            page->waitUntilLoaded(30000);
        }));
    };
    for (int page = 2; page <= part; ++page)
        move([&] { exam->showNextItem(); });
    for (int i = 0; i < part; ++i)
        move([&, tag = 1 + (i * 7) % part] { exam->goToItem(tag); });
    lc::ExamSession &session = exam->session();
    for (int i = 0; i < 2 * part; ++i)
        ownWork.push_back(bench::msOf([&, tag = 1 + (i * 7) % part] {
            session.moveTo(tag);
            session.panelStatus();
        }));
    bench::printSpread("page move until the page has loaded:", onScreen);
    bench::printSpread("the move's own work (rules, page text, colours):", ownWork);
    std::printf("ratio of the medians: %.1f\n", bench::median(onScreen) / bench::median(ownWork));
    delete exam;
    return 0;
}
