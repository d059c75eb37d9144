// The practice page of a 1,000-question single-choice chapter against the
// bare statements it runs (the question rows, and per question its options
// and the two collection counts), and against the same statements with the
// values pasted into their text, as one new statement per question.
//
// Then what the user waits for: from the click that opens a practice window
// until its page has loaded, for chapters of 20, 1,000 and 1,577 questions,
// beside a plain QWebEngineView of the same size loading the same page text
// from a file, without and with the style rules the program gives its pages.
// The runs of all of them are interleaved.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_render
#include "Timing.h"
#include "browser/WebBrowser.h"
#include "lcdb/SyntheticBank.h"
#include "mainwin/BankSummary.h"
#include "practice/PracticeWindow.h"
#include "render/PageSkeleton.h"
#include "render/PracticePage.h"
#include "render/QuestionPieces.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kChapterSize = 1000;
constexpr int kRuns = 15;
constexpr int kWindowRuns = 7;

const lc::QuestionTables &kSingle = lc::questionTables(lc::QuestionKind::SingleChoice);
const int kCollected = lc::code(lc::CollectionKind::Collected);
const int kNotes = lc::code(lc::CollectionKind::Notes);
const int kKind = lc::code(lc::QuestionKind::SingleChoice);

// Every statement the page runs for the chapter, with bound values, each
// level of rows on a statement of its own.
void boundStatements(lc::DataModule &dm, const QString &treeId)
{
    const QString options = lc::optionsSql(kSingle.options);
    lc::Query rows(dm.connection), optionRows(dm.connection), counts(dm.connection);
    for (rows.open(lc::chapterRowsSql(kSingle.levels), {treeId}); !rows.eof(); rows.next()) {
        const QString id = rows.asString(QStringLiteral("LEVEL_ID"));
        optionRows.open(options, {id});
        counts.open(lc::kCollectionCountSql, {kCollected, id, kKind});
        counts.open(lc::kCollectionCountSql, {kNotes, id, kKind});
    }
}

// The same statements with each value pasted into the text.
void pastedStatements(lc::DataModule &dm, const QString &treeId)
{
    auto pasted = [](QString sql, const QVariantList &values) {
        for (const QVariant &v : values)
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, v.toString());
        return sql;
    };
    lc::Query rows(dm.connection), optionRows(dm.connection), counts(dm.connection);
    for (rows.open(pasted(lc::chapterRowsSql(kSingle.levels), {treeId})); !rows.eof(); rows.next()) {
        const QString id = rows.asString(QStringLiteral("LEVEL_ID"));
        optionRows.open(pasted(lc::optionsSql(kSingle.options), {id}));
        counts.open(pasted(lc::kCollectionCountSql, {kCollected, id, kKind}));
        counts.open(pasted(lc::kCollectionCountSql, {kNotes, id, kKind}));
    }
}

// The single-choice chapters of a bank, in order, with their question counts.
QVector<lc::ChapterRow> singleChoiceChapters(lc::DataModule &dm)
{
    QVector<lc::ChapterRow> chapters;
    lc::Query q(dm.connection);
    for (q.open(QStringLiteral("select TREE_ID from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE=? order by ORDERNUMBER"),
                {kKind});
         !q.eof(); q.next()) {
        const qint64 treeId = q.asInt(0);
        const qint64 count =
            lc::Query(dm.connection).open(lc::chapterCountStatement(lc::QuestionKind::SingleChoice), {treeId}).asInt(0);
        chapters << lc::ChapterRow{treeId, QStringLiteral("bench"), lc::QuestionKind::SingleChoice, count};
    }
    return chapters;
}

// Opens a practice window as a click in the chapter list does; the time until
// its page has loaded.
double practiceWindowMs(lc::DataModule &dm, const lc::ChapterRow &chapter)
{
    QElapsedTimer t;
    t.start();
    auto *window = new lc::PracticeWindow(dm, chapter, QString());
    window->show();
    const bool loaded = window->findChild<lc::WebBrowser *>(QStringLiteral("questionPage"))->waitUntilLoaded(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    delete window;
    return loaded ? ms : -1;
}

// A plain web view of the practice page's size loading `file`, given the
// style rules the program adds to its pages or not; the time until it has
// loaded.
double plainViewMs(const QString &file, bool styled)
{
    QElapsedTimer t;
    t.start();
    QWebEngineView view;
    view.resize(830, 660);
    if (styled) {
        QWebEngineScript script;
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setSourceCode(QStringLiteral("var s=new CSSStyleSheet();s.replaceSync('%1');"
                                            "document.adoptedStyleSheets=[s];")
                                 .arg(lc::questionBlockRendering()));
        view.page()->scripts().insert(script);
    }
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.show();
    view.load(QUrl::fromLocalFile(file));
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    return loaded ? ms : -1;
}

// One chapter's case: its window and the plain view of its page.
struct WindowCase {
    lc::DataModule *dm;
    lc::ChapterRow chapter;
    QString pageFile = {};
    std::vector<double> window = {}, plain = {}, plainStyled = {};
};

void writePageFile(WindowCase &c, const QString &file)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(lc::pageText(lc::practiceFragment(*c.dm, lc::QuestionKind::SingleChoice, QString::number(c.chapter.treeId)))
                .toUtf8());
    c.pageFile = file;
}

