// The practice window and its commands: command links, answers, the
// progress counters, collecting and uncollecting.
#include "BrowserStandIn.h"
#include "OpenWindows.h"
#include "PracticeParts.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/MainWindow.h"
#include "practice/PageCommand.h"
#include "practice/PracticeWindow.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "render/PageSkeleton.h"
#include "render/PracticePage.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace lc;
using test::labelText;
using test::questionPage;

namespace {

// A single-choice chapter of that many questions, each answered with B.
QJsonObject singleChoiceChapter(const QString &title, int questions)
{
    // Each question gets the stem 题1, 题2 and so on, the three options 甲, 乙 and 丙, and the answer
    // B. Choosing B is therefore right and choosing A or C is wrong, which the tests rely on when
    // they check button faces and counters.
    QJsonArray list;
    for (int i = 1; i <= questions; ++i)
        list.append(QJsonObject{{"stem", QStringLiteral("题%1").arg(i)},
                                {"options", QJsonArray{"甲", "乙", "丙"}},
                                {"answer", "B"},
                                {"explain", "解析"}});
    // A kind of 1 is what chapter() sends to the single-choice level table, so these chapters are
    // counted and looked up there.
    return QJsonObject{{"title", title}, {"kind", 1}, {"questions", list}};
}

// One top-level node with a question set of two single-choice chapters
// (10 and 2 questions) and a B-type chapter; a second branch with a chapter
// of one question and one whose question links to web pages.
QList<QJsonObject> fixtureBanks()
{
    // The B-type chapter is kind 8, so chapter() counts it in the B level table. It has one
    // question with shared options and exactly one sub-question, whose answer is A.
    // bTypeChoiceCountsLikeTheOthers finds that sub as the only row with a parent.
    const QJsonObject bType{
        {"title", "B型"},
        {"kind", 8},
        {"questions", QJsonArray{QJsonObject{{"stem", "共用选项"},
                                             {"options", QJsonArray{"甲", "乙"}},
                                             {"subs", QJsonArray{QJsonObject{{"stem", "小题"}, {"answer", "A"}}}}}}}};
    const QJsonObject links{
        {"title", "章丁"},
        {"kind", 1},
        {"questions",
         QJsonArray{QJsonObject{{"stem", "参见<a id=\"guide\" href=\"https://example.test/guide?id=1\">指南</a>与"
                                         "<a id=\"home\" href=\"http://example.test/\">首页</a>"},
                                {"options", QJsonArray{"甲", "乙"}},
                                {"answer", "A"},
                                {"explain", "解析"}}}}};
    // 章甲 and 章乙 share one set and one top node, so collecting in both adds only one more tree
    // node. 章丙 sits under a separate top node, which lets hostileLinksChangeNothing use it as a
    // question from another branch.
    return {
        QJsonObject{{"title", "科一"},
                    {"subject", 1},
                    {"sets", QJsonArray{QJsonObject{{"title", "集一"},
                                                    {"chapters", QJsonArray{singleChoiceChapter("章甲", 10),
                                                                            singleChoiceChapter("章乙", 2), bType}}}}}},
        QJsonObject{{"title", "科二"},
                    {"subject", 2},
                    {"sets", QJsonArray{QJsonObject{{"title", "集二"},
                                                    {"chapters", QJsonArray{singleChoiceChapter("章丙", 1), links}}}}}},
    };
}

}  // namespace

