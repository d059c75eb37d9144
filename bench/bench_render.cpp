// The practice page of a 1,000-question single-choice chapter against the
// bare statements it runs (the question rows, and per question its options
// and the two collection counts), and against the same statements with the
// values pasted into their text, as one new statement per question.
//
// Then what the user waits for: from the click that opens a practice window
// until its page has loaded (of a long chapter, the first part) and the next
// frame has been drawn, and until the page holds the whole chapter, for
// chapters of 20, 1,000 and 1,577 questions, beside a plain QWebEngineView of
// the same size loading the same whole page text from a file (loaded and
// drawn, loaded), without and with the style rules the program gives its
// pages. The runs of all of them are interleaved.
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
#include <QDateTime>
#include <QDeadlineTimer>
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

// What the user waits for after a click: until the page (of a long chapter,
// its first part) has loaded and been drawn, and until it holds the whole
// chapter.
struct Waited {
    double drawn = -1, whole = -1;
};

// Marks the page with the time of its next frame, in milliseconds since the
// epoch as QDateTime counts them.
const QString kMarkNextFrame =
    QStringLiteral("requestAnimationFrame(function(){document.documentElement.setAttribute('data-drawn',"
                   "String(performance.timeOrigin+performance.now()));});");
const QString kDrawnMark = QStringLiteral("document.documentElement.getAttribute('data-drawn')");

// The time from `since` (since the epoch) to the frame marked on the page of
// `view`, waiting for it; -1 when none is marked within 5 s.
double drawnAfterMs(QWebEngineView *view, qint64 since)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QString mark;
        QEventLoop loop;
        view->page()->runJavaScript(kDrawnMark, [&](const QVariant &value) {
            mark = value.toString();
            loop.quit();
        });
        loop.exec();
        if (!mark.isEmpty())
            return mark.toDouble() - double(since);
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return -1;
}

// Opens a practice window as a click in the chapter list does.
Waited practiceWindowMs(lc::DataModule &dm, const lc::ChapterRow &chapter)
{
    const qint64 clicked = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer t;
    t.start();
    auto *window = new lc::PracticeWindow(dm, chapter, QString());
    auto *browser = window->findChild<lc::WebBrowser *>(QStringLiteral("questionPage"));
    QObject::connect(browser, &lc::WebBrowser::documentComplete, browser,
                     [browser] { browser->runScript(kMarkNextFrame); });
    window->show();
    Waited waited;
    if (browser->waitUntilLoaded(30000)) {
        waited.whole = t.nsecsElapsed() / 1e6;
        waited.drawn = drawnAfterMs(browser->findChild<QWebEngineView *>(), clicked);
    }
    delete window;
    return waited;
}

// A plain web view of the practice page's size loading `file`, given the
// style rules the program adds to its pages or not.
Waited plainViewMs(const QString &file, bool styled)
{
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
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
        view.page()->runJavaScript(kMarkNextFrame);
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.show();
    view.load(QUrl::fromLocalFile(file));
    loop.exec();
    Waited waited;
    if (loaded) {
        waited.whole = t.nsecsElapsed() / 1e6;
        waited.drawn = drawnAfterMs(&view, started);
    }
    return waited;
}

// The samples of one way of showing a chapter.
struct Samples {
    std::vector<double> drawn = {}, whole = {};
    void add(const Waited &w)
    {
        drawn.push_back(w.drawn);
        whole.push_back(w.whole);
    }
};

// One chapter's case: its window and the plain view of its page.
struct WindowCase {
    lc::DataModule *dm;
    lc::ChapterRow chapter;
    QString pageFile = {};
    Samples window = {}, plain = {}, plainStyled = {};
};

void writePageFile(WindowCase &c, const QString &file)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(lc::pageText(lc::practiceFragment(*c.dm, lc::QuestionKind::SingleChoice, QString::number(c.chapter.treeId)))
                .toUtf8());
    c.pageFile = file;
}

void printCase(const WindowCase &c)
{
    const QByteArray size = QByteArray::number(c.chapter.problemCount);
    std::printf(" %s questions\n", size.constData());
    bench::printSpread("practice window, loaded (first part) and drawn:", c.window.drawn);
    bench::printSpread("practice window, whole chapter in the page:", c.window.whole);
    bench::printSpread("plain view of the page file, loaded and drawn:", c.plain.drawn);
    bench::printSpread("plain view of the page file, loaded:", c.plain.whole);
    bench::printSpread("the same with the program's page style, drawn:", c.plainStyled.drawn);
    bench::printSpread("the same with the program's page style, loaded:", c.plainStyled.whole);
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
            c.window.add(practiceWindowMs(*c.dm, c.chapter));
            c.plain.add(plainViewMs(c.pageFile, false));
            c.plainStyled.add(plainViewMs(c.pageFile, true));
        }
    std::printf("\nfrom the click that opens a practice window, %d interleaved runs\n", kWindowRuns);
    for (const WindowCase &c : cases)
        printCase(c);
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
    const QString fragment = lc::practiceFragment(dm, lc::QuestionKind::SingleChoice, treeId);
    const qsizetype pageSize = fragment.size();
    const std::vector<double> ms =
        bench::interleavedMedianMs({
                                       [&] { lc::practiceFragment(dm, lc::QuestionKind::SingleChoice, treeId); },
                                       [&] { boundStatements(dm, treeId); },
                                       [&] { pastedStatements(dm, treeId); },
                                       [&] { lc::pageInParts(fragment, lc::PageHead::Practice, 30, 150); },
                                       [&] { lc::pageText(fragment); },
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
    std::printf("  its page text in parts:                 %8.2f ms\n", ms[3]);
    std::printf("  its page text whole:                    %8.2f ms\n", ms[4]);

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
    const double small = bench::median(cases[0].window.drawn), thousand = bench::median(cases[1].window.drawn);
    std::printf("first part drawn, 1,000 questions: %.0f ms (target: under 500), %.2f times 20 questions (target: "
                "within 2)\n",
                thousand, thousand / small);
    std::printf("first part drawn, 1,577 questions: %.0f ms (target: under 800)\n",
                bench::median(cases[2].window.drawn));
    std::printf("whole chapter in the page: 1,000 questions %.0f ms, 1,577 questions %.0f ms\n",
                bench::median(cases[1].window.whole), bench::median(cases[2].window.whole));
    return 0;
}
