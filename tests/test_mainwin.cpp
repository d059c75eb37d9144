// The main window: countdown, question count, panels, frame rules and the
// suppression of right clicks.
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "backup/DataFileWindows.h"
#include "base/ProgramFolder.h"
#include "browser/LoadPage.h"
#include "browser/WebBrowser.h"
#include "mainwin/BankSummary.h"
#include "mainwin/ChapterList.h"
#include "mainwin/DataTree.h"
#include "mainwin/MainWindow.h"
#include "practice/PracticeWindow.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "shell/Dialogs.h"
#include "shell/MessageBox.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "shell/ScreenPicture.h"
#include "store/DataModule.h"
#include "study/ExamDate.h"
#include "study/ExamDateWindow.h"
#include <QAccessible>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QVariantAnimation>
#include <QtTest>
#include <memory>
#include <xcb/xcb.h>

using namespace lc;

namespace {

// The clickable controls under `window` as an assistive tool finds them by
// walking the accessibility tree: their interfaces by name ("" for a
// control without one).
QMultiMap<QString, QAccessibleInterface *> clickableControls(QWidget *window)
{
    // Only these four roles count as clickable, so labels, text boxes and other roles are skipped
    // however they are named.
    static const QList<QAccessible::Role> clickable{QAccessible::Button, QAccessible::CheckBox,
                                                    QAccessible::RadioButton, QAccessible::Link};
    // A multimap keeps every control even when two share a name, so each expected name and the
    // empty name can be looked up with contains().
    QMultiMap<QString, QAccessibleInterface *> found;
    // A std::function rather than a plain lambda so that the walk can call itself; it goes depth
    // first and records a node before walking its children, so a clickable parent and its
    // clickable children are all listed.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (clickable.contains(node->role()))
            found.insert(node->text(QAccessible::Name), node);
        // Children are asked for by index on each node, so the whole accessibility tree below the
        // window is visited, not only its direct children.
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    // The walk starts at the window's own interface.
    walk(QAccessible::queryAccessibleInterface(window));
    return found;
}

// The names of the widgets that hold the focus in `window` after each of
// `count` presses of `key`, sent to the window as the keyboard does.
QStringList focusWalk(QWidget *window, Qt::Key key, int count)
{
    // One name per press, in order, so a test can compare the whole route the focus takes against
    // a fixed list.
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The key goes to the QWindow rather than to a widget, so Qt delivers it to whichever
        // widget holds the focus, as real typing would.
        QTest::keyClick(window->windowHandle(), key);
        // An empty string stands for a press that left no widget with the focus, which then shows
        // up as a gap in the compared list.
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
}

// Asks for `window` to close as a window manager does for Alt+F4.
void closeAsTheWindowManagerDoes(QWidget *window)
{
    // The X11 native interface is only there when the program runs on an X display; without it the
    // QVERIFY records a failure and this helper returns without sending anything.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    // Requests go straight over the program's own connection to the X server, next to Qt's own
    // traffic.
    xcb_connection_t *connection = x11->connection();
    // Interns an atom by name; the second argument 0 asks the server to create the atom if it does
    // not exist yet, and the reply xcb allocates is freed after its atom is copied out.
    const auto atom = [connection](const QByteArray &name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        const xcb_atom_t found = reply->atom;
        free(reply);
        return found;
    };
    // Zero-initialised so that the fields not set below, such as the sequence number, go out as
    // zero.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the receiver read the data as 32-bit values, which the two slots below rely
    // on.
    event.format = 32;
    // Aimed at the window's native handle, the window a window manager would address.
    event.window = xcb_window_t(window->winId());
    // A WM_PROTOCOLS client message whose first data slot names WM_DELETE_WINDOW is the standard
    // request a window manager sends to ask a client to close a window; Qt turns it into a close
    // event.
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    // The second slot carries the timestamp, here the current time.
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With no propagation and an empty event mask, X delivers the event to the client that created
    // the window, that is, to this program.
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    // xcb buffers requests; the flush sends the event now rather than whenever the buffer next
    // goes out.
    xcb_flush(connection);
}

}  // namespace

// Each test gets a fresh program folder and DataModule from init, builds its windows on the stack
// or in smart pointers, and cleanup drops the database before the folder that holds it.
class TestMainWin : public QObject {
    Q_OBJECT

    // A bank whose chapters exercise the counting rules.
    static void fillCountFixture(DataModule &dm)
    {
        // The shared scratch query of the DataModule carries out the inserts.
        Query &q = dm.scratch;
        // Subject 1 is the root (parent -1), set 2 sits under it, and chapters 10 to 13 hang under
        // set 2; LEVEL_TYPE 1, 2, 6 and 5 match the kinds the count test passes for them: single
        // choice, multiple choice, subjective and none. Chapter 11 gets no rows, so it counts 0.
        q.exec(QStringLiteral("insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, TREE_TITLE, LEVEL_TYPE, "
                              "ORDERNUMBER) values (1,-1,'科',0,1),(2,1,'集',0,2),(10,2,'单选',1,3),(11,2,'空',2,4),"
                              "(12,2,'主观',6,5),(13,2,'其他',5,6)"));
        // Numbered 1 to 30 with gaps: the count is the highest number.
        q.exec(QStringLiteral("insert into ICOM_RADIO_LEVEL_TABLE (TREE_ID, LEVEL_CODE) values (10,1),(10,7),(10,30)"));
        // Subjective: only sub-questions count.
        q.exec(QStringLiteral("insert into ICOM_MAIN_LEVEL_TABLE (TREE_ID, UPPER_LEVEL_ID, LEVEL_CODE) "
                              "values (12,-1,9),(12,1,1),(12,1,2)"));
        // Fills the bank_count table that totalQuestionCount and the drop test below read back.
        storeBankCounts(dm.connection);  // as the database builder does
    }