// Every test starts from a fresh folder and a newly built database, made in init() and torn down
// in cleanup(). The window and database helpers below all run their queries on the one shared
// scratch query of dm_.
class TestPractice : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // Stands in for the desktop web browser; its opened list records each address handed to it, so
    // tests can check which links left the program.
    std::unique_ptr<test::BrowserStandIn> browser_;
    // Owns the database built in folder_, so it must be released before folder_, as cleanup() and
    // replaceBank() do.
    std::unique_ptr<DataModule> dm_;

    // Returns the first column of the first row as an integer. Most callers pass count(*) queries,
    // but some pass a plain id or value column (LEVEL_ID, TREE_ID, error_word) and compare that
    // value directly.
    qint64 count(const QString &sql) { return dm_->scratch.open(sql).asInt(0); }

    ChapterRow chapter(const QString &title)
    {
        Query &q = dm_->scratch;
        q.open(QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_TITLE=?"), {title});
        // Both values are read before the scratch query is opened again below, because reopening
        // it replaces this result.
        const qint64 treeId = q.asInt("TREE_ID"), kind = q.asInt("LEVEL_TYPE");
        // The question count is the highest LEVEL_CODE in the level table that matches the kind:
        // kind 1 uses the single-choice table and any other kind uses the B table. For 章甲 this
        // gives 10.
        const qint64 questions =
            dm_->scratch
                .open(kind == 1 ? "select max(LEVEL_CODE) from ICOM_RADIO_LEVEL_TABLE where TREE_ID=?"
                                : "select max(LEVEL_CODE) from ICOM_B_RADIO_LEVEL_TABLE where TREE_ID=?",
                      {treeId})
                .asInt(0);
        // questionKind maps the stored LEVEL_TYPE, and problemCount takes the highest code found
        // above.
        return {treeId, title, questionKind(kind), questions};
    }

    // The id of question `number` of a single-choice chapter.
    qint64 question(const ChapterRow &ch, int number)
    {
        // Matches on both tree id and LEVEL_CODE, so the same number in two chapters gives two
        // different ids.
        return dm_->scratch
            .open(QStringLiteral("select LEVEL_ID from ICOM_RADIO_LEVEL_TABLE where TREE_ID=? and LEVEL_CODE=?"),
                  {ch.treeId, number})
            .asInt(0);
    }

    // The window is owned by the returned pointer, and a null pointer means the page did not load
    // in time; callers check it with QVERIFY. The third argument is the text the window shows in
    // its question-count label.
    std::unique_ptr<PracticeWindow> openWindow(const ChapterRow &ch)
    {
        auto window = std::make_unique<PracticeWindow>(*dm_, ch, QStringLiteral("正式版试题量：13"));
        // With delete-on-close turned off, closing the window does not free it, so only the
        // unique_ptr deletes it and nothing is deleted twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // Waits up to 20 seconds for the question page. Without this wait, scripts run by the test
        // could reach a page that is still empty.
        if (!questionPage(*window)->waitUntilLoaded(20000))
            return nullptr;
        return window;
    }

    // Every row of the user's collections and reports, as text.
    QString collections()
    {
        // Each row's fields are joined with '|', each table ends with "--", and every table is
        // ordered by its first column. The result can then be compared as one string before and
        // after an action, to show that nothing was written or removed.
        QString rows;
        for (const char *sql : {"select * from tbl_collect order by 1", "select * from COLLECT_TREE order by 1",
                                "select * from TBL_ERROR_FEEDBACK order by 1"}) {
            Query &q = dm_->scratch.open(QString::fromLatin1(sql));
            for (; !q.eof(); q.next()) {
                for (int i = 0; i < q.fieldCount(); ++i)
                    rows += q.asString(i) + QLatin1Char('|');
                rows += QLatin1Char('\n');
            }
            rows += QLatin1String("--\n");
        }
        return rows;
    }

    // The id of a single-choice question's option with that letter.
    qint64 option(qint64 levelId, const QString &letter)
    {
        // QUESTION_CODE holds the option letter, so for example ("B") gives the id used in the
        // page's answer_select_ element id.
        return dm_->scratch
            .open(QStringLiteral(
                      "select QUESTION_ID from ICOM_RADIO_QUESTION_TABLE where LEVEL_ID=? and QUESTION_CODE=?"),
                  {levelId, letter})
            .asInt(0);
    }

    void choose(PracticeWindow &w, qint64 levelId, const QString &letter)
    {
        // This click is dispatched by script inside the page, not through the window system.
        // clickElement is the helper to use when a real mouse click matters, such as when a modal
        // window is open.
        questionPage(w)->runScript(
            QStringLiteral("document.getElementById('answer_select_%1').click();").arg(option(levelId, letter)));
    }

    // The study windows on screen whose pages have loaded.
    static QList<QuestionDialog *> studyWindows()
    {
        // Every visible QuestionDialog is waited on for up to 20 seconds. A call made from a timer
        // can therefore block that long while a study window's page loads.
        QList<QuestionDialog *> open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *study = qobject_cast<QuestionDialog *>(window);
            if (study && study->isVisible() && test::child<WebBrowser>(study, "questionPage")->waitUntilLoaded(20000))
                open << study;
        }
        return open;
    }

    // A mouse click on an element of the page, through the window system as
    // a person's click comes.
    static void clickElement(PracticeWindow &w, const QString &id)
    {
        // The script scrolls the element into view and stores the centre of its box, in page-view
        // coordinates, as data-at. For example, left 100, width 40, top 50 and height 20 give
        // "120,60".
        questionPage(w)->runScript(QStringLiteral("var e=document.getElementById('%1');e.scrollIntoView();"
                                                  "var r=e.getBoundingClientRect();"
                                                  "e.setAttribute('data-at',Math.round(r.left+r.width/2)+','+"
                                                  "Math.round(r.top+r.height/2));")
                                       .arg(id));
        const QStringList at = questionPage(w)->elementAttributeSync(id, "data-at").split(',');
        // The attribute must give exactly two numbers; otherwise the helper stops here and no
        // click is sent.
        QCOMPARE(at.size(), 2);
        // Maps the point from the page widget to the window, because the mouse event is sent to
        // the window handle, just as a click from the window system arrives.
        const QPoint point = questionPage(w)->mapTo(&w, QPoint(at[0].toInt(), at[1].toInt()));
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, point);
    }

    // Reads the navigation button's face property. The tests expect 0 for an unanswered question,
    // 1 after a right answer and 2 after a wrong one.
    static int face(PracticeWindow &w, int number) { return w.navigationButton(number)->property("face").toInt(); }

    // A bank of one question set of these chapters, in place of the fixture.
    void replaceBank(const QJsonArray &chapters)
    {
        // The database is released before its folder is deleted, and a new folder is created
        // before the new bank is built in it.
        dm_.reset();
        folder_.reset();
        folder_ = std::make_unique<test::TestFolder>();
        dm_ = test::openBuiltDatabase(
            *folder_, {QJsonObject{{"title", "科"},
                                   {"subject", 1},
                                   {"sets", QJsonArray{QJsonObject{{"title", "集"}, {"chapters", chapters}}}}}});
    }

    // A bank of one chapter of 1,600 single-choice questions, in place of the fixture.
    ChapterRow largeChapter()
    {
        // Replaces the whole fixture, so afterwards chapter() can find only 章大.
        replaceBank({singleChoiceChapter("章大", 1600)});
        const ChapterRow big = chapter("章大");
        // QCOMPARE returns with no value on failure, so it is wrapped in a void lambda. A mismatch
        // is still recorded as a test failure.
        [&] { QCOMPARE(big.problemCount, 1600); }();
        return big;
    }

    // The value of a script expression on a page.
    static QString evaluate(WebBrowser &page, const QString &expression)
    {
        // The expression's value is turned into a string and written into the body's data-value
        // attribute. The body's id is set to probe so the value can be read back synchronously. As
        // a side effect, the page body keeps the id probe.
        page.runScript(QStringLiteral("document.body.id='probe';document.body.setAttribute('data-value',String(%1));")
                           .arg(expression));
        return page.elementAttributeSync(QStringLiteral("probe"), QStringLiteral("data-value"));
    }
    static QString evaluate(PracticeWindow &w, const QString &expression)
    {
        return evaluate(*questionPage(w), expression);
    }

    // The body of a question page once its controls have their names.
    static QString namedBody(WebBrowser &page)
    {
        // Counts the question boxes that have no role yet and the answer inputs that have no
        // aria-label yet. The page's script names these after loading, so a comparison made too
        // early would catch it halfway.
        const QString unnamed = QStringLiteral(
            "document.querySelectorAll('.wk:not([role]),input[name^=\"answer_\"]:not([aria-label])').length");
        // Polls for up to 10 seconds and returns an empty string if the controls never all get
        // their names.
        if (!QTest::qWaitFor([&] { return evaluate(page, unnamed) == QLatin1String("0"); }, 10000))
            return {};
        // The probe's data-value attribute is removed before outerHTML is read, so the leftover
        // value does not appear in the text being compared. The probe id stays on both pages, so
        // it cancels out when two bodies are compared.
        return evaluate(page, QStringLiteral("(document.body.removeAttribute('data-value'),document.body.outerHTML)"));
    }

    // How far below the top of the view the box of question `number` begins.
    static int boxTop(PracticeWindow &w, int number)
    {
        // Gives the rounded distance from the top of the view to the box's top edge. 0 means the
        // box starts exactly at the top, and the tests allow ±1 for rounding.
        return evaluate(w, QStringLiteral("Math.round(document.getElementById('point_%1').getBoundingClientRect().top)")
                               .arg(number))
            .toInt();
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        // The fixture banks are built into a new database in a new folder for every test.
        dm_ = test::openBuiltDatabase(*folder_, fixtureBanks());
        // Collects the message dialogs that are shown, so tests can read them in order through
        // shown() instead of waiting for a person to close them.
        DialogAutomation::start();
        browser_ = std::make_unique<test::BrowserStandIn>();
    }

    void cleanup()
    {
        // Torn down in the reverse order of init(), with the database released before the folder
        // that holds it.
        browser_.reset();
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    // Each row gives an address and the command word, level id and question number the parser
    // should find; rows that are not commands expect 0 for both numbers. Ignored means a command
    // word with a malformed remainder, while NotACommand means an ordinary address.
    void commandLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("word");
        QTest::addColumn<qint64>("levelId");
        QTest::addColumn<int>("number");
        const int ignored = PageCommand::Ignored, none = PageCommand::NotACommand;
        QTest::newRow("collect") << "http://ctfk123/" << int(PageCommand::Collect) << qint64(123) << 0;
        QTest::newRow("without the slash") << "http://ctfk21" << int(PageCommand::Collect) << qint64(21) << 0;
        QTest::newRow("capitals") << "HTTP://CTFK21/" << int(PageCommand::Collect) << qint64(21) << 0;
        QTest::newRow("feedback") << "http://ctsc7/" << int(PageCommand::Feedback) << qint64(7) << 0;
        QTest::newRow("note") << "http://note9" << int(PageCommand::Note) << qint64(9) << 0;
        // For stat, the digits before the underscore are the question number and the digits after
        // it are the level id: stat3_45 gives number 3 and id 45.
        QTest::newRow("answer") << "http://stat3_45/" << int(PageCommand::Answer) << qint64(45) << 3;
        QTest::newRow("answer without the slash") << "http://stat3_45" << int(PageCommand::Answer) << qint64(45) << 3;
        QTest::newRow("current question") << "http://curr4_56/" << int(PageCommand::Current) << qint64(56) << 4;
        QTest::newRow("current without id") << "http://curr4/" << ignored << qint64(0) << 0;
        QTest::newRow("letter after the id") << "http://ctfk2x/" << ignored << qint64(0) << 0;
        QTest::newRow("no id") << "http://ctfk/" << ignored << qint64(0) << 0;
        QTest::newRow("sign") << "http://ctfk-5/" << ignored << qint64(0) << 0;
        // Twenty nines, about 1e20, exceed the qint64 maximum of about 9.22e18, so the id cannot
        // be read and the link is ignored.
        QTest::newRow("out of range") << "http://ctfk99999999999999999999/" << ignored << qint64(0) << 0;
        QTest::newRow("two slashes") << "http://ctfk12//" << ignored << qint64(0) << 0;
        QTest::newRow("path") << "http://ctfk12/13" << ignored << qint64(0) << 0;
        QTest::newRow("query") << "http://note12?id=13" << ignored << qint64(0) << 0;
        QTest::newRow("answer without id") << "http://stat3/" << ignored << qint64(0) << 0;
        QTest::newRow("answer with three parts") << "http://stat3_45_6/" << ignored << qint64(0) << 0;
        QTest::newRow("answer without number") << "http://stat_45/" << ignored << qint64(0) << 0;
        // 99999999999 exceeds the int maximum of 2147483647. The number field is an int, so this
        // link is ignored even though it would fit a qint64.
        QTest::newRow("answer number out of range") << "http://stat99999999999_45/" << ignored << qint64(0) << 0;
        QTest::newRow("web address") << "http://example.org/" << none << qint64(0) << 0;
        QTest::newRow("word further on") << "http://example.org/ctfk12/" << none << qint64(0) << 0;
        QTest::newRow("https") << "https://ctfk12/" << none << qint64(0) << 0;
        QTest::newRow("blank page") << "about:blank" << none << qint64(0) << 0;
        // The percent-encoded space in the host leaves the address unusable, and the expected
        // result is NotACommand rather than Ignored.
        QTest::newRow("invalid address") << "http://ctsc%205/" << none << qint64(0) << 0;
    }

    void commandLinks()
    {
        QFETCH(QString, url);
        QFETCH(int, word);
        QFETCH(qint64, levelId);
        QFETCH(int, number);
        // Only the parser runs here; no window or database is involved.
        const PageCommand c = parsePageCommand(QUrl(url));
        QCOMPARE(int(c.word), word);
        QCOMPARE(c.levelId, levelId);
        QCOMPARE(c.number, number);
    }

    void collectWalksTheChapterChain()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙");
        // FUNCTION_TYPE 1 marks collected questions; the notes tests later read FUNCTION_TYPE 2
        // rows.
        const QString treeRows = QStringLiteral("select count(*) from COLLECT_TREE where FUNCTION_TYPE=1");
        collectQuestion(*dm_, {question(a, 1), QuestionKind::SingleChoice, a.treeId});
        // 章甲 is the first chapter collected, so its whole chain of parents is added along with it.
        QCOMPARE(count(treeRows), 3);  // chapter, question set, top-level node
        // A second chapter under a parent already present adds one node.
        collectQuestion(*dm_, {question(b, 1), QuestionKind::SingleChoice, b.treeId});
        QCOMPARE(count(treeRows), 4);
        // A chapter already present adds only the question.
        collectQuestion(*dm_, {question(b, 2), QuestionKind::SingleChoice, b.treeId});
        QCOMPARE(count(treeRows), 4);
        // tbl_collect holds one row per question, three in all, while the tree table holds each
        // node only once.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1"), 3);

        // Uncollecting one of two: the chapter stays.
        uncollectQuestion(*dm_, question(b, 2), b.treeId);
        QCOMPARE(count(treeRows), 4);
        // The last of a chapter whose parent has another chapter: the chapter goes.
        uncollectQuestion(*dm_, question(b, 1), b.treeId);
        QCOMPARE(count(treeRows), 3);
        QCOMPARE(count(QStringLiteral("select count(*) from COLLECT_TREE where TREE_ID=%1").arg(b.treeId)), 0);
        // The last of the whole branch: all three nodes go.
        uncollectQuestion(*dm_, question(a, 1), a.treeId);
        // The top-level node also held 章甲, so only now do all three nodes go.
        QCOMPARE(count(treeRows), 0);
        QCOMPARE(count("select count(*) from tbl_collect"), 0);
    }

    // Uncollecting in one chapter leaves the rows of another chapter alone,
    // even for the same id.
    void uncollectTouchesOnlyItsChapter()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙");
        collectQuestion(*dm_, {question(b, 1), QuestionKind::SingleChoice, b.treeId});
        const QString before = collections();
        // The question belongs to 章乙 but the tree id passed is 章甲's. The collected row must stay,
        // so the dump is identical.
        uncollectQuestion(*dm_, question(b, 1), a.treeId);
        QCOMPARE(collections(), before);
    }

    void answersColourTheButtonAndMoveTheCounters()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        // The total comes from the 10 questions of 章甲.
        QCOMPARE(labelText(*w, "totalLabel"), QStringLiteral("共    计：10题"));
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：10题"));
        choose(*w, question(a, 3), "B");
        QTRY_COMPARE(face(*w, 3), 1);  // green
        QCOMPARE(labelText(*w, "answeredLabel"), QStringLiteral("已完成：1题"));
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：9题"));
        // A second answer to an already answered question changes only its colour, so the
        // completed count stays at 1.
        choose(*w, question(a, 3), "A");
        QTRY_COMPARE(face(*w, 3), 2);  // red, counters unchanged
        QCOMPARE(labelText(*w, "answeredLabel"), QStringLiteral("已完成：1题"));
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：9题"));
        // Question 3 already counts as answered, so only the other nine lower the unanswered
        // count, which ends at 0. Every answer here is wrong.
        for (int n = 1; n <= 10; ++n)
            choose(*w, question(a, n), "C");
        QTRY_COMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：0题"));
        QCOMPARE(labelText(*w, "answeredLabel"), QStringLiteral("已完成：10题"));
        // The option clicks did not navigate the page away, so the first question's element is
        // still found by its id.
        QCOMPARE(questionPage(*w)->elementAttributeSync(QStringLiteral("problem_%1").arg(question(a, 1)), "id"),
                 QStringLiteral("problem_%1").arg(question(a, 1)));  // the page is still there
    }

    // A B-type answer is reported like a click on a choice question's option.
    void bTypeChoiceCountsLikeTheOthers()
    {
        auto w = openWindow(chapter("B型"));
        QVERIFY(w);
        // count() returns the sub's LEVEL_ID here. The fixture's B chapter has only one row with a
        // parent.
        const qint64 sub = count("select LEVEL_ID from ICOM_B_RADIO_LEVEL_TABLE where UPPER_LEVEL_ID<>-1");
        // Sets the select's value to A and sends a bubbling change event, the same path a person's
        // choice takes.
        questionPage(*w)->runScript(QStringLiteral("var l=document.getElementById('problem_%1');l.value='A';"
                                                   "l.dispatchEvent(new Event('change',{bubbles:true}));")
                                        .arg(sub));
        // The sub's answer is A, so the page marks its result as right.
        QTRY_COMPARE(questionPage(*w)->elementAttributeSync(QStringLiteral("result_%1").arg(sub), "value"),
                     QStringLiteral("right"));
        // The chapter has a single question, so that one answer completes it and its button
        // becomes button 1.
        QTRY_COMPARE(face(*w, 1), 1);
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：0题"));
    }

    void collectAndUncollectFromThePage()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        // The collect button's id is built from the question's level id.
        const QString button = QStringLiteral("scbt_%1").arg(question(a, 2));
        QCOMPARE(questionPage(*w)->elementAttributeSync(button, "value"), QStringLiteral("收藏本题"));
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        // Waits until the success message is shown, so the database check below runs after the
        // write.
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"收藏成功"});
        QCOMPARE(questionPage(*w)->elementAttributeSync(button, "value"), QStringLiteral("取消收藏"));
        // The stored row must carry the collect function type, the single-choice level type and
        // the chapter's own tree id.
        QCOMPARE(count(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=1 and LEVEL_ID=%1 and "
                                      "LEVEL_TYPE=1 and TREE_ID=%2")
                           .arg(question(a, 2))
                           .arg(a.treeId)),
                 1);
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        QTRY_COMPARE(questionPage(*w)->elementAttributeSync(button, "value"), QStringLiteral("收藏本题"));
        // The last shown message is checked, because the success message from collecting is still
        // in the list.
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("取消收藏成功！"));
        QCOMPARE(count("select count(*) from tbl_collect"), 0);
        // Uncollecting the only collected question also removes its chapter, set and top-level
        // node from the tree table.
        QCOMPARE(count("select count(*) from COLLECT_TREE"), 0);
    }

    // From the question bank of the running main window: the chapter grid
    // opens a practice window, a person's click on an option answers at once,
    // and a navigation button scrolls the page.
    void openFromTheGridAnswerAndScroll()
    {
        // Called here and in maximiseAndRestoreSwapThePicture, the tests that show button
        // pictures.
        folder_->linkImages();
        MainWindow main(*dm_);
        // A failed check returns only from this lambda. The timer below then still closes main, so
        // the test cannot hang in showAndWait().
        auto steps = [&] {
            main.openQuestionBank();
            QCOMPARE(test::child<QueryGrid>(&main, "chapterGrid")->model()->index(0, 1).data().toString(),
                     QStringLiteral("章甲"));
            // Sent with an empty index, and the window that opens is expected to show 章甲, the
            // first row of the grid.
            emit test::child<QueryGrid>(&main, "chapterGrid")->doubleClicked({});
            // A QPointer is used because this window deletes itself when closed, and the test
            // checks for that below.
            QPointer<PracticeWindow> w = test::windowOfType<PracticeWindow>();
            QVERIFY(w && w->isVisible());
            QCOMPARE(labelText(*w, "titleLabel"), QStringLiteral("章甲"));
            // The window's count label must show the same text as the main window's panel.
            QCOMPARE(labelText(*w, "questionCountLabel"), test::child<QLabel>(&main, "questionCountPanel")->text());
            QVERIFY(questionPage(*w)->waitUntilLoaded(20000));
            const ChapterRow a = chapter("章甲");
            // A real mouse click through the window system, unlike choose(), which clicks by
            // script.
            clickElement(*w, QStringLiteral("answer_select_%1").arg(option(question(a, 1), "B")));
            QTRY_COMPARE(face(*w, 1), 1);
            w->setFixedHeight(300);  // short enough for the page to scroll
            const QString scrolled = QStringLiteral("scrolled");
            // Any scroll event changes the body id to scrolled, so looking up an element with that
            // id succeeds only after the page has scrolled.
            questionPage(*w)->runScript(
                "window.addEventListener('scroll', function(){document.body.setAttribute('id','scrolled');});");
            QTest::mouseClick(w->navigationButton(9), Qt::LeftButton);
            QTRY_COMPARE(questionPage(*w)->elementAttributeSync(scrolled, "id"), scrolled);
            w->close();  // frees itself
            QTRY_VERIFY(w.isNull());
        };
        // The steps run from a zero-delay timer, which fires once showAndWait() is processing
        // events; closing main at the end lets that call return.
        QTimer::singleShot(0, &main, [&] {
            steps();
            main.close();
        });
        main.showAndWait();
    }

    // The panel of a large chapter: rows one button apart, and every button
    // can be scrolled to, built as it comes in sight; a jump from the last
    // one lands on its question, whose answer is checked although it was off
    // screen.
    void largeChapterPanelReachesEveryQuestion()
    {
        const ChapterRow big = largeChapter();
        auto w = openWindow(big);
        QVERIFY(w);
        auto *area = test::child<QScrollArea>(w.get(), "navigationArea");
        const QWidget *panel = test::child<QWidget>(w.get(), "navigationPanel");
        // Only the buttons in or near sight are built; the others follow the scrolling.
        const auto built = [panel] { return panel->findChildren<QPushButton *>().size(); };
        QTRY_VERIFY(built() > 0);
        // Waits a moment so that any building still to come has happened, and then requires far
        // fewer than 1,600 buttons.
        QTest::qWait(300);
        QVERIFY2(built() < 400, qPrintable(QString::number(built())));
        // Scrolling to the end must cause button 1600 to be built.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(panel->findChild<QPushButton *>(QStringLiteral("navigationButton1600")));
        // The test expects button 7 to sit exactly 30 pixels below button 1.
        QCOMPARE(w->navigationButton(7)->y() - w->navigationButton(1)->y(), 30);
        for (int n : {1, 7, 800, 1600}) {
            QPushButton *button = w->navigationButton(n);
            // For the first, an early, a middle and the last button, the area must be able to
            // bring it fully into view, and it must lie inside the panel.
            area->ensureWidgetVisible(button);
            const QRect seen(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(area->viewport()->rect().contains(seen), qPrintable(QString::number(n)));
            QVERIFY(panel->rect().contains(button->geometry()));
        }
        // A jump from a button that is not on screen at the start. The page must then bring
        // point_1500 to the top of the view.
        QTest::mouseClick(w->navigationButton(1500), Qt::LeftButton);
        auto top = [&] {
            // Works like boxTop(), but stores the value on the element itself and reads it back
            // from there.
            questionPage(*w)->runScript(
                QStringLiteral("var e=document.getElementById('point_1500');"
                               "e.setAttribute('data-top',Math.round(e.getBoundingClientRect().top));"));
            return questionPage(*w)->elementAttributeSync(QStringLiteral("point_1500"), QStringLiteral("data-top"));
        };
        QTRY_VERIFY(std::abs(top().toInt()) <= 1);
        // Question 1600 is answered by script without scrolling to it. Its button still turns to
        // face 1 and the count drops from 1,600 to 1,599.
        choose(*w, question(big, 1600), "B");
        QTRY_COMPARE(face(*w, 1600), 1);
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：1599题"));
    }

    // A large chapter's page shows its first questions at once and takes the
    // others in afterwards; a jump to a question not yet on the page lands on
    // it, and a question added later works as the first ones do.
    void largeChapterComesInParts()
    {
        const ChapterRow big = largeChapter();
        // A stack object, so delete-on-close is switched off below; otherwise closing it would
        // delete an object the stack also destroys.
        PracticeWindow w(*dm_, big, QStringLiteral("正式版试题量：1600"));
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QString firstPageBoxes;
        // Runs as soon as the first part of the page is complete. It records how many boxes are
        // present and jumps to question 1500 before the later parts arrive.
        connect(questionPage(w), &WebBrowser::documentComplete, this, [&] {
            firstPageBoxes = evaluate(w, QStringLiteral("document.querySelectorAll('.wk').length"));
            QTest::mouseClick(w.navigationButton(1500), Qt::LeftButton);
        });
        w.show();
        // An empty string means the first part has not been seen yet; waits up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!firstPageBoxes.isEmpty(), 20000);
        // The first part must hold fewer than 100 of the 1,600 boxes.
        QVERIFY2(firstPageBoxes.toInt() < 100, qPrintable(firstPageBoxes));
        QTRY_VERIFY(std::abs(boxTop(w, 1500)) <= 1);
        // Waits until all later parts are loaded, then requires the view to still start at box
        // 1500.
        QVERIFY(questionPage(w)->waitUntilLoaded(20000));
        QCOMPARE(std::abs(boxTop(w, 1500)) <= 1, true);  // the later parts went in below it
        QCOMPARE(evaluate(w, QStringLiteral("document.querySelectorAll('.wk').length")), QStringLiteral("1600"));

        // Question 1580 arrives only in a later part. It must answer, count, show its mark and
        // label, reveal its answer and collect just as an early question does.
        const qint64 late = question(big, 1580);
        choose(w, late, "B");
        QTRY_COMPARE(face(w, 1580), 1);
        QCOMPARE(labelText(w, "unansweredLabel"), QStringLiteral("未完成：1599题"));
        // The verdict element inside the question's box must show the check mark character U+2714.
        QCOMPARE(evaluate(w, QStringLiteral("document.querySelector('#problem_%1 .lc-verdict').textContent").arg(late)),
                 QStringLiteral("\u2714"));
        // The option's label is its letter, the character 、 and its text: B is the second option,
        // 乙.
        QTRY_COMPARE(
            evaluate(w, QStringLiteral("document.getElementById('answer_select_%1').getAttribute('aria-label')")
                            .arg(option(late, "B"))),
            QStringLiteral("B、乙"));
        questionPage(w)->runScript(QStringLiteral("document.getElementById('display_answer_%1').click();").arg(late));
        // An empty display style means the answer area is no longer hidden.
        QTRY_COMPARE(evaluate(w, QStringLiteral("document.getElementById('answer_result_%1').style.display").arg(late)),
                     QString());
        questionPage(w)->runScript(QStringLiteral("document.getElementById('scbt_%1').click();").arg(late));
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"收藏成功"});
        QCOMPARE(
            count(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=1 and LEVEL_ID=%1").arg(late)),
            1);
    }

    // The practice page of chapters of every kind with boxes, in parts as
    // small as they may be, makes the document its whole text makes: case
    // and exercise groups with their stems between the boxes, B-type lists,
    // text areas, and a bold run that one stem opens and a later one ends.
    void everyKindOfPageInPartsMakesTheSameDocument()
    {
        // Builds one question of the given type with three options and an explanation.
        const auto choice = [](int type, const QString &stem, const QString &answer) {
            return QJsonObject{{"type", type},
                               {"stem", stem},
                               {"options", QJsonArray{"甲", "乙", "丙"}},
                               {"answer", answer},
                               {"explain", "解析"}};
        };
        // Builds a group question with two subs, whose answers are A and B.
        const auto group = [](int type, const QString &stem) {
            return QJsonObject{{"type", type},
                               {"stem", stem},
                               {"subs", QJsonArray{QJsonObject{{"stem", "小题一"},
                                                               {"options", QJsonArray{"甲", "乙"}},
                                                               {"answer", "A"},
                                                               {"explain", "解析"}},
                                                   QJsonObject{{"stem", "小题二"},
                                                               {"options", QJsonArray{"甲", "乙"}},
                                                               {"answer", "B"},
                                                               {"explain", "解析"}}}}};
        };
        QJsonObject caseGroup = group(3, "病例甲");
        // The case chapter's questions carry a mode of 0 instead of a type.
        caseGroup.remove("type");
        caseGroup.insert("mode", 0);
        // The page lists the rows by kind: 1, 2, 3, 6, 7, 8.
        const QJsonArray exercise{
            choice(1, "单选<b>要点</b>", "A"),
            choice(1, "单选", "B"),
            choice(1, "其后", "C"),
            choice(2, "多选", "AB"),
            group(3, "<b>粗体始于此题干"),
            QJsonObject{{"type", 6},
                        {"stem", "止于此</b>主观病例"},
                        {"subs", QJsonArray{QJsonObject{{"stem", "论述"}, {"explain", "要点"}}}}},
            group(7, "多选题干"),
            QJsonObject{{"type", 8},
                        {"stem", "B型题干"},
                        {"options", QJsonArray{"甲", "乙"}},
                        {"subs", QJsonArray{QJsonObject{{"stem", "B小题"}, {"answer", "B"}, {"explain", "解"}}}}}};
        // Both chapter kinds are built in one new bank, and the case chapter holds the same group
        // twice.
        replaceBank({QJsonObject{{"title", "病例章"}, {"kind", 3}, {"questions", QJsonArray{caseGroup, caseGroup}}},
                     QJsonObject{{"title", "练习章"}, {"kind", 4}, {"questions", exercise}}});
        for (const QString title : {"病例章", "练习章"}) {
            Query &q = dm_->scratch.open(
                QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE where TREE_TITLE=?"), {title});
            // LEVEL_TYPE selects the fragment's kind, and the tree id is passed as text.
            const QString fragment =
                practiceFragment(*dm_, questionKind(q.asInt("LEVEL_TYPE")).value(), q.asString("TREE_ID"));
            WebBrowser whole, inParts;
            loadPage(&whole, fragment);
            // Loaded with an empty fragment, so the page has only the question page's script and
            // styles, and the parts are added afterwards.
            loadPage(&inParts, QString());  // the question page's script and styles
            QVERIFY(whole.waitUntilLoaded(20000) && inParts.waitUntilLoaded(20000));
            // Splits the fragment into a first page and later parts. At least three later parts
            // are required, so the merging across parts is really exercised.
            const PageInParts parts = pageInParts(fragment, PageHead::Practice, 1, 1);
            QVERIFY2(parts.laterParts.size() >= 3, qPrintable(title));
            inParts.loadPageInParts(parts.firstPage, parts.laterParts);
            QVERIFY(inParts.waitUntilLoaded(20000));
            const QString expected = namedBody(whole);
            // The bold run opened in one stem and closed in a later one must survive in the whole
            // document, so the comparison covers it.
            QVERIFY(expected.contains(QStringLiteral("<b>")));
            // Both bodies are read only once all their controls have names, so a page still being
            // set up cannot pass or fail by timing.
            QCOMPARE(namedBody(inParts), expected);
        }
    }

    void maximiseAndRestoreSwapThePicture()
    {
        folder_->linkImages();
        auto w = openWindow(chapter("章乙"));
        QVERIFY(w);
        const PictureButton *maximize = test::child<PictureButton>(w.get(), "maximizeButton");
        // The pixmap's cache key identifies the picture the button shows, so a changed key means
        // the picture was swapped.
        const qint64 normalPicture = maximize->pixmap().cacheKey();
        w->toggleMaximized();
        QTRY_VERIFY(w->isMaximized());
        const qint64 maximisedPicture = maximize->pixmap().cacheKey();
        QVERIFY(maximisedPicture != normalPicture);
        w->toggleMaximized();
        QTRY_VERIFY(!w->isMaximized());
        // After restoring, the picture must differ from the maximised one again.
        QVERIFY(maximize->pixmap().cacheKey() != maximisedPicture);
    }

    // The notes and error-feedback buttons open their windows modally on the
    // page's question; after the notes window the button follows the database.
    void notesAndFeedbackFromThePage()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        const qint64 id = question(a, 4);
        bool acted = false;
        // The study windows run modally: act from inside their loops.
        auto whenModal = [&acted](const std::function<void(QuestionDialog *)> &act) {
            acted = false;
            // Has no parent. It deletes itself with deleteLater once it has found a loaded window,
            // so each call leaves no timer running.
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [poll, act, &acted] {
                QuestionDialog *window = nullptr;
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top->isVisible() && qobject_cast<QuestionDialog *>(top))
                        window = static_cast<QuestionDialog *>(top);
                // Runs again on the next tick until a visible study window's page has loaded.
                if (!window || !test::child<WebBrowser>(window, "questionPage")->waitUntilLoaded(20000))
                    return;
                poll->deleteLater();
                act(window);
                acted = true;
                // Cancels the window after its store() call, which closes it and ends its modal
                // loop.
                window->cancel();
            });
            poll->start(20);
        };
        whenModal([](QuestionDialog *notes) {
            test::child<QPlainTextEdit>(notes, "textEdit")->setPlainText(QStringLiteral("记住：选B"));
            notes->store();
        });
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('notes_%1').click();").arg(id));
        QTRY_VERIFY(acted);
        // Once a note is stored, the page changes the button text to the one for viewing a note.
        QTRY_COMPARE(questionPage(*w)->elementAttributeSync(QStringLiteral("notes_%1").arg(id), "value"),
                     QStringLiteral("查看笔记"));
        // Notes are kept in tbl_collect with FUNCTION_TYPE 2, tied to the question and its
        // chapter.
        QCOMPARE(dm_->scratch
                     .open("select notes from tbl_collect where FUNCTION_TYPE=2 and LEVEL_ID=? and TREE_ID=?",
                           {id, a.treeId})
                     .asString(0),
                 QStringLiteral("记住：选B"));

        whenModal([](QuestionDialog *feedback) {
            test::child<QCheckBox>(feedback, "typoBox")->setChecked(true);
            feedback->store();
        });
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('errorProblem_%1').click();").arg(id));
        QTRY_VERIFY(acted);
        // count() reads the stored error_word value itself, which must be 1 when only the typo box
        // is ticked.
        QCOMPARE(
            count(
                QStringLiteral("select error_word from TBL_ERROR_FEEDBACK where LEVEL_ID=%1 and LEVEL_TYPE=1").arg(id)),
            1);
        // Both success messages appear, in the order of the two actions.
        QCOMPARE(DialogAutomation::shown(), (QStringList{"笔记保存成功！", "错题反馈成功！"}));
    }

    // The practice window goes while its notes window is open (the window
    // manager closed it, or the program ends): cancelling the notes window
    // afterwards must not touch the page of the freed window.
    void practiceWindowClosedBehindItsNotes()
    {
        const ChapterRow a = chapter("章甲");
        // Delete-on-close is left on, so closing frees the window. The QPointer becomes null, and
        // the poll below uses that to know the window is gone.
        QPointer<PracticeWindow> w = new PracticeWindow(*dm_, a, QStringLiteral("正式版试题量：13"));  // frees itself
        w->show();
        QVERIFY(questionPage(*w)->waitUntilLoaded(20000));
        const qint64 id = question(a, 4);
        QPointer<QuestionDialog> notes;
        bool cancelled = false;
        QTimer poll;
        // Acts in two steps. First it finds the notes window, stores a note and closes the
        // practice window behind it. On a later tick, once the practice window is freed, it
        // cancels the notes window exactly once.
        connect(&poll, &QTimer::timeout, [&] {
            if (!notes) {
                notes = studyWindows().value(0);
                if (notes) {
                    test::child<QPlainTextEdit>(notes, "textEdit")->setPlainText(QStringLiteral("先存后关"));
                    notes->store();
                    w->close();
                }
            } else if (!w && !cancelled) {
                cancelled = true;
                notes->cancel();
            }
        });
        poll.start(20);
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('notes_%1').click();").arg(id));
        // Waits until the cancel has happened and the notes window has gone.
        QTRY_VERIFY(cancelled);
        QTRY_VERIFY(!notes);
        QVERIFY(test::windowsOfType<PracticeWindow>().isEmpty());
        // The note stored before the close is still saved.
        QCOMPARE(
            count(QStringLiteral("select count(*) from tbl_collect where FUNCTION_TYPE=2 and LEVEL_ID=%1").arg(id)), 1);
    }

    // While a notes window is open the whole application waits for it: a
    // real click on the page behind opens no second one.
    void notesWindowBlocksThePageBehind()
    {
        const ChapterRow a = chapter("章甲");
        auto w = openWindow(a);
        QVERIFY(w);
        const QString button = QStringLiteral("notes_%1").arg(question(a, 4));
        QSet<QuestionDialog *> opened;
        QElapsedTimer sinceClickBehind;
        QTimer poll;
        // Adds every study window seen into the set. The first time one is open it sends a real
        // click to the same notes button behind it. After one second it cancels every open window.
        connect(&poll, &QTimer::timeout, [&] {
            const QList<QuestionDialog *> open = studyWindows();
            opened.unite(QSet<QuestionDialog *>(open.cbegin(), open.cend()));
            if (open.isEmpty())
                return;
            if (!sinceClickBehind.isValid()) {
                clickElement(*w, button);
                sinceClickBehind.start();
            } else if (sinceClickBehind.elapsed() > 1000) {
                for (QuestionDialog *study : open)
                    study->cancel();
            }
        });
        poll.start(20);
        clickElement(*w, button);
        // Waits until the click behind has been sent, and then until every study window has
        // closed.
        QTRY_VERIFY(sinceClickBehind.isValid());
        QTRY_VERIFY(studyWindows().isEmpty());
        // Leaves half a second for any second window that the click behind might still have
        // opened.
        QTest::qWait(500);
        // Only one distinct window was ever seen, so the click behind opened nothing.
        QCOMPARE(opened.size(), 1);
    }

    // Links that name no question of the window's page, or no number: the
    // page stays, nothing is written, no window opens, no button is coloured.
    void hostileLinksChangeNothing()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙"), c = chapter("章丙");
        // The neighbour comes from 章乙 under the same set, and foreign comes from 章丙 under the
        // other top node. Both are collected first, so an uncollect link naming them would have
        // rows to remove.
        const qint64 neighbour = question(b, 1), foreign = question(c, 1), own = question(a, 1);
        collectQuestion(*dm_, {neighbour, QuestionKind::SingleChoice, b.treeId});
        collectQuestion(*dm_, {foreign, QuestionKind::SingleChoice, c.treeId});
        auto w = openWindow(a);
        QVERIFY(w);
        const QString before = collections();
        // These are malformed forms using the window's own id: a letter after the id, a path, a
        // sign, an oversized id, three parts and an empty id.
        QStringList links{QStringLiteral("http://ctfk%1x/").arg(own),    QStringLiteral("http://ctfk%1/13").arg(own),
                          QStringLiteral("http://note-%1/").arg(own),    "http://ctfk99999999999999999999/",
                          QStringLiteral("http://stat1_%1_1/").arg(own), "http://stat1_/"};
        // Each command word is paired with each id, with and without the slash, adding 32 links to
        // the 6 above. With stat1_, each id becomes an answer to question 1 for that id.
        for (const char *word : {"ctfk", "ctsc", "note", "stat1_"})
            for (const qint64 id : {neighbour, foreign, qint64(0), qint64(999999)})
                links << QStringLiteral("http://%1%2/").arg(word).arg(id)
                      << QStringLiteral("http://%1%2").arg(word).arg(id);
        int offered = 0, studyWindowsOpened = 0;
        // Counts each navigation offered to the page. The loop below waits for each link's count
        // before sending the next link, so no link is skipped.
        connect(questionPage(*w), &WebBrowser::beforeNavigate, this, [&offered] { ++offered; });
        QTimer closeStudyWindows;
        // Any study window that opens is counted and cancelled right away, so a wrongly opened one
        // cannot block the test.
        connect(&closeStudyWindows, &QTimer::timeout, [&] {
            for (QuestionDialog *study : studyWindows()) {
                ++studyWindowsOpened;
                study->cancel();
            }
        });
        closeStudyWindows.start(20);
        for (const QString &link : links) {
            const int seen = offered;
            questionPage(*w)->runScript(QStringLiteral("window.location.href='%1';").arg(link));
            QTRY_VERIFY2(offered > seen, qPrintable(link));
        }
        // After all the links, nothing has been written, no message or window has appeared,
        // nothing went to the browser, no question is answered, and the own question is still
        // uncollected.
        QCOMPARE(collections(), before);
        QCOMPARE(DialogAutomation::shown(), QStringList());
        QCOMPARE(studyWindowsOpened, 0);
        QCOMPARE(browser_->opened, QStringList());
        QCOMPARE(w->unansweredCount(), 10);
        QCOMPARE(questionPage(*w)->elementAttributeSync(QStringLiteral("scbt_%1").arg(own), "value"),
                 QStringLiteral("收藏本题"));
    }

    // A link in a question's text opens in the desktop's web browser and the
    // page stays; the command links stay commands.
    void webLinksOpenInTheBrowser()
    {
        const ChapterRow d = chapter("章丁");
        auto w = openWindow(d);
        QVERIFY(w);
        for (const char *link : {"guide", "home"}) {
            const qsizetype opened = browser_->opened.size();
            questionPage(*w)->runScript(QStringLiteral("document.getElementById('%1').click();").arg(link));
            QTRY_COMPARE(browser_->opened.size(), opened + 1);
        }
        // The addresses arrive exactly as written in the href, with their query string included.
        QCOMPARE(browser_->opened, (QStringList{"https://example.test/guide?id=1", "http://example.test/"}));
        // A command link in the same page is still handled as a command: it collects the question
        // and nothing more is opened.
        questionPage(*w)->runScript(QStringLiteral("document.getElementById('scbt_%1').click();").arg(question(d, 1)));
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"收藏成功"});
        QCOMPARE(browser_->opened.size(), 2);
        // The page did not navigate away, because the anchor is still found.
        QCOMPARE(questionPage(*w)->elementAttributeSync("guide", "id"),
                 QStringLiteral("guide"));  // the page is still there
    }

    void twoWindowsActOnTheirOwnPages()
    {
        const ChapterRow a = chapter("章甲"), b = chapter("章乙");
        auto first = openWindow(a);
        auto second = openWindow(b);
        QVERIFY(first && second);
        // The same question number in the two chapters is answered right in the first window and
        // wrong in the second.
        choose(*first, question(a, 2), "B");
        choose(*second, question(b, 2), "A");
        QTRY_COMPARE(face(*first, 2), 1);
        QTRY_COMPARE(face(*second, 2), 2);
        // Button 1 of the first window is untouched, so only the answered question changed.
        QCOMPARE(face(*first, 1), 0);
        QCOMPARE(labelText(*first, "unansweredLabel"), QStringLiteral("未完成：9题"));
        // 章乙 has 2 questions, so one answer leaves 1 unanswered, while 章甲 has 10 and leaves 9.
        QCOMPARE(labelText(*second, "unansweredLabel"), QStringLiteral("未完成：1题"));
        const QString button = QStringLiteral("scbt_%1").arg(question(a, 1));
        questionPage(*first)->runScript(QStringLiteral("document.getElementById('%1').click();").arg(button));
        QTRY_COMPARE(count("select count(*) from tbl_collect"), 1);
        // count() reads the stored TREE_ID, which must be the first window's chapter.
        QCOMPARE(count(QStringLiteral("select TREE_ID from tbl_collect")), a.treeId);
    }
};

// TestPractice is a Q_OBJECT class declared in this source file, which is why the moc output is
// included below.
LC_WEB_TEST_MAIN(TestPractice)
#include "test_practice.moc"
