// The main window's collections view: entering each collection, the tree of
// chapter chains, the chapter pages, and the commands of those pages, in the
// real web engine.
#include "BrowserStandIn.h"
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/WebBrowser.h"
#include "mainwin/CollectionsView.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainWindow.h"
#include "printout/Printout.h"
#include "printout/PrintoutOutput.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "search/SearchWindow.h"
#include "shell/Dialogs.h"
#include "shell/PictureButton.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace lc;

namespace {

// Subject 1 with a question set of chapters of every kind; subject 5 with
// one chapter. Ids are chosen here.
const char kFixture[] = R"SQL(
insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, SUBJECT_ID, TREE_TITLE, LEVEL_TYPE, ORDERNUMBER) values
  (1, -1, 1, '内科学', 0, 1), (2, 1, 1, '章节练习', 0, 2), (10, 2, 1, '单选章', 1, 3), (11, 2, 1, '单选章二', 1, 4),
  (20, 2, 1, '多选章', 2, 5), (30, 2, 1, '病例章', 3, 6), (40, 2, 1, '练习章', 4, 7), (60, 2, 1, '主观章', 6, 8),
  (80, 2, 1, 'B型章', 8, 9), (5, -1, 2, '外科学', 0, 10), (6, 5, 2, '历年真题', 0, 11), (50, 6, 2, '外科单选', 1, 12);
insert into ICOM_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id) values
  (101, 10, '急性心肌梗死的首选检查', 1, '解析101', 1),
  (102, 10, '心绞痛的诱因见<a id=''guide'' href=''https://example.test/guide?id=1''>指南</a>', 2, '略', 1),
  (111, 11, '高血压的定义', 1, '解析111', 1), (501, 50, '阑尾炎的体征', 1, '解析501', 1);
insert into ICOM_RADIO_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (1011, 101, 'A', '心电图', 1), (1012, 101, 'B', '胸片', 0), (1021, 102, 'A', '劳累', 1), (1111, 111, 'A', '140/90', 1),
  (5011, 501, 'A', '麦氏点压痛', 1);
insert into ICOM_CHECK_LEVEL_TABLE (LEVEL_ID, TREE_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id) values
  (201, 20, '心衰的表现有', 1, '解析201', 2);
insert into ICOM_CHECK_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (2011, 201, 'A', '气促', 1), (2012, 201, 'B', '水肿', 1);
insert into ICOM_ALL_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE, config_id,
                                  level_type) values
  (301, 30, -1, '患者男，60岁，胸痛两小时', 1, NULL, 4, 0), (302, 30, 301, '最可能的诊断', 1, '解析302', 4, 0),
  (303, 30, 301, '首选的治疗', 2, '解析303', 4, 0);
insert into ICOM_ALL_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (3021, 302, 'A', '急性心肌梗死', 1), (3031, 303, 'A', '溶栓', 1);
insert into ICOM_EXERCISE_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE,
                                       config_id, level_type) values
  (401, 40, -1, '练习单选题', 1, '解析401', 1, 1), (403, 40, -1, '练习病例', 2, NULL, 3, 3),
  (404, 40, 403, '练习小题', 2, '解析404', 3, 3);
insert into ICOM_EXERCISE_QUESTION_TABLE (QUESTION_ID, LEVEL_ID, QUESTION_CODE, QUESTION_VALUE, IF_RIGHT) values
  (4011, 401, 'A', '甲', 1), (4041, 404, 'A', '乙', 1);
insert into ICOM_MAIN_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, EXPLAIN_VALUE) values
  (601, 60, -1, '主观题干', 1, NULL), (602, 60, 601, '主观小题', 1, '要点');
insert into ICOM_B_RADIO_LEVEL_TABLE (LEVEL_ID, TREE_ID, UPPER_LEVEL_ID, LEVEL_VALUE, LEVEL_CODE, Answer_Count, ANSWER)
  values (801, 80, -1, 'B题干', 1, 2, NULL), (802, 80, 801, 'B小题', 1, NULL, 'A');
)SQL";