    // Each test runs in a program folder of its own whose database holds the
    // configuration of the delivered bank and no questions, opened by dm_.
    std::unique_ptr<test::TestFolder> folder_;
    // Replaced whole by useBanks; it must go before folder_, since its database lives in that
    // folder.
    std::unique_ptr<DataModule> dm_;

    // Replaces the database with one built from the given question banks.
    void useBanks(const QList<QJsonObject> &banks)
    {
        // The old DataModule is destroyed before a new database is built in the same folder.
        dm_.reset();
        dm_ = test::openBuiltDatabase(*folder_, banks);
    }

    // A bank of two question sets, 集一 with 章一 and 集二 with 章二, one question each.
    static QJsonObject twoQuestionSets()
    {
        // Raw-string JSON bank: subject 1, two sets with one single-choice chapter each (kind 1),
        // each chapter one two-option question answered A; the question-bank and keyboard tests
        // count on exactly one chapter per set.
        return QJsonDocument::fromJson(R"({"title":"科","subject":1,"sets":[
            {"title":"集一","chapters":[{"title":"章一","kind":1,"questions":[
                {"stem":"题","options":["甲","乙"],"answer":"A"}]}]},
            {"title":"集二","chapters":[{"title":"章二","kind":1,"questions":[
                {"stem":"题","options":["甲","乙"],"answer":"A"}]}]}]})")
            .object();
    }