void benchWindows(std::vector<WindowCase> &cases)
{
    // The engine's first start is not a page's cost: warm it up first.
    for (WindowCase &c : cases) {
        practiceWindowMs(*c.dm, c.chapter);
        plainViewMs(c.pageFile, false);
        plainViewMs(c.pageFile, true);
    }
    for (int run = 0; run < kWindowRuns; ++run)
        for (WindowCase &c : cases) {
            c.window.push_back(practiceWindowMs(*c.dm, c.chapter));
            c.plain.push_back(plainViewMs(c.pageFile, false));
            c.plainStyled.push_back(plainViewMs(c.pageFile, true));
        }
    std::printf("\nclick until the practice window's page has loaded, %d interleaved runs\n", kWindowRuns);
    for (const WindowCase &c : cases) {
        const QByteArray size = QByteArray::number(c.chapter.problemCount);
        bench::printSpread(("practice window, " + size + " questions:").constData(), c.window);
        bench::printSpread("plain QWebEngineView, same page from a file:", c.plain);
        bench::printSpread("the same with the program's page style:", c.plainStyled);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    lc::WebBrowser::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db3"));
    std::printf("generating a chapter of %d single-choice questions and 50 of 20 ...\n", kChapterSize);
    lcdb::SyntheticBank::write({kChapterSize + 50 * 20, 51, kChapterSize}, file);

    lc::DataModule dm;
    dm.connection.open(file);
    const QString treeId = lc::Query(dm.connection)
                               .open(QStringLiteral("select TREE_ID from ICOM_QUESTION_TREE_TABLE where LEVEL_TYPE=? "
                                                    "order by ORDERNUMBER limit 1"),
                                     {kKind})
                               .asString(0);
    qsizetype pageSize = 0;
    const std::vector<double> ms = bench::interleavedMedianMs(
        {
            [&] { pageSize = lc::practiceFragment(dm, lc::QuestionKind::SingleChoice, treeId).size(); },
            [&] { boundStatements(dm, treeId); },
            [&] { pastedStatements(dm, treeId); },
        },
        kRuns);
    const double page = ms[0], bound = ms[1], pasted = ms[2];

    std::printf("chapter %s, %d questions, page fragment %lld characters; median of %d runs\n", qPrintable(treeId),
                kChapterSize, static_cast<long long>(pageSize), kRuns);
    std::printf("  practice page fragment:                 %8.2f ms\n", page);
    std::printf("  its statements alone, bound values:     %8.2f ms\n", bound);
    std::printf("  its statements alone, pasted values:    %8.2f ms\n", pasted);
    std::printf("  ratio fragment / bound statements:      %8.2f (target: within 2)\n", page / bound);
    std::printf("  ratio pasted / bound statements:        %8.2f\n", pasted / bound);

    // Chapters of 20 and 1,000 questions in one bank, of 1,577 in another.
    QTemporaryDir largeDir;
    const QString large = largeDir.filePath(QStringLiteral("large.db3"));
    std::printf("generating 1,577 questions in one chapter ...\n");
    lcdb::SyntheticBank::write({1577 + 20, 2, 1577}, large);
    lc::DataModule largeDm;
    largeDm.connection.open(large);
    const QVector<lc::ChapterRow> chapters = singleChoiceChapters(dm);
    const auto twenty =
        std::find_if(chapters.cbegin(), chapters.cend(), [](const lc::ChapterRow &c) { return c.problemCount == 20; });
    std::vector<WindowCase> cases{
        {&dm, *twenty}, {&dm, chapters.first()}, {&largeDm, singleChoiceChapters(largeDm).first()}};
    for (size_t i = 0; i < cases.size(); ++i)
        writePageFile(cases[i], dir.filePath(QStringLiteral("page%1.html").arg(i)));
    benchWindows(cases);
    const double small = bench::median(cases[0].window), thousand = bench::median(cases[1].window);
    std::printf("  1,000 questions: %.0f ms (target: under 500), %.2f times 20 questions (target: within 2)\n",
                thousand, thousand / small);
    std::printf("  1,577 questions: %.0f ms (target: under 800)\n", bench::median(cases[2].window));
    return 0;
}