// Runs `act` on the modal window of type W once it is open and its page
// has loaded, from inside the window's own loop; then closes the window.
template <typename W>
void whenModal(bool &acted, std::function<void(W *)> act)
{
    acted = false;
    // The timer has no parent and fires from inside the modal window's own event loop, which
    // blocks the test's next call; it removes itself once it has acted.
    auto *poll = new QTimer;
    // acted is captured by reference, so the flag must outlive the modal window; each test keeps
    // it as a local of the function that opens the window.
    QObject::connect(poll, &QTimer::timeout, [poll, act, &acted] {
        // Polls every 20 ms; while no modal widget of type W is active, or another kind of modal
        // is, the tick just returns and waits for the next one.
        auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!window)
            return;
        // Compile-time branch: only question dialogs carry a questionPage browser to wait for, and
        // other window types act at once.
        if constexpr (std::is_base_of_v<QuestionDialog, W>)
            if (!test::child<WebBrowser>(window, "questionPage")->waitUntilLoaded(20000))
                return;
        // deleteLater rather than delete, because this runs inside the timer's own timeout signal.
        poll->deleteLater();
        act(window);
        // Set only after act has run, so a caller that checks the flag knows the actions really
        // happened inside the window.
        acted = true;
        // Closing ends the modal loop, so the blocking call in the test returns.
        window->close();
    });
    poll->start(20);
}

}  // namespace

// QFETCH and addColumn need MainView registered as a metatype before it can be a test data column.
Q_DECLARE_METATYPE(lc::MainView)