private slots:
    // Every test starts from an empty bank list, so the database holds only the configuration.
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        useBanks({});
    }

    // The database is reset before the folder so nothing still has the folder's files open when it
    // goes.
    void cleanup()
    {
        dm_.reset();
        folder_.reset();
    }

    // With now fixed mid-morning, the rows show the count is by calendar day: tomorrow at midnight
    // is only 13.5 hours off yet counts 1, and a time later on the same day still counts 0.
    void countdown_data()
    {
        QTest::addColumn<QDateTime>("exam");
        QTest::addColumn<qint64>("days");
        const auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
        QTest::newRow("today") << day(2026, 12, 13) << qint64(0);
        QTest::newRow("tomorrow") << day(2026, 12, 14) << qint64(1);
        QTest::newRow("yesterday") << day(2026, 12, 12) << qint64(-1);
        // Across the year's end: the 18 days left in December plus 22 days gives 40.
        QTest::newRow("across the year") << day(2027, 1, 22) << qint64(40);
        QTest::newRow("later today, with a time") << QDateTime(QDate(2026, 12, 13), QTime(23, 0)) << qint64(0);
    }

    // The moment "now" is fixed inside the test, so the result never depends on the clock of the
    // machine running it.
    void countdown()
    {
        QFETCH(QDateTime, exam);
        QFETCH(qint64, days);
        const QDateTime now(QDate(2026, 12, 13), QTime(10, 30));
        QCOMPARE(countdownDays(exam, now), days);
    }

    // Chapter 10 counts 30 from its highest number though only three rows exist; the subjective
    // chapter 12 counts its two sub-questions (UPPER_LEVEL_ID 1) and not the top-level row
    // numbered 9.
    void questionCountFollowsTheChapterRules()
    {
        DataModule &dm = *dm_;
        fillCountFixture(dm);
        Query counts(dm.connection);
        QCOMPARE(chapterQuestionCount(counts, QuestionKind::SingleChoice, 10), 30);
        QCOMPARE(chapterQuestionCount(counts, QuestionKind::MultipleChoice, 11), 0);
        QCOMPARE(chapterQuestionCount(counts, QuestionKind::Subjective, 12), 2);
        QCOMPARE(chapterQuestionCount(counts, std::nullopt, 13), 0);
        // The total is 30 + 0 + 2 + 0 = 32, added over the four chapters.
        QCOMPARE(totalQuestionCount(dm), 32);
        // A database from before the counts were kept gains them.
        dm.connection.execute(QStringLiteral("drop table bank_count"));
        QCOMPARE(totalQuestionCount(dm), 32);
        QCOMPARE(dm.scratch.open(QStringLiteral("select QUESTIONS from bank_count")).asInt(0), 32);
    }

    void firstShowFillsTitleCountdownAndCount()
    {
        DataModule &dm = *dm_;
        fillCountFixture(dm);
        // The stored exam date is ten days and one minute after the current time, so the countdown
        // label reads 10.
        dm.scratch.exec(QStringLiteral("insert into TBL_SETDATE (id, KAOSDATE) values (1, ?)"),
                        {QDateTime::currentDateTime().addDays(10).addSecs(60)});
        MainWindow main(*dm_);
        main.show();
        // The title comes from the configuration of the delivered bank that every test database
        // holds.
        QCOMPARE(test::child<QLabel>(&main, "subjectLabel")->text(), QStringLiteral("内科学（副高级/正高级）"));
        QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), QStringLiteral("10"));
        // 32 is the total the count fixture yields.
        QCOMPARE(test::child<QLabel>(&main, "questionCountPanel")->text(), QStringLiteral("正式版试题量：32"));
        QCOMPARE(main.currentView(), MainView::Home);
        QVERIFY(test::child<QWidget>(&main, "homePanel")->isVisible());
    }

    // A stored exam date that cannot be read is reported once; the rest of
    // the first show still happens.
    void unreadableExamDateLeavesTheRestOfTheHomePage()
    {
        // A date column holding the text abc makes the date unreadable.
        DataModule &dm = *dm_;
        fillCountFixture(dm);
        dm.scratch.exec(QStringLiteral("insert into TBL_SETDATE (id, KAOSDATE) values (1, 'abc')"));
        DialogAutomation::start();
        // The guard stops the automation even when a failing QCOMPARE leaves the test early, so
        // later tests start without it.
        auto stop = qScopeGuard([] { DialogAutomation::stop(); });
        MainWindow main(*dm_);
        main.show();
        // Exactly one message, and it names the stored value.
        QCOMPARE(DialogAutomation::shown().size(), 1);
        QVERIFY(DialogAutomation::shown().first().contains(QStringLiteral("abc")));
        QCOMPARE(test::child<QLabel>(&main, "questionCountPanel")->text(), QStringLiteral("正式版试题量：32"));
        QCOMPARE(main.currentView(), MainView::Home);
        // The update-check timer running shows that the first show went on past the date error to
        // its end.
        QVERIFY(test::child<QTimer>(&main, "updateCheckTimer")->isActive());
    }

    // The exit question in the program's own box, answered with Enter as a
    // user does, after its fade-in has ended: the main window ends its run.
    void exitQuestionAnsweredAfterTheFadeIn()
    {
        folder_->linkImages();
        MainWindow main(*dm_);
        main.show();
        // Queued before askToClose, which keeps the box open until it is answered, so this lambda
        // runs inside the box's own event loop.
        QTimer::singleShot(0, [] {
            MessageBox *box = nullptr;
            QTRY_VERIFY((box = test::windowOfType<MessageBox>()) && box->isActiveWindow());
            const QPointer<QVariantAnimation> fade = box->findChild<QVariantAnimation *>();
            // Waits until the fade-in has stopped, or until its animation object has been deleted,
            // which the QPointer turns into null.
            QTRY_VERIFY(!fade || fade->state() == QAbstractAnimation::Stopped);
            // Without the animation, QDialog::done is called past the box's own done, ending its
            // event loop so that the test fails on the next line rather than hanging.
            if (!fade)  // gone with the fade-in: the box would use it when closing
                box->QDialog::done(MessageBox::CancelResult);
            QVERIFY(fade);
            // Enter goes to the box's window as a key from the keyboard would.
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        main.askToClose();
        QVERIFY(!main.isVisible());
        // No MessageBox window is left once the question is answered.
        QTRY_VERIFY(test::windowsOfType<MessageBox>().isEmpty());
    }

    void noExamDateShowsZero()
    {
        // No row in TBL_SETDATE, so the countdown label reads 0.
        MainWindow main(*dm_);
        main.show();
        QCOMPARE(test::child<QLabel>(&main, "countdownLabel")->text(), QStringLiteral("0"));
    }

    void panelsAndTheMaximiseRule()
    {
        folder_->linkImages();
        MainWindow main(*dm_);
        main.show();
        DialogAutomation::start();
        main.toggleMaximized();
        // The home page refuses to maximise with a message and the window keeps its normal size.
        QCOMPARE(DialogAutomation::shown(), QStringList{"首页不允许最大化！"});
        QVERIFY(!main.isMaximized());

        // The outline keeps the home page's rule, so maximising there gives a second message and
        // nothing else.
        main.openOutline();  // the outline keeps the home code
        QVERIFY(test::child<QWidget>(&main, "outlineView")->isVisible()
                && !test::child<QWidget>(&main, "homePanel")->isVisible());
        main.toggleMaximized();
        QCOMPARE(DialogAutomation::shown().size(), 2);

        // The question bank allows maximising: the count of messages stays at 2, and the maximise
        // button changes to a picture with a different cache key.
        main.openQuestionBank();
        QCOMPARE(main.currentView(), MainView::QuestionBank);
        QVERIFY(test::child<QWidget>(&main, "questionBankView")->isVisible()
                && !test::child<QWidget>(&main, "outlineView")->isVisible());
        const QPixmap normalPicture = test::child<PictureButton>(&main, "maximizeButton")->pixmap();
        main.toggleMaximized();
        QTRY_VERIFY(main.isMaximized());
        QCOMPARE(DialogAutomation::shown().size(), 2);
        QVERIFY(test::child<PictureButton>(&main, "maximizeButton")->pixmap().cacheKey() != normalPicture.cacheKey());
        // The chapter grid's columns fill the maximised width.
        const auto *grid = test::child<QueryGrid>(&main, "chapterGrid");
        // Once maximised, the header's total length matches the viewport width, so the columns
        // fill the width.
        QTRY_COMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());

        // showHome restores the normal size first, since the home page may not be maximised.
        main.showHome();  // restores the normal size first
        QTRY_VERIFY(!main.isMaximized());
        QCOMPARE(main.currentView(), MainView::Home);
        QVERIFY(test::child<QWidget>(&main, "homePanel")->isVisible());
        DialogAutomation::stop();
    }

    // The frameless main and practice windows keep their size, fitted into
    // the screen's available area, unless maximised; the suite also runs on a
    // screen of 1024 x 768, which both windows overflow.
    void framesKeepTheirSizeWithinTheScreen_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QSize>("design");
        // 1033 x 706 overflows a screen 1024 wide: boundedTo takes the smaller of each side,
        // giving 1024 x 706 when the available area is at least 706 high.
        QTest::newRow("main window") << false << QSize(1033, 706);
        QTest::newRow("practice window") << true << QSize(1050, 712);
    }

    void framesKeepTheirSizeWithinTheScreen()
    {
        QFETCH(bool, practice);
        QFETCH(QSize, design);
        folder_->linkImages();
        DialogAutomation::start();
        MainWindow main(*dm_);
        // Holds the practice window only for the practice row; the main window is made in either
        // row.
        std::unique_ptr<PracticeWindow> problem;
        QWidget *window = &main;
        std::function<void()> maximize = [&main] { main.toggleMaximized(); };
        if (practice) {
            problem = std::make_unique<PracticeWindow>(*dm_, ChapterRow{1, QStringLiteral("章"), {}, 0}, QString());
            // The window must not delete itself on closing while the unique_ptr owns it.
            problem->setAttribute(Qt::WA_DeleteOnClose, false);
            window = problem.get();
            maximize = [&problem] { problem->toggleMaximized(); };
        } else {
            main.show();
            // On the home page maximising is refused, so the question bank is opened for the
            // maximise steps below.
            main.openQuestionBank();  // the home page keeps its size
        }
        window->show();
        const QRect area = window->screen()->availableGeometry();
        // The size the window must keep: its design size cut to the screen's available area.
        const QSize fixed = design.boundedTo(area.size());
        // Size, minimum and maximum all equal to the fixed size means the window cannot be
        // resized.
        auto keepsItsSize = [&] {
            QCOMPARE(window->size(), fixed);
            QCOMPARE(window->minimumSize(), fixed);
            QCOMPARE(window->maximumSize(), fixed);
        };
        keepsItsSize();
        // The whole frame must lie inside the available area, not only its size fit.
        QVERIFY(area.contains(window->geometry()));
        maximize();
        QTRY_VERIFY(window->isMaximized());
        // While maximised the maximum size is lifted to QWIDGETSIZE_MAX so the window can grow to
        // fill the screen.
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        maximize();
        QTRY_VERIFY(!window->isMaximized());
        // After restoring, the window is fixed at the same size again.
        keepsItsSize();
        DialogAutomation::stop();
    }

    // Minimising hides every window; whichever of them the user brings back,
    // the others come back with it.
    void minimisedWindowsComeBackTogether_data()
    {
        // An index into windows below: 0 is the main window, 2 the second practice window.
        QTest::addColumn<int>("restored");  // 0 the main window, else a practice window
        QTest::newRow("main window") << 0;
        QTest::newRow("practice window") << 2;
    }

    void minimisedWindowsComeBackTogether()
    {
        QFETCH(int, restored);
        MainWindow main(*dm_);
        main.show();
        std::vector<std::unique_ptr<PracticeWindow>> practice;
        QList<QWidget *> windows{&main};
        for (int i = 0; i < 2; ++i) {
            practice.push_back(
                std::make_unique<PracticeWindow>(*dm_, ChapterRow{i, QStringLiteral("章"), {}, 0}, QString()));
            // Deleting on close is off, so the vectors' unique_ptrs stay the owners.
            practice.back()->setAttribute(Qt::WA_DeleteOnClose, false);
            practice.back()->show();
            windows << practice.back().get();
        }
        // Minimising the main window alone has to minimise all three windows.
        main.minimize();
        for (QWidget *w : windows)
            QTRY_VERIFY(w->isMinimized());
        // showNormal on one window is what the task bar does; each of the three must then be
        // restored and visible.
        windows[restored]->showNormal();  // as the task bar does
        for (QWidget *w : windows)
            QTRY_VERIFY(!w->isMinimized() && w->isVisible());
    }

    // Every control a user clicks carries a name; the picture buttons and
    // links carry the word on their picture.
    void clickableControlsCarryNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names");
        // The three title-bar buttons appear on both the main and the practice window.
        const QStringList titleBar{"最小化", "最大化", "关闭"};
        QTest::newRow("main") << "main"
                              << QStringList{"首页",
                                             "考试题库",
                                             "考试大纲",
                                             "我的收藏",
                                             "模拟考试",
                                             "试题搜索",
                                             "错题集",
                                             "软件升级",
                                             "进入题库练习",
                                             "在线题库",
                                             "官方网站",
                                             "学习笔记",
                                             "数据备份",
                                             "数据恢复",
                                             "访问官网",
                                             "在线客服",
                                             "在这里设置[考试]天数"}
                                     + titleBar;
        QTest::newRow("practice") << "practice" << titleBar;
        QTest::newRow("notes") << "notes" << QStringList{"确定", "取消"};
        QTest::newRow("feedback") << "feedback" << QStringList{"确定", "取消", "试题图片不显示", "试题与其他试题重复"};
        QTest::newRow("backup") << "backup" << QStringList{"浏览", "确定", "取消"};
        QTest::newRow("restore") << "restore" << QStringList{"浏览", "确定", "取消"};
        QTest::newRow("exam date") << "date" << QStringList{"确定", "取消"};
        QTest::newRow("message box") << "box" << QStringList{"是", "否", "取消", "关闭"};
    }

    void clickableControlsCarryNames()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, names);
        folder_->linkImages();
        // One question reference is shared by the notes and feedback windows.
        const QuestionRef question{1, QuestionKind::SingleChoice, 1};
        std::unique_ptr<QWidget> w;
        // The row's tag picks the window; any other tag gets a message box with yes, no and
        // cancel.
        if (window == "main")
            w = std::make_unique<MainWindow>(*dm_);
        else if (window == "practice")
            w = std::make_unique<PracticeWindow>(*dm_, ChapterRow{1, QStringLiteral("章"), {}, 0}, QString());
        else if (window == "notes")
            w = std::make_unique<NotesWindow>(*dm_, question);
        else if (window == "feedback")
            w = std::make_unique<FeedbackWindow>(*dm_, question);
        else if (window == "backup")
            w = std::make_unique<BackupWindow>(*dm_);
        else if (window == "restore")
            w = std::make_unique<RestoreWindow>(*dm_);
        else if (window == "date")
            w = std::make_unique<ExamDateWindow>(*dm_);
        else
            w = std::make_unique<MessageBox>(MessageBox::YesNoCancel, QStringLiteral("文本"));
        // Closing must not delete the window out from under the unique_ptr.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        const QMultiMap<QString, QAccessibleInterface *> controls = clickableControls(w.get());
        // An empty key means some clickable control was found without a name.
        QVERIFY2(!controls.contains(QString()), "a clickable control without a name");
        // Each expected name must be found; the failure message names the missing one.
        for (const QString &name : names)
            QVERIFY2(controls.contains(name), qPrintable(name));
    }

    // A picture button pressed through the accessibility interface acts as
    // a click does.
    void pictureButtonPressedByAnAssistiveTool()
    {
        MainWindow main(*dm_);
        main.show();
        // value() gives one interface for the name, or null when no control has it; the next line
        // checks both that it exists and that it has actions.
        QAccessibleInterface *questionBank = clickableControls(&main).value(QStringLiteral("考试题库"));
        QVERIFY(questionBank && questionBank->actionInterface());
        QCOMPARE(questionBank->role(), QAccessible::Button);
        QVERIFY(questionBank->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the action interface has to switch the view as a mouse click does.
        questionBank->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(main.currentView(), MainView::QuestionBank);
        QVERIFY(test::child<QWidget>(&main, "questionBankView")->isVisible());
    }

    void missingSwapPictureIsReportedAndKeepsThePicture()
    {
        // This test links no pictures into its folder, so the hover picture the button looks for
        // is missing.
        MainWindow main(*dm_);
        main.show();
        DialogAutomation::start();
        const QPixmap before = test::child<PictureButton>(&main, "questionBankButton")->pixmap();
        // Emitting entered() stands for the pointer arriving on the button.
        emit test::child<PictureButton>(&main, "questionBankButton")->entered();
        // One message, naming the missing hover picture.
        QCOMPARE(DialogAutomation::shown().size(), 1);
        QVERIFY(DialogAutomation::shown().first().contains(QStringLiteral("ToolQuestionBank_2.jpg")));
        // The same cache key means the button kept the very pixmap it showed before.
        QCOMPARE(test::child<PictureButton>(&main, "questionBankButton")->pixmap().cacheKey(), before.cacheKey());
        DialogAutomation::stop();
    }

    void chapterListOrderCountsAndRollback()
    {
        DataModule &dm = *dm_;
        Query &q = dm.scratch;
        // Set 2 holds chapters 丙 (order 9), 甲 (order 5) and 乙 (order 7); set 3 holds one chapter
        // of its own.
        q.exec(QStringLiteral("insert into ICOM_QUESTION_TREE_TABLE (TREE_ID, ICO_TREE_ID, TREE_TITLE, LEVEL_TYPE, "
                              "ORDERNUMBER) values (1,-1,'科',0,1),(2,1,'集',0,2),(20,2,'丙',1,9),(21,2,'甲',8,5),"
                              "(22,2,'乙',2,7),(3,1,'坏集',0,3),(30,3,'坏章',1,1)"));
        // 丙 has rows numbered 1 and 4, so it counts 4.
        q.exec(QStringLiteral("insert into ICOM_RADIO_LEVEL_TABLE (TREE_ID, LEVEL_CODE) values (20,1),(20,4)"));
        // 甲 counts only the two rows under a parent (UPPER_LEVEL_ID 5), so 2; 乙 has no rows and
        // counts 0.
        q.exec(QStringLiteral("insert into ICOM_B_RADIO_LEVEL_TABLE (TREE_ID, UPPER_LEVEL_ID, LEVEL_CODE) "
                              "values (21,-1,1),(21,5,1),(21,5,2)"));
        // A count that is not a number makes the rebuild fail halfway.
        q.exec(QStringLiteral("insert into ICOM_RADIO_LEVEL_TABLE (TREE_ID, LEVEL_CODE) values (30,'x')"));

        // The list is ordered by ORDERNUMBER: 甲 (5), 乙 (7), 丙 (9), numbered 第1章 to 第3章.
        rebuildChapterList(dm, 2);
        auto rows = [&dm] {
            QStringList list;
            Query &t = dm.chapterList;
            for (t.first(); !t.eof(); t.next())
                list << t.asString("chapters") + t.asString("tree_title") + t.asString("problem_count");
            return list;
        };
        const QStringList expected{"第1章甲2", "第2章乙0", "第3章丙4"};
        QCOMPARE(rows(), expected);
        // A second rebuild for the same set gives the same three rows, not six.
        rebuildChapterList(dm, 2);  // rebuilt, not added to
        QCOMPARE(rows(), expected);

        // The rebuild for set 3 throws DbError when it reaches the count that is not a number.
        QVERIFY_THROWS_EXCEPTION(DbError, rebuildChapterList(dm, 3));
        // No transaction is left open after the failure.
        QVERIFY(!dm.connection.inTransaction());
        // The list still holds set 2's rows, so the failed rebuild changed nothing.
        QCOMPARE(rows(), expected);
        // The temporary table still holds the three rows of set 2.
        QCOMPARE(dm.scratch.open(QStringLiteral("select count(*) from tbl_temp_threetree")).asInt(0), 3);
    }

    void questionBankEntryListsTheFirstQuestionSet()
    {
        useBanks({twoQuestionSets()});
        DataModule &dm = *dm_;
        MainWindow main(*dm_);
        main.show();
        main.openQuestionBank();
        // The grid's column 1 holds the chapter title.
        const QAbstractItemModel *chapters = test::child<QueryGrid>(&main, "chapterGrid")->model();
        QCOMPARE(chapters->rowCount(), 1);
        QCOMPARE(chapters->index(0, 1).data().toString(), QStringLiteral("章一"));
        ChapterRow row;
        // currentChapter reads the chapter the grid is on into row and reports whether there was
        // one.
        QVERIFY(currentChapter(dm, row));
        QCOMPARE(row.title, QStringLiteral("章一"));
        QCOMPARE(row.problemCount, 1);

        // A click on a top-level node (it has children) changes nothing.
        DataTree *sets = test::child<DataTree>(&main, "questionSetTree");
        // The top-level node has the sets as children, so clicking it has to leave the grid as it
        // was.
        sets->setCurrentItem(sets->topLevelItem(0));
        emit sets->itemClicked(sets->currentItem(), 0);
        QCOMPARE(chapters->index(0, 1).data().toString(), QStringLiteral("章一"));
        // child(1) is the second set, 集二, whose only chapter is 章二.
        sets->setCurrentItem(sets->topLevelItem(0)->child(1));
        emit sets->itemClicked(sets->currentItem(), 0);
        QCOMPARE(chapters->index(0, 1).data().toString(), QStringLiteral("章二"));
    }

    // Without a mouse: 首页 has the focus at start, Tab walks the tool bar in
    // reading order and Enter opens 考试题库; Tab goes on to the tree and
    // the grid, then the title bar, and Shift+Tab walks back. ↓ and Enter on
    // the tree list the next set; Enter on the grid opens the chapter, and
    // Esc closes its practice window.
    void keyboardOpensAChapter()
    {
        folder_->linkImages();
        useBanks({twoQuestionSets()});
        MainWindow main(*dm_);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The home button holds the focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), test::child<QWidget>(&main, "homeButton"));
        QCOMPARE(focusWalk(&main, Qt::Key_Tab, 1), QStringList{"questionBankButton"});
        QTest::keyClick(main.windowHandle(), Qt::Key_Return);
        QCOMPARE(main.currentView(), MainView::QuestionBank);
        // Eleven presses walk the rest of the tool bar, then the tree and the grid, then the three
        // title-bar buttons.
        QCOMPARE(focusWalk(&main, Qt::Key_Tab, 11),
                 (QStringList{"outlineButton", "collectionsButton", "mockExamButton", "searchButton",
                              "wrongAnswersButton", "updateButton", "questionSetTree", "chapterGrid", "minimizeButton",
                              "maximizeButton", "closeButton"}));
        // Four presses of Shift+Tab go back from the close button to the tree.
        QCOMPARE(focusWalk(&main, Qt::Key_Backtab, 4),
                 (QStringList{"maximizeButton", "minimizeButton", "chapterGrid", "questionSetTree"}));

        auto *grid = test::child<QueryGrid>(&main, "chapterGrid");
        // The tree has the focus: Down moves to the next set, and Enter lists its chapters.
        QTest::keyClick(main.windowHandle(), Qt::Key_Down);
        QTest::keyClick(main.windowHandle(), Qt::Key_Return);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("章二"));

        QTest::keyClick(main.windowHandle(), Qt::Key_Tab);
        // One Tab leads from the tree to the grid.
        QCOMPARE(QApplication::focusWidget(), grid);
        // Row 0 is put current, so Enter opens the chapter on it.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(main.windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(test::windowsOfType<PracticeWindow>().size(), 1);
        const QPointer<PracticeWindow> practice = test::windowsOfType<PracticeWindow>().first();
        QCOMPARE(practice->chapter().title, QStringLiteral("章二"));
        practice->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(practice));
        QTest::keyClick(practice->windowHandle(), Qt::Key_Escape);
        // The QPointer turning null shows that Esc closed and deleted the practice window.
        QTRY_VERIFY(!practice);
    }

    // Each further practice window opens down and right of the one before,
    // whole on the screen, also on a screen that the first one fills.
    void practiceWindowsCascade()
    {
        folder_->linkImages();
        useBanks({twoQuestionSets()});
        MainWindow main(*dm_);
        main.show();
        main.openQuestionBank();
        ChapterRow chapter;
        QVERIFY(currentChapter(*dm_, chapter));
        // The same chapter is opened three times, giving three windows.
        for (int i = 0; i < 3; ++i)
            main.openPractice(chapter);
        QList<PracticeWindow *> windows = test::windowsOfType<PracticeWindow>();
        QCOMPARE(windows.size(), 3);
        // Sorted by x, as the windows come back from windowsOfType in no order the test depends
        // on.
        std::sort(windows.begin(), windows.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        for (int i = 1; i < windows.size(); ++i)
            QCOMPARE(windows[i]->pos() - windows[i - 1]->pos(), QPoint(30, 30));
        for (PracticeWindow *w : windows) {
            // Each window lies wholly in its screen's available area.
            QVERIFY(w->screen()->availableGeometry().contains(w->geometry()));
            w->close();
        }
    }

    // F1 lists the keys in the program's own box.
    void f1ListsTheKeys()
    {
        DialogAutomation::start();
        auto stop = qScopeGuard([] { DialogAutomation::stop(); });
        MainWindow main(*dm_);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(main.windowHandle(), Qt::Key_F1);
        QTRY_COMPARE(DialogAutomation::shown().size(), 1);
        // Each key named must appear in the one message box shown.
        for (const char *key : {"Tab / Shift+Tab", "Enter", "Esc", "Alt+F4", "F1"})
            QVERIFY2(DialogAutomation::shown().first().contains(QLatin1String(key)), key);
    }

    // Alt+F4 (the window manager's close) asks the close picture's question;
    // 取消 keeps the program running, and the program's own close goes ahead.
    void windowManagerCloseAsks()
    {
        DialogAutomation::start();
        auto stop = qScopeGuard([] { DialogAutomation::stop(); });
        // Queued before the window exists, so the close question is answered with cancel as soon
        // as it is asked.
        DialogAutomation::queueAnswer(MessageBox::CancelResult);
        MainWindow main(*dm_);
        main.show();
        // Waits until the window is exposed, so its native window is there to receive the message.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        closeAsTheWindowManagerDoes(&main);
        // The window manager's close asks the same question as the close picture.
        QTRY_COMPARE(DialogAutomation::shown(), QStringList{QStringLiteral("确定退出系统？")});
        // The window stays on show after the cancel.
        QVERIFY(main.isVisible());
    }

    // The outline opens on its first chapter, which has sections: the pane
    // shows the first section's text; a section without text says so.
    void outlineChapterShowsItsFirstSection()
    {
        // A part (篇) at the top, chapter 章 under it, and two sections 节一 and 节二 under the chapter.
        dm_->scratch.exec(
            QStringLiteral("insert into ICOM_OUTLINE_TABLE (OUTLINE_ID, ICO_OUTLINE_ID, SUBJECT_ID, OUTLINE_TITLE) "
                           "values (1,-1,1,'篇'),(2,1,1,'章'),(3,2,1,'节一'),(4,2,1,'节二')"));
        // Section 3 has a paragraph whose title attribute the test reads back; section 4 has empty
        // text.
        dm_->scratch.exec(QStringLiteral("insert into ICOM_OUTLINE_VALUE_TABLE values "
                                         "(3,'<p id=\"section\" title=\"节一的内容\">节一</p>'),(4,'')"));
        // Opened after the inserts, so that it holds these rows.
        dm_->outlineTree.open();
        MainWindow main(*dm_);
        main.show();
        main.openOutline();
        auto *tree = test::child<DataTree>(&main, "outlineTree");
        // The outline opens on the chapter, not on the part above it, and has expanded it.
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("章"));
        QVERIFY(tree->currentItem()->isExpanded());
        WebBrowser *page = test::child<WebBrowser>(&main, "outlinePage");
        QVERIFY(page->waitUntilLoaded(20000));
        // The title attribute read from the element with id section shows the first section's text
        // was loaded.
        QCOMPARE(page->elementAttributeSync(QStringLiteral("section"), QStringLiteral("title")),
                 QStringLiteral("节一的内容"));

        // child(1) is section 4, whose text is empty.
        tree->setCurrentItem(tree->currentItem()->child(1));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(page->waitUntilLoaded(20000));
        // The page for a section without text has an element with id emptyOutline.
        QCOMPARE(page->elementAttributeSync(QStringLiteral("emptyOutline"), QStringLiteral("id")),
                 QStringLiteral("emptyOutline"));
    }

    // The button of the view on show keeps its pressed look after the pointer
    // leaves it, and assistive tools see it selected; the notes mark none.
    void toolBarMarksTheCurrentView()
    {
        folder_->linkImages();
        DialogAutomation::start();
        auto stop = qScopeGuard([] { DialogAutomation::stop(); });
        MainWindow main(*dm_);
        main.show();
        // Whether the button is marked, and which of its pictures it shows.
        const auto state = [&main](const char *name) {
            auto *b = test::child<PictureButton>(&main, name);
            // A Leave event drops any hover picture so the button shows its resting picture.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(b, &leave);
            const QImage shown = b->pixmap().toImage();
            QString picture;
            // The shown image is compared with the _1 and _3 pictures of the four buttons checked;
            // the suffix that matches is kept.
            for (const char *suffix : {"_1.jpg", "_3.jpg"})
                for (const char *file : {"ToolHome", "ToolOutline", "ToolCollections", "ToolWrongAnswers"})
                    if (screenPicture(programFile(QStringLiteral("images/") + file + suffix)).toImage() == shown)
                        picture = QLatin1String(suffix);
            const bool selected = QAccessible::queryAccessibleInterface(b)->state().selected;
            // Gives for example "1 1 _3.jpg": the button is current, assistive tools see it
            // selected, and it shows its _3 picture.
            return QStringLiteral("%1 %2 %3").arg(b->isCurrent()).arg(selected).arg(picture);
        };
        QCOMPARE(state("homeButton"), QStringLiteral("1 1 _3.jpg"));
        main.openOutline();
        QCOMPARE(state("outlineButton"), QStringLiteral("1 1 _3.jpg"));
        // The button left behind goes back to unmarked and its _1 picture.
        QCOMPARE(state("homeButton"), QStringLiteral("0 0 _1.jpg"));
        main.openCollections(CollectionKind::WrongAnswers);
        QCOMPARE(state("wrongAnswersButton"), QStringLiteral("1 1 _3.jpg"));
        QCOMPARE(state("outlineButton"), QStringLiteral("0 0 _1.jpg"));
        main.openNotes();  // with no notes it says so
        QCOMPARE(DialogAutomation::shown(), QStringList{QStringLiteral("当前还没有学习笔记！")});
        // After the notes message, no button of the tool bar is marked current.
        for (PictureButton *b : main.findChildren<PictureButton *>())
            QVERIFY2(!b->isCurrent(), qPrintable(b->objectName()));
    }

    void doubleClickWithoutChaptersOpensNothing()
    {
        MainWindow main(*dm_);
        main.show();
        // The test database has no question sets, so the chapter grid is empty.
        main.openQuestionBank();  // a bank without question sets: an empty grid
        QCOMPARE(test::child<QueryGrid>(&main, "chapterGrid")->model()->rowCount(), 0);
        // A double click with an invalid index on the empty grid must open no practice window.
        emit test::child<QueryGrid>(&main, "chapterGrid")->doubleClicked({});
        QVERIFY(test::windowsOfType<PracticeWindow>().isEmpty());
    }

    void rightClickInAPageDoesNothing()
    {
        MainWindow main(*dm_);
        main.show();
        main.openOutline();
        WebBrowser *page = test::child<WebBrowser>(&main, "outlinePage");
        // Clicks on the 600-pixel pad write into attributes: a mouse press writes value as button
        // plus the button's number, and a context menu writes menu.
        loadPage(page, QStringLiteral("<div id='pad' style='height:600px' "
                                      "onmousedown=\"this.setAttribute('value', 'button' + event.button)\" "
                                      "oncontextmenu=\"this.setAttribute('menu', 'yes')\"></div>"));
        QVERIFY(page->waitUntilLoaded(20000));
        // The web engine draws into a child widget; a visible child as large as the page is taken
        // as the surface that receives the mouse.
        QWidget *surface = page->focusProxy() ? page->focusProxy() : page;
        const QList<QWidget *> children = page->findChildren<QWidget *>();
        for (QWidget *w : children)
            if (w->isVisible() && w->size() == page->size())
                surface = w;
        // (50, 50) lies within the pad.
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(50, 50));
        // A fixed wait, since here nothing is expected to happen that could be waited for.
        QTest::qWait(300);
        QCOMPARE(page->elementAttributeSync(QStringLiteral("pad"), QStringLiteral("menu")), QString());
        // Neither attribute was written, so neither the press nor the context menu reached the
        // page.
        QCOMPARE(page->elementAttributeSync(QStringLiteral("pad"), QStringLiteral("value")), QString());
        // The same path with the left button reaches the page.
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE(page->elementAttributeSync(QStringLiteral("pad"), QStringLiteral("value")),
                     QStringLiteral("button0"));
    }
};

LC_WEB_TEST_MAIN(TestMainWin)
#include "test_mainwin.moc"
