// The mock exam and the dialogs without a mouse: real key events into the
// real windows (the exam page in the real web engine included), under a
// virtual X display.
#include "ExamBank.h"
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "backup/DataFileWindows.h"
#include "browser/WebBrowser.h"
#include "exam/CalculatorWindow.h"
#include "exam/CandidateWindow.h"
#include "exam/ExamLoginWindow.h"
#include "exam/ExamWindow.h"
#include "exam/ScoreWindow.h"
#include "mainwin/MainWindow.h"
#include "questions/FeedbackWindow.h"
#include "questions/NotesWindow.h"
#include "search/SearchWindow.h"
#include "shell/Dialogs.h"
#include "shell/NavigationButtons.h"
#include "store/DataModule.h"
#include "study/StudyStatsWindow.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace lc;

namespace {

// Items 1-2 single choice (answer B), 3-4 multiple choice (AC), 5-6 under
// one shared stem (A), 7-8 under one case (BD).
const test::BankSize kSmallBank{2, 2, {2}, 1, 2};

void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// The names of the controls Tab (or Shift+Tab) reaches, `count` times.
QStringList focusWalk(QWidget *window, Qt::Key key, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        press(window, key);
        names << focusName();
    }
    return names;
}

bool activated(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Runs `steps` on the window of type W once it shows: a modal window's own
// event loop runs them while the key that opened it is being handled.
template <class W>
void whenShown(const std::function<void(W *)> &steps)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, steps] {
        W *window = test::windowOfType<W>();
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        steps(window);
    });
    poll->start(20);
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    std::unique_ptr<DataModule> dm_;

    static WebBrowser *page(ExamWindow *exam) { return test::child<WebBrowser>(exam, "questionPage"); }

    // An exam on page 1, shown and active; it opens with the focus in its page.
    ExamWindow *examWithFocusInPage()
    {
        ExamWindow *exam = startExam(*dm_, TitleLevel::AssociateSenior);
        if (!exam || !page(exam)->waitUntilLoaded(20000) || !activated(exam))
            return nullptr;
        return page(exam)->isAncestorOf(QApplication::focusWidget()) ? exam : nullptr;
    }

    // Waits until item `item` is on show and its page has loaded.
    static bool showing(ExamWindow *exam, int item)
    {
        return QTest::qWaitFor([&] { return exam->session().currentItem() == item; }, 5000)
               && page(exam)->waitUntilLoaded(20000);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        folder_->linkImages();
        dm_ = test::openBuiltDatabase(*folder_, {test::examBank(kSmallBank)});
        DialogAutomation::start();
    }

    void cleanup()
    {
        DialogAutomation::stop();
        qDeleteAll(test::windowsOfType<ExamWindow>());
        dm_.reset();
        folder_.reset();
    }

    // The login window: the number box has the focus, Tab leaves it for the
    // buttons in reading order, Enter logs in. The candidate window: the
    // chosen title has the focus, the arrow keys change it, Tab reaches
    // 开始考试, and Enter there starts the exam of the title chosen.
    void loginAndCandidateByKeys()
    {
        ExamLoginWindow login(*dm_);
        login.show();
        QVERIFY(activated(&login));
        QCOMPARE(focusName(), QStringLiteral("admissionNumberEdit"));
        QCOMPARE(focusWalk(&login, Qt::Key_Tab, 2), (QStringList{"loginButton", "leaveButton"}));
        QCOMPARE(focusWalk(&login, Qt::Key_Backtab, 2), (QStringList{"loginButton", "admissionNumberEdit"}));

        QStringList candidateFocus;
        QPointer<CandidateWindow> candidate;
        whenShown<CandidateWindow>([&](CandidateWindow *shown) {
            candidate = shown;
            QVERIFY(activated(shown));
            candidateFocus << focusName();
            press(shown, Qt::Key_Left);
            candidateFocus << focusName();
            candidateFocus << focusWalk(shown, Qt::Key_Tab, 2);
            press(shown, Qt::Key_Return);
        });
        press(&login, Qt::Key_Return);
        QCOMPARE(candidateFocus,
                 (QStringList{"associateSeniorChoice", "seniorChoice", "backToLoginButton", "startButton"}));
        QVERIFY(candidate);
        QCOMPARE(candidate->chosenLevel(), TitleLevel::Senior);
        QVERIFY(!login.isVisible());
        QTRY_VERIFY(test::windowOfType<ExamWindow>());
        QVERIFY(test::windowOfType<ExamWindow>()->isVisible());
    }

    // Esc leaves the login window; in the candidate window it goes back to
    // the login, and no exam starts.
    void escapeLeavesTheHall()
    {
        ExamLoginWindow login(*dm_);
        login.show();
        QVERIFY(activated(&login));
        whenShown<CandidateWindow>([](CandidateWindow *candidate) {
            QVERIFY(activated(candidate));
            press(candidate, Qt::Key_Escape);
        });
        press(&login, Qt::Key_Return);
        QVERIFY(login.isVisible());
        QVERIFY(!test::windowOfType<ExamWindow>());
        QVERIFY(activated(&login));
        press(&login, Qt::Key_Escape);
        QVERIFY(!login.isVisible());
    }

    // Keys typed while the exam page has the focus: a letter or a lone digit
    // chooses (a check box toggles), → and PageUp page under the part
    // rules, a number and Enter jumps, Ctrl+Enter asks before handing in.
    void examPageByKeys()
    {
        ExamWindow *exam = examWithFocusInPage();
        QVERIFY(exam);
        press(exam, Qt::Key_B);
        QTRY_COMPARE(test::storedItem(*dm_, 1), qMakePair(1, QStringLiteral("B")));
        press(exam, Qt::Key_Right);
        QVERIFY(showing(exam, 2));
        press(exam, Qt::Key_PageUp);
        QVERIFY(showing(exam, 1));
        press(exam, Qt::Key_PageDown);
        QVERIFY(showing(exam, 2));

        auto *typed = test::child<QLabel>(exam, "typedNumberLabel");
        press(exam, Qt::Key_1);
        QCOMPARE(typed->text(), QStringLiteral("转到第1题（Enter）"));
        QVERIFY(typed->isVisible());
        // The number is a badge over the page: the window still fits a screen 1024 wide.
        QVERIFY2(exam->minimumSizeHint().width() <= 1024, qPrintable(QString::number(exam->minimumSizeHint().width())));
        QTRY_COMPARE_WITH_TIMEOUT(test::storedItem(*dm_, 2), qMakePair(2, QStringLiteral("A")), 3000);
        QCOMPARE(typed->text(), QString());

        // Item 2 is answered: the multiple-choice part opens with its instructions.
        press(exam, Qt::Key_Right);
        QVERIFY(showing(exam, 3));
        QVERIFY(DialogAutomation::shown().last().startsWith(QStringLiteral("提示：进入此部分")));
        for (Qt::Key key : {Qt::Key_A, Qt::Key_C})
            press(exam, key);
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(1, QStringLiteral("AC")));
        press(exam, Qt::Key_C);
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(2, QStringLiteral("A")));

        // Item 4 is open, so the part cannot be left, by number either.
        const int said = DialogAutomation::shown().size();
        press(exam, Qt::Key_5);
        press(exam, Qt::Key_Return);
        QTRY_COMPARE(DialogAutomation::shown().size(), said + 1);
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("请答完您所答的题型，才允许答下一个题型"));
        QCOMPARE(exam->session().currentItem(), 3);
        press(exam, Qt::Key_4);
        press(exam, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(showing(exam, 4));
        for (Qt::Key key : {Qt::Key_9, Qt::Key_9, Qt::Key_Return})
            press(exam, key);
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("本试卷没有第99题。"));
        QCOMPARE(exam->session().currentItem(), 4);

        // With item 4 answered, the shared stems open: a sub-question by the
        // number on its button.
        press(exam, Qt::Key_A);
        QTRY_COMPARE(test::storedItem(*dm_, 4).second, QStringLiteral("A"));
        press(exam, Qt::Key_C);
        QTRY_COMPARE(test::storedItem(*dm_, 4).second, QStringLiteral("AC"));
        const QString subNumber = exam->navigationButton(6)->text();
        QVERIFY2(subNumber.contains(u'.'), qPrintable(subNumber));
        for (QChar c : subNumber)
            press(exam, c == u'.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()));
        press(exam, Qt::Key_Return);
        QVERIFY(showing(exam, 6));

        DialogAutomation::queueAnswer(2);  // 继续答题
        press(exam, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(DialogAutomation::shown().last().endsWith(QStringLiteral("确定交卷吗？")));
        QVERIFY(!exam->session().handedIn());
        QVERIFY(page(exam)->isAncestorOf(QApplication::focusWidget()));
    }

    // Tab walks the page, the bottom bar, the item buttons and the close
    // picture; Enter presses a focused item button, which wears the blue ring.
    void examFocusOrder()
    {
        ExamWindow *exam = examWithFocusInPage();
        QVERIFY(exam);
        // The page's frame shows where the keys go.
        QWidget *frame = test::child<QWidget>(exam, "pageFrame");
        QVERIFY(frame->styleSheet().contains(QStringLiteral("#0066cc")));
        // 上一题 is off on page 1.
        test::child<QWidget>(exam, "nextButton")->setFocus();
        QVERIFY(!frame->styleSheet().contains(QStringLiteral("#0066cc")));
        QCOMPARE(
            focusWalk(exam, Qt::Key_Tab, 11),
            (QStringList{"calculatorButton", "handInButton", "itemButton1", "itemButton2", "itemButton3", "itemButton4",
                         "itemButton5", "itemButton6", "itemButton7", "itemButton8", "closeButton"}));
        press(exam, Qt::Key_Tab);
        QVERIFY(page(exam)->isAncestorOf(QApplication::focusWidget()));

        QPushButton *second = exam->navigationButton(2);
        const auto onScreen = [exam, second] {
            QCoreApplication::processEvents();
            const QRect r(second->mapTo(exam, QPoint(0, 0)), second->size());
            return exam->screen()->grabWindow(exam->winId(), r.x(), r.y(), r.width(), r.height()).toImage();
        };
        const QImage unfocused = onScreen();
        second->setFocus();
        QImage focused;
        QTRY_VERIFY((focused = onScreen()) != unfocused);
        QCOMPARE(focused.pixelColor(0, second->height() / 2), QColor(0x00, 0x66, 0xcc));
        press(exam, Qt::Key_Return);
        QVERIFY(showing(exam, 2));
    }

    // Handing in by Ctrl+Enter; the score window closes with Enter (or Esc)
    // and shows the review.
    void handInAndScoreByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void handInAndScoreByKeys()
    {
        QFETCH(int, key);
        ExamWindow *exam = examWithFocusInPage();
        QVERIFY(exam);
        DialogAutomation::queueAnswer(1);  // 确定交卷
        bool scoreShown = false;
        whenShown<ScoreWindow>([&](ScoreWindow *score) {
            QVERIFY(activated(score));
            scoreShown = true;
            press(score, Qt::Key(key));
        });
        press(exam, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(scoreShown);
        QVERIFY(exam->session().handedIn());
        QTRY_COMPARE(test::child<QLabel>(exam, "greenLegend")->text(), QStringLiteral("正确"));
    }

    // The calculator takes the keys while it has the focus, which its display
    // shows; Esc closes it and the exam stays.
    void calculatorByKeys()
    {
        ExamWindow *exam = examWithFocusInPage();
        QVERIFY(exam);
        test::child<QWidget>(exam, "calculatorButton")->setFocus();
        press(exam, Qt::Key_Space);
        QPointer<CalculatorWindow> calculator;
        QTRY_VERIFY((calculator = exam->findChild<CalculatorWindow *>()) && calculator->isActiveWindow());
        auto *display = test::child<QLabel>(calculator, "display");
        QTRY_VERIFY(display->styleSheet().contains(QStringLiteral("#0066cc")));
        for (Qt::Key k : {Qt::Key_6, Qt::Key_Asterisk, Qt::Key_7, Qt::Key_Return})
            press(calculator, k);
        QCOMPARE(display->text(), QStringLiteral("42"));
        QCOMPARE(exam->session().currentItem(), 1);  // the digits were the calculator's
        press(calculator, Qt::Key_Escape);
        QTRY_VERIFY(!calculator);
        QVERIFY(exam->isVisible());
        QVERIFY(activated(exam));
        press(exam, Qt::Key_Escape);
        QVERIFY(exam->isVisible());  // Esc never closes the exam
    }

    // F1 in the exam lists the exam's keys.
    void f1ListsTheExamKeys()
    {
        ExamWindow *exam = examWithFocusInPage();
        QVERIFY(exam);
        press(exam, Qt::Key_F1);
        QTRY_VERIFY(!DialogAutomation::shown().isEmpty());
        const QString keys = DialogAutomation::shown().last();
        for (const char *key : {"A–E", "PageDown", "Ctrl+Enter", "Enter", "Esc：关闭计算器"})
            QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    }

    // Esc closes the search window and 学习统计.
    void escapeClosesSearchAndStatistics()
    {
        MainWindow main(*dm_);
        main.show();
        QVERIFY(activated(&main));
        bool searchShown = false;
        whenShown<SearchWindow>([&](SearchWindow *search) {
            QVERIFY(activated(search));
            searchShown = true;
            press(search, Qt::Key_Escape);
        });
        main.searchQuestions();
        QVERIFY(searchShown);
        QVERIFY(!test::windowOfType<SearchWindow>()->isVisible());

        main.openStudyStats();
        QPointer<StudyStatsWindow> stats = main.findChild<StudyStatsWindow *>();
        QVERIFY(stats);
        QTRY_VERIFY(stats->isVisible());
        QVERIFY(activated(stats));
        press(stats, Qt::Key_Escape);
        QTRY_VERIFY(!stats || !stats->isVisible());
    }

    // Enter confirms and Esc cancels in the backup and restore windows, the
    // path box having the focus.
    void dataFileWindowsByKeys_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("backup, Enter") << false << int(Qt::Key_Return) << true;
        QTest::newRow("backup, Esc") << false << int(Qt::Key_Escape) << false;
        QTest::newRow("restore, Enter") << true << int(Qt::Key_Return) << true;
        QTest::newRow("restore, Esc") << true << int(Qt::Key_Escape) << false;
    }

    void dataFileWindowsByKeys()
    {
        QFETCH(bool, restore);
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        std::unique_ptr<DataFileWindow> w;
        if (restore)
            w = std::make_unique<RestoreWindow>(*dm_);
        else
            w = std::make_unique<BackupWindow>(*dm_);
        w->show();
        QVERIFY(activated(w.get()));
        test::child<QWidget>(w.get(), "pathEdit")->setFocus();
        press(w.get(), Qt::Key(key));
        // 确定 without a path says what is missing; 取消 closes silently.
        QCOMPARE(!DialogAutomation::shown().isEmpty(), confirmed);
        QCOMPARE(w->isVisible(), confirmed);
    }

    // The error report in reading order: the question, the ten boxes, the
    // remark, 确定, 取消; Enter on a box confirms, Esc cancels.
    void feedbackByKeys()
    {
        Query q(dm_->connection);
        q.open(QStringLiteral("select LEVEL_ID, TREE_ID from ICOM_RADIO_LEVEL_TABLE order by LEVEL_ID limit 1"));
        const QuestionRef question{q.asInt(0), QuestionKind::SingleChoice, q.asInt(1)};
        QPointer<FeedbackWindow> w = new FeedbackWindow(*dm_, question);
        w->show();
        QVERIFY(activated(w));
        QVERIFY(test::child<WebBrowser>(w, "questionPage")->waitUntilLoaded(20000));
        test::child<QWidget>(w, "textEdit")->setFocus();
        QCOMPARE(focusWalk(w, Qt::Key_Tab, 2), (QStringList{"okButton", "cancelButton"}));
        // From 取消 into the page, through the page's options and out to the boxes.
        WebBrowser *questionPage = test::child<WebBrowser>(w, "questionPage");
        press(w, Qt::Key_Tab);
        QVERIFY(questionPage->isAncestorOf(QApplication::focusWidget()));
        // The engine moves the focus out of the page after it has walked the
        // page, in its own time.
        const auto inPage = [questionPage] { return questionPage->isAncestorOf(QApplication::focusWidget()); };
        for (int i = 0; i < 20 && inPage(); ++i) {
            press(w, Qt::Key_Tab);
            (void)QTest::qWaitFor([&inPage] { return !inPage(); }, 300);
        }
        QCOMPARE(focusName(), QStringLiteral("imageMissingBox"));
        QCOMPARE(focusWalk(w, Qt::Key_Tab, 10),
                 (QStringList{"notInOutlineBox", "notInSubjectBox", "outdatedBox", "typoBox", "explanationOffStemBox",
                              "explanationImageMissingBox", "explanationContradictsAnswerBox", "explanationTypoBox",
                              "duplicateBox", "textEdit"}));
        QCOMPARE(focusWalk(w, Qt::Key_Backtab, 1), QStringList{"duplicateBox"});
        press(w, Qt::Key_Space);  // ticks the last box
        press(w, Qt::Key_Return);
        QCOMPARE(DialogAutomation::shown(), QStringList{QStringLiteral("错题反馈成功！")});

        QPointer<NotesWindow> notes = new NotesWindow(*dm_, question);
        notes->show();
        QVERIFY(activated(notes));
        QCOMPARE(focusName(), QStringLiteral("textEdit"));
        QCOMPARE(focusWalk(notes, Qt::Key_Tab, 2), (QStringList{"okButton", "cancelButton"}));
        press(notes, Qt::Key_Escape);
        QTRY_VERIFY(!notes);
        delete w;
    }
};

LC_WEB_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