class TestCollections : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // Opened from folder_ in init, so cleanup resets it before the folder is removed.
    std::unique_ptr<DataModule> dm_;

    // Puts a question into a collection with its chapter chain, as the
    // practice window, the notes window, the mock exam and the search do.
    void addToCollection(CollectionKind collection, qint64 levelId, QuestionKind kind, qint64 treeId)
    {
        // Both the collect row and its chapter chain are written in one transaction and land
        // together at commit.
        Transaction tx(dm_->connection);
        // The kind and the collection are stored as codes; later checks count rows by these same
        // LEVEL_ID, LEVEL_TYPE, TREE_ID and FUNCTION_TYPE columns.
        Query(dm_->connection)
            .exec("insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE) values (?, ?, ?, ?)",
                  {levelId, code(kind), treeId, code(collection)});
        // Adds the chapter's ancestors to that collection's tree: collecting at tree 10 yields
        // nodes 1, 2 and 10, as collectInAChapterAlreadyCollected checks through treeRows.
        addCollectChain(*dm_, treeId, collection);
        tx.commit();
    }

    // Chooses the chapter with that title in the collections tree.
    static bool clickChapter(MainWindow &main, const QString &title)
    {
        DataTree *tree = test::child<DataTree>(&main, "collectionsTree");
        // Exact matching keeps 单选章 from also matching 单选章二; recursive matching reaches chapters
        // nested below subject and set rows.
        const QList<QTreeWidgetItem *> found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        // Zero or several matches fail instead of picking one, so titles used here must be unique
        // in the tree.
        if (found.size() != 1)
            return false;
        tree->setCurrentItem(found.first());
        // setCurrentItem does not emit itemClicked, and the view reacts to the click signal, so
        // the signal is emitted by hand for column 0.
        emit tree->itemClicked(tree->currentItem(), 0);
        // Returns whether the new page finished loading within 20 s, so callers wrap it in
        // QVERIFY.
        return test::child<WebBrowser>(&main, "collectionPage")->waitUntilLoaded(20000);
    }

    static QString attribute(MainWindow &main, const QString &id, const QString &name = "value")
    {
        // Reads synchronously from the live page; the default name "value" gives a button's
        // caption. chapterPages treats an empty result as the button not being on the page.
        return test::child<WebBrowser>(&main, "collectionPage")->elementAttributeSync(id, name);
    }

    // Clicks an element of the collections page.
    static void click(MainWindow &main, const QString &id)
    {
        // The script runs without waiting for its effects, so callers poll the results with QTRY_
        // macros.
        test::child<WebBrowser>(&main, "collectionPage")
            ->runScript(QStringLiteral("document.getElementById('%1').click();").arg(id));
    }

    // The names of the controls the next `count` presses of Tab reach.
    static QStringList focusWalk(MainWindow &main, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            // Each Tab goes to the window handle, as a real key press would, and the name of
            // whichever widget then holds focus is recorded.
            QTest::keyClick(main.windowHandle(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

    // Returns the first column of the first row as an integer, which suits the count(*) queries
    // the tests pass.
    qint64 count(const QString &sql) { return dm_->scratch.open(sql).asInt(0); }

    // The nodes of a collection's tree, by id.
    QStringList treeRows(CollectionKind collection)
    {
        QStringList rows;
        // Reuses the shared scratch query, so a result it held before this call is replaced.
        Query &q = dm_->scratch;
        // Ordered numerically by TREE_ID so the list can be compared with fixed expectations such
        // as 1, 2, 5, 6, 11, 50.
        for (q.open("select TREE_ID from COLLECT_TREE where FUNCTION_TYPE=? order by TREE_ID", {code(collection)});
             !q.eof(); q.next())
            rows << q.asString(0);
        return rows;
    }

    std::unique_ptr<test::BrowserStandIn> browser_;

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        // Every test gets a new folder and a freshly built database with the fixture, so rows
        // added by one test never reach another.
        folder_->linkImages();
        dm_ = test::openBuiltDatabase(*folder_);
        dm_->connection.execute(QString::fromUtf8(kFixture));
        // Started before any window opens: the tests read the message texts it collects through
        // shown(), and it answers file dialogs with paths queued by queueFile.
        DialogAutomation::start();
        browser_ = std::make_unique<test::BrowserStandIn>();
    }

    void cleanup()
    {
        // Teardown runs in the reverse order of init.
        browser_.reset();
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    void emptyCollection_data()
    {
        QTest::addColumn<QString>("entry");  // the button that opens the view
        QTest::addColumn<MainView>("view");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("我的收藏") << "collectionsButton" << MainView::Collected << QStringList{"当前还没有收藏记录！"};
        QTest::newRow("学习笔记") << "notesButton" << MainView::Notes << QStringList{"当前还没有学习笔记！"};
        // The wrong-answers view shows an empty tree but no message box.
        QTest::newRow("错题集: no message") << "wrongAnswersButton" << MainView::WrongAnswers << QStringList();
        // The search window is scripted to look for a phrase that no fixture question contains, so
        // the results view comes up empty.
        QTest::newRow("试题搜索 without a hit")
            << "searchButton" << MainView::SearchResults << QStringList{"没有查询到符合条件的记录！"};
    }

    // An empty collection disables the tree and says so; the other
    // collections' rows do not count.
    void emptyCollection()
    {
        QFETCH(QString, entry);
        QFETCH(MainView, view);
        QFETCH(QStringList, messages);
        // Fills every other collection with question 101, so an empty view proves it reads only
        // its own kind; this relies on code(CollectionKind) equalling int(MainView) for the
        // matching entry.
        for (const CollectionKind other : {CollectionKind::Collected, CollectionKind::Notes,
                                           CollectionKind::WrongAnswers, CollectionKind::SearchResults})
            if (code(other) != int(view))
                addToCollection(other, 101, QuestionKind::SingleChoice, 10);
        bool searched = false;
        // Only the search entry opens a modal window; whenModal has to be armed before the click,
        // because the click blocks in that window's loop.
        if (view == MainView::SearchResults)
            whenModal<SearchWindow>(searched, [](SearchWindow *w) {
                test::child<QCheckBox>(w, "singleChoiceBox")->setChecked(true);
                test::child<QLineEdit>(w, "phraseEdit")->setText(QStringLiteral("白血病"));
                test::child<QPushButton>(w, "searchButton")->click();
            });
        MainWindow main(*dm_);
        main.show();
        emit test::child<PictureButton>(&main, qPrintable(entry))->clicked();
        QCOMPARE(main.currentView(), view);
        QVERIFY(test::child<QWidget>(&main, "collectionsView")->isVisible());
        // An empty view must disable the tree, leave it without rows and show exactly the listed
        // messages, in order.
        QVERIFY(!test::child<DataTree>(&main, "collectionsTree")->isEnabled());
        QCOMPARE(test::child<DataTree>(&main, "collectionsTree")->topLevelItemCount(), 0);
        QCOMPARE(DialogAutomation::shown(), messages);
    }

    // 导出PDF writes the shown chapter, or with 整个收藏 every chapter, with
    // the answers, explanations, the note (as text) and the record, and no
    // buttons; 打印 lays out the same pages for a printer.
    void printouts()
    {
        addToCollection(CollectionKind::Collected, 101, QuestionKind::SingleChoice, 10);
        addToCollection(CollectionKind::Collected, 201, QuestionKind::MultipleChoice, 20);
        // Adds a second row for 101 directly, with a note column holding markup; the export must
        // print that markup literally, as text.
        dm_->scratch.exec(
            QStringLiteral("insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE, notes) "
                           "values (101, 1, 10, 2, '记住<b>心电图</b>')"));
        // Three answer rows: two for 101 (wrong, then right) and one for 102. The 101 record must
        // therefore read two answers, one right, last one right, with 102's row not counted.
        dm_->scratch.exec(
            QStringLiteral("insert into study_answer (LEVEL_ID, LEVEL_TYPE, TREE_ID, IF_RIGHT, ANSWERED_AT) "
                           "values (101, 1, 10, 0, '2026-12-01 10:00:00'), "
                           "(101, 1, 10, 1, '2026-12-02 10:00:00'), (102, 1, 10, 1, '2026-12-03 10:00:00')"));
        MainWindow main(*dm_);
        main.show();
        main.openCollections(CollectionKind::Collected);
        auto *view = test::child<CollectionsView>(&main, "collectionsView");
        // With no chapter chosen and 整个收藏 unchecked, the export refuses and says so.
        view->exportPdf();
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("请先在左侧选择一个章节，或勾选“整个收藏”。"));

        QVERIFY(clickChapter(main, "单选章"));
        const QString chapterFile = folder_->path("chapter.pdf");
        // The queued path answers the next save dialog, and the success message repeats it.
        DialogAutomation::queueFile(chapterFile);
        view->exportPdf();
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("已导出到 ") + chapterFile);
        const QString chapterText = test::pdfText(chapterFile);
        for (const char *expected : {"我的收藏", "单选章", "急性心肌梗死的首选检查", "心电图", "正确答案：A", "解析101",
                                     "我的笔记：记住<b>心电图</b>", "作答记录：答过2次，答对1次，最近一次答对"})
            QVERIFY2(chapterText.contains(QString::fromUtf8(expected)), expected);
        // Only the chosen chapter is exported, so the multiple-choice chapter's question stays
        // out.
        QVERIFY(!chapterText.contains(QStringLiteral("心衰的表现有")));
        // The page's answer button text must not appear in the printout.
        QVERIFY(!chapterText.contains(QStringLiteral("显示答案")));

        test::child<QCheckBox>(&main, "wholeCollectionBox")->setChecked(true);
        const QString wholeFile = folder_->path("whole.pdf");
        DialogAutomation::queueFile(wholeFile);
        view->exportPdf();
        const QString wholeText = test::pdfText(wholeFile);
        QVERIFY(wholeText.contains(QStringLiteral("急性心肌梗死的首选检查")));
        QVERIFY(wholeText.contains(QStringLiteral("心衰的表现有")));
        // Both right options of question 201 are joined in one answer line.
        QVERIFY(wholeText.contains(QStringLiteral("正确答案：AB")));

        // A path in a folder that does not exist must give the failure message rather than a
        // silent success.
        DialogAutomation::queueFile(QStringLiteral("/nonexistent/folder/x.pdf"));
        view->exportPdf();
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("导出失败：无法写入 /nonexistent/folder/x.pdf"));

        // Printing is checked by sending the printer's output to a PDF file.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_->path("printed.pdf"));
        QVERIFY(printPrintout(buildPrintout(*dm_, CollectionKind::Collected, QStringLiteral("我的收藏"),
                                            {ChapterRow{10, QStringLiteral("单选章"), QuestionKind::SingleChoice, 2}}),
                              &printer));
        // A file above 1000 bytes is taken as evidence that pages were laid out.
        QVERIFY(QFileInfo(folder_->path("printed.pdf")).size() > 1000);
    }

    void chapterPages_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QStringList>("buttons");  // the collect buttons on the page
        QTest::newRow("single choice") << "单选章" << QStringList{"101"};
        QTest::newRow("multiple choice") << "多选章" << QStringList{"201"};
        QTest::newRow("case analysis: the collected sub-question below its stem") << "病例章" << QStringList{"302"};
        QTest::newRow("exercise: a single question and a case group") << "练习章" << QStringList{"401", "404"};
        // Chapters of these kinds load no page, so the 单选章 page shown before stays, and its button
        // 101 is still found.
        QTest::newRow("subjective: no page, the last one stays") << "主观章" << QStringList{"101"};
        QTest::newRow("B-type: no page, the last one stays") << "B型章" << QStringList{"101"};
    }

    // The collected questions of a chapter, after the page of another one.
    void chapterPages()
    {
        QFETCH(QString, chapter);
        QFETCH(QStringList, buttons);
        addToCollection(CollectionKind::Collected, 101, QuestionKind::SingleChoice, 10);
        addToCollection(CollectionKind::Collected, 201, QuestionKind::MultipleChoice, 20);
        addToCollection(CollectionKind::Collected, 302, QuestionKind::CaseAnalysis, 30);
        // Exercise chapter 40 gets both a single question (401) and a case stem (403); the page is
        // expected to show 404, the stem's sub-question, rather than 403.
        addToCollection(CollectionKind::Collected, 401, QuestionKind::MixedExercise, 40);
        addToCollection(CollectionKind::Collected, 403, QuestionKind::MixedExercise, 40);
        addToCollection(CollectionKind::Collected, 602, QuestionKind::Subjective, 60);
        addToCollection(CollectionKind::Collected, 802, QuestionKind::BType, 80);
        MainWindow main(*dm_);
        main.show();
        main.openCollections(CollectionKind::Collected);
        QVERIFY(test::child<DataTree>(&main, "collectionsTree")->isEnabled());
        // Loading 单选章 first makes the kinds without a page observable, because the earlier page
        // must remain.
        QVERIFY(clickChapter(main, "单选章"));
        QVERIFY(clickChapter(main, chapter));
        QStringList shown;
        // The ids are checked in a fixed order, so the shown list must equal the expected one
        // exactly, order included.
        for (const QString id : {"101", "201", "302", "303", "401", "404", "602", "802"})
            if (!attribute(main, "scbt_" + id).isEmpty())
                shown << id;
        QCOMPARE(shown, buttons);
        // No chapter kind may pop up a message while its page loads.
        QVERIFY(DialogAutomation::shown().isEmpty());
    }

    // Without a mouse: Tab goes from the tree into the page and on out of it
    // to the printout bar below it and the title bar, Shift+Tab back; in the page the letters choose and
    // Shift+C uncollects through the page's link, as a click does.
    void collectionPageByKeyboard()
    {
        addToCollection(CollectionKind::Collected, 101, QuestionKind::SingleChoice, 10);
        MainWindow main(*dm_);
        main.show();
        main.activateWindow();
        // Key presses reach widgets only when the window is active, so the test waits for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.openCollections(CollectionKind::Collected);
        QVERIFY(clickChapter(main, "单选章"));
        auto *page = test::child<WebBrowser>(&main, "collectionPage");
        // True when the focused widget sits inside the page's browser widget, whatever widget the
        // web engine focuses internally.
        const auto inPage = [page] {
            QWidget *focus = QApplication::focusWidget();
            return focus && page->isAncestorOf(focus);
        };
        test::child<DataTree>(&main, "collectionsTree")->setFocus();
        QTest::keyClick(main.windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(inPage());
        // Option A of question 101 is the right one in the fixture, so the page marks result_101
        // as right.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTRY_COMPARE(attribute(main, "result_101"), QStringLiteral("right"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ShiftModifier);
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"取消收藏成功！"});
        // Only one collect row existed, so uncollecting by key leaves none.
        QCOMPARE(count("select count(*) from tbl_collect"), 0);

        // Each Tab waits until the page has moved its focus, or let it go.
        const auto activeElement = [page] {
            // elementAttributeSync reads attributes by element id, so the active element's id, or
            // its tag name when it has no id, is copied onto the root element, whose id becomes
            // page.
            page->runScript("document.documentElement.id='page';document.documentElement.setAttribute('active',"
                            "document.activeElement.id||document.activeElement.tagName)");
            return page->elementAttributeSync("page", "active");
        };
        // The cap of 50 Tabs turns a page that never lets focus out into a failure instead of an
        // endless loop.
        for (int i = 0; i < 50 && inPage(); ++i) {
            const QString before = activeElement();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Waits until focus has either left the page or moved to another element, so the next
            // Tab isn't sent while the page is still handling the last one.
            QTRY_VERIFY(!inPage() || activeElement() != before);
        }
        // The first widget outside the page is the 整个收藏 box of the printout bar.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("wholeCollectionBox"));
        QCOMPARE(focusWalk(main, 3), (QStringList{"exportPdfButton", "printButton", "minimizeButton"}));
        for (int i = 0; i < 4; ++i)  // 打印, 导出PDF, 整个收藏, the page
            QTest::keyClick(main.windowHandle(), Qt::Key_Backtab);
        QTRY_VERIFY(inPage());
    }

    // Uncollecting from the view removes the chapter chain up to the first
    // level that still holds collected questions; the tree stays as it was.
    void uncollectWalksTheChainUpToContent()
    {
        // Chapters 10 and 11 share the chain 1, 2; chapter 50 is in the other subject's chain 5,
        // 6.
        addToCollection(CollectionKind::Collected, 101, QuestionKind::SingleChoice, 10);
        addToCollection(CollectionKind::Collected, 111, QuestionKind::SingleChoice, 11);
        addToCollection(CollectionKind::Collected, 501, QuestionKind::SingleChoice, 50);
        MainWindow main(*dm_);
        main.show();
        main.openCollections(CollectionKind::Collected);
        QVERIFY(clickChapter(main, "单选章"));
        QCOMPARE(attribute(main, "scbt_101"), QStringLiteral("取消收藏"));
        // Uncollecting 101 empties chapter 10, but its parent 2 still holds chapter 11, so only
        // node 10 leaves the tree rows.
        click(main, "scbt_101");
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"取消收藏成功！"});
        QTRY_COMPARE(attribute(main, "scbt_101"), QStringLiteral("收藏本题"));
        QCOMPARE(treeRows(CollectionKind::Collected), (QStringList{"1", "2", "5", "6", "11", "50"}));
        // The tree widget is not re-read after uncollecting, so 单选章 stays in it.
        QCOMPARE(test::child<DataTree>(&main, "collectionsTree")
                     ->findItems("单选章", Qt::MatchExactly | Qt::MatchRecursive)
                     .size(),
                 1);

        QVERIFY(clickChapter(main, "单选章二"));
        click(main, "scbt_111");
        // Waits for the second success message before checking the database.
        QTRY_COMPARE(DialogAutomation::shown().size(), 2);
        // Chapter 11 was the last content under 2 and 1, so the whole chain 11, 2, 1 is removed
        // and only the other subject's 5, 6, 50 remain.
        QCOMPARE(treeRows(CollectionKind::Collected), (QStringList{"5", "6", "50"}));
        // Only 501's collect row is left.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1"), 1);
    }

    // In the notes view the collect button collects; the chapter is already
    // in the collected tree, so only the question's row is added.
    void collectInAChapterAlreadyCollected()
    {
        addToCollection(CollectionKind::Collected, 101, QuestionKind::SingleChoice, 10);
        // The note is on another question of the same chapter 10 that 101 is collected in.
        addToCollection(CollectionKind::Notes, 102, QuestionKind::SingleChoice, 10);
        MainWindow main(*dm_);
        main.show();
        main.openNotes();
        QVERIFY(clickChapter(main, "单选章"));
        click(main, "scbt_102");
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"收藏成功"});
        QTRY_COMPARE(attribute(main, "scbt_102"), QStringLiteral("取消收藏"));
        // The new row carries the question's kind and chapter.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1 and LEVEL_ID=102 and LEVEL_TYPE=1 "
                       "and TREE_ID=10"),
                 1);
        // No chain node is added twice: the collected tree still holds 1, 2 and 10 once each.
        QCOMPARE(treeRows(CollectionKind::Collected), (QStringList{"1", "2", "10"}));
        QCOMPARE(test::child<DataTree>(&main, "collectionsTree")->topLevelItemCount(),
                 1);  // the notes tree is not re-read
    }

    // Links that are no commands of the page's questions: a web link opens in
    // the desktop's browser, a command for a question of another chapter and
    // a malformed one do nothing; the page stays.
    void otherLinksLeaveTheCollections()
    {
        // Question 102's text holds the guide link that the test clicks.
        addToCollection(CollectionKind::Notes, 102, QuestionKind::SingleChoice, 10);
        addToCollection(CollectionKind::Collected, 501, QuestionKind::SingleChoice, 50);
        MainWindow main(*dm_);
        main.show();
        main.openNotes();
        QVERIFY(clickChapter(main, "单选章"));
        click(main, "guide");
        QTRY_COMPARE(browser_->opened, QStringList{"https://example.test/guide?id=1"});
        // Three command-like links: one naming question 501, which is not on this page, one with
        // trailing characters and one without an id; none may act.
        for (const char *link : {"http://ctfk501", "http://ctfk102x/", "http://ctfk/"})
            test::child<WebBrowser>(&main, "collectionPage")
                ->runScript(QStringLiteral("window.location.href='%1';").arg(QLatin1String(link)));
        // Nothing is expected to happen, so there is no condition to poll; the test waits a fixed
        // time instead.
        QTest::qWait(300);
        // 501's collect row is untouched.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1"), 1);
        QCOMPARE(DialogAutomation::shown(), QStringList());
        // The guide element is still there, so the page did not navigate away.
        QCOMPARE(attribute(main, "guide", "id"), QStringLiteral("guide"));  // still the page
    }

    // End to end: a search from the window, its hit chapters in the tree, the
    // search page of a case, and its buttons.
    void searchThenUncollectAndNote()
    {
        addToCollection(CollectionKind::Collected, 302, QuestionKind::CaseAnalysis, 30);
        MainWindow main(*dm_);
        main.show();
        bool searched = false;
        // Armed before searchQuestions, which opens the search window modally and returns only
        // after it closes.
        whenModal<SearchWindow>(searched, [](SearchWindow *w) {
            test::child<QCheckBox>(w, "singleChoiceBox")->setChecked(true);
            test::child<QCheckBox>(w, "caseAnalysisBox")->setChecked(true);
            test::child<QLineEdit>(w, "phraseEdit")->setText(QStringLiteral("心肌梗死"));
            test::child<QPushButton>(w, "searchButton")->click();
        });
        main.searchQuestions();
        // The flag proves the search window really ran the scripted search.
        QVERIFY(searched);
        QCOMPARE(main.currentView(), MainView::SearchResults);
        QVERIFY(test::child<DataTree>(&main, "collectionsTree")->isEnabled());
        QCOMPARE(test::child<DataTree>(&main, "collectionsTree")->topLevelItemCount(), 1);
        // The single subject row's first child holds the two chapters with hits.
        QCOMPARE(test::child<DataTree>(&main, "collectionsTree")->topLevelItem(0)->child(0)->childCount(),
                 2);  // 单选章, 病例章

        QVERIFY(clickChapter(main, "病例章"));
        // On the search page each question's button shows whether that question is collected: 302
        // is, 303 is not.
        QCOMPARE(attribute(main, "scbt_302"), QStringLiteral("取消收藏"));
        QCOMPARE(attribute(main, "scbt_303"), QStringLiteral("收藏本题"));
        click(main, "scbt_302");
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{"取消收藏成功！"});
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=1"), 0);
        // Uncollecting leaves the search's own two rows untouched.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=4"), 2);

        bool noted = false;
        // The notes window opened by the notes_303 link must receive question 303 as a
        // case-analysis question; store() then writes the typed note.
        whenModal<NotesWindow>(noted, [](NotesWindow *notes) {
            QCOMPARE(notes->question.levelId, 303);
            QCOMPARE(notes->question.kind, QuestionKind::CaseAnalysis);
            test::child<QPlainTextEdit>(notes, "textEdit")->setPlainText(QStringLiteral("溶栓时间窗"));
            notes->store();
        });
        click(main, "notes_303");
        QTRY_VERIFY(noted);
        // The link's caption changes once the question has a note.
        QTRY_COMPARE(attribute(main, "notes_303"), QStringLiteral("查看笔记"));
        // The stored note row carries question 303 and chapter 30.
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=2 and LEVEL_ID=303 and TREE_ID=30"), 1);

        bool reported = false;
        // The feedback window opened by errorProblem_303 must receive both the question's level id
        // and its chapter's tree id.
        whenModal<FeedbackWindow>(reported, [](FeedbackWindow *feedback) {
            QCOMPARE(feedback->question.levelId, 303);
            QCOMPARE(feedback->question.treeId, 30);
        });
        click(main, "errorProblem_303");
        QTRY_VERIFY(reported);
    }
};

// TestCollections is declared in this .cpp file, so the moc include after this line is needed for
// its Q_OBJECT code.
LC_WEB_TEST_MAIN(TestCollections)
#include "test_collections.moc"
