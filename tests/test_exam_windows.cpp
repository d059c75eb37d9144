// The mock exam's windows in the real web engine: entry, answering by
// clicking options in the page, moving between parts, the clock, hand-in,
// the score window and the review; the calculator and its logic key by key.
#include "ExamBank.h"
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "browser/WebBrowser.h"
#include "exam/Calculator.h"
#include "exam/CalculatorWindow.h"
#include "exam/CandidateWindow.h"
#include "exam/ExamLoginWindow.h"
#include "exam/ExamWindow.h"
#include "exam/ScoreWindow.h"
#include "mainwin/MainWindow.h"
#include "shell/Dialogs.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "store/DataModule.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace lc;

namespace {

// A short paper: items 1-2 single choice (answer B), 3-4 multiple choice
// (AC), 5-6 under one shared stem (A), 7-8 under one case (BD).
const test::BankSize kSmallBank{2, 2, {2}, 1, 2};

// Runs `steps` once the next modal window is up, then `run`, which opens it.
void whileModal(const std::function<void()> &steps, const std::function<void()> &run)
{
    QTimer::singleShot(0, steps);
    run();
}

}  // namespace

class TestExamWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    std::unique_ptr<DataModule> dm_;

    void openBank(const test::BankSize &size)
    {
        folder_ = std::make_unique<test::TestFolder>();
        folder_->linkImages();
        dm_ = test::openBuiltDatabase(*folder_, {test::examBank(size)});
    }

    qint64 count(const QString &sql) { return Query(dm_->connection).open(sql).asInt(0); }

    // The page of the item on show.
    static WebBrowser *page(ExamWindow *exam) { return test::child<WebBrowser>(exam, "questionPage"); }

    // A new exam as 开始考试 starts it, its first page loaded.
    ExamWindow *startedExam(TitleLevel level)
    {
        ExamWindow *exam = startExam(*dm_, level);
        if (!exam || !page(exam)->waitUntilLoaded(20000))
            return nullptr;
        return exam;
    }

    // Clicks the option with `letter` in the page, as the candidate does.
    static void click(ExamWindow *exam, const QString &letter)
    {
        page(exam)->runScript(QStringLiteral("document.querySelector('input[value=\"%1\"]').click();").arg(letter));
    }

    // Runs a move and waits for its page: true when page `item` is on show.
    static bool moved(ExamWindow *exam, const std::function<void()> &move, int item)
    {
        move();
        return exam->session().currentItem() == item && page(exam)->waitUntilLoaded(20000);
    }

    // The page element of an item's option.
    QString optionId(int item, const QString &letter)
    {
        Query q(dm_->connection);
        q.open(QStringLiteral("select a.QUESTION_ID from ICOM_Person_Machine_Answer a join ICOM_Person_Machine m on "
                              "a.LEVEL_ID=m.LEVEL_ID where m.LSID=? and m.LEVEL_TYPE not in (3, 7) and "
                              "a.QUESTION_CODE=?"),
               {item, letter});
        return QStringLiteral("answer_select_") + q.asString(0);
    }

    // The score window of the one exam window open.
    static ScoreWindow *scoreWindow() { return test::windowOfType<ScoreWindow>(); }

    static ButtonFace face(ExamWindow *exam, int tag) { return faceOf(exam->navigationButton(tag)); }

private slots:
    void init()
    {
        openBank(kSmallBank);
        DialogAutomation::start();
    }

    void cleanup()
    {
        DialogAutomation::stop();
        qDeleteAll(test::windowsOfType<ExamWindow>());
        dm_.reset();
        folder_.reset();
    }

    // 模拟考试 → 登录考场 → 开始考试: both entry windows close, the exam window
    // opens on page 1 and the two instructions of the level are shown. The
    // title choice is kept for the next exam, whose window replaces the first.
    void entryStartsAnExam()
    {
        MainWindow main(*dm_);
        main.openMockExam();  // 模拟考试
        ExamLoginWindow &login = *test::windowOfType<ExamLoginWindow>();
        CandidateWindow &candidate = *test::windowOfType<CandidateWindow>();
        QVERIFY(login.isVisible());
        test::child<QLineEdit>(&login, "admissionNumberEdit")->setText(QStringLiteral("12345"));  // read by nothing
        bool preselected = false;
        whileModal(
            [&] {
                preselected = candidate.isVisible() && candidate.chosenIndex() == 1
                              && test::child<QRadioButton>(&candidate, "associateSeniorChoice")->isChecked();
                candidate.startChosenExam();
            },
            [&] { login.openCandidateWindow(); });
        QVERIFY(preselected);
        QVERIFY(!login.isVisible());
        QVERIFY(!candidate.isVisible());
        QPointer<ExamWindow> first = test::windowOfType<ExamWindow>();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->navigationButton(1)->text(), QStringLiteral("1"));
        QCOMPARE(first->navigationButton(5)->text(), QStringLiteral("5.1"));  // the stem follows the questions
        const QStringList shown = DialogAutomation::shown();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.at(0).startsWith(QStringLiteral("第一部分单选题")));
        QVERIFY(shown.at(0).contains(QStringLiteral("缩短")));  // the small bank gives a short paper
        QVERIFY(shown.at(1).startsWith(QStringLiteral("单选题：")));

        // 重新登录 goes back; the senior title is chosen and stays chosen.
        whileModal(
            [&] {
                test::child<QRadioButton>(&candidate, "seniorChoice")->click();
                candidate.backToLogin();
            },
            [&] { login.openCandidateWindow(); });
        QCOMPARE(candidate.chosenIndex(), 0);
        whileModal([&] { candidate.startChosenExam(); }, [&] { login.openCandidateWindow(); });
        QCOMPARE(candidate.chosenIndex(), 0);
        // The first exam is not handed in: the new one asks first.
        QVERIFY(DialogAutomation::shown().at(2).contains(QStringLiteral("尚未交卷的考试")));
        QVERIFY(DialogAutomation::shown().at(3).startsWith(QStringLiteral("第一部分是多选题")));
        QTRY_VERIFY(!first);  // the first exam's window has gone
        QVERIFY(test::windowOfType<ExamWindow>());
        QCOMPARE(test::windowOfType<ExamWindow>()->session().paper().parts.size(), 2);
    }

    void emptyBankGivesNoExamWindow()
    {
        for (const char *table : {"ICOM_RADIO_LEVEL_TABLE", "ICOM_CHECK_LEVEL_TABLE", "ICOM_ALL_LEVEL_TABLE"})
            Query(dm_->connection).exec(QStringLiteral("delete from ") + QLatin1String(table));
        QVERIFY(!startExam(*dm_, TitleLevel::AssociateSenior));
        QVERIFY(test::windowsOfType<ExamWindow>().isEmpty());
        QCOMPARE(DialogAutomation::shown(), QStringList{kEmptyBankMessage});
    }

    // Options clicked in the page are stored at once; the part rules hold the
    // candidate in an unfinished part; the score window shows each part; its
    // button leads to the review with right and wrong on the panel.
    void answerMoveHandInReview()
    {
        ExamWindow *exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        auto *previousButton = test::child<PictureButton>(exam, "previousButton");
        QVERIFY(!previousButton->isEnabled());
        QCOMPARE(face(exam, 1), ButtonFace::Red);
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 1), qMakePair(1, QString("B")));
        QCOMPARE(face(exam, 1), ButtonFace::Green);
        QCOMPARE(test::child<QLabel>(exam, "answeredCountLabel")->text(), QStringLiteral("1"));
        QCOMPARE(test::child<QProgressBar>(exam, "answerProgress")->value(), 1);
        click(exam, "A");  // answered again: letters and state replaced
        QTRY_COMPARE(test::storedItem(*dm_, 1), qMakePair(2, QString("A")));

        // Part 1 is unfinished: part 2 is refused and the page stays.
        exam->goToItem(3);
        QCOMPARE(DialogAutomation::shown().last(), kPartRefusal);
        QCOMPARE(exam->session().currentItem(), 1);
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 2));
        QCOMPARE(face(exam, 2), ButtonFace::Red);
        QVERIFY(previousButton->isEnabled());
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 2).first, 1);

        // Into part 2 with its instructions: A, then C ticked is right;
        // clearing both stores an empty answer, wrong, and the button stays green.
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 3));
        QCOMPARE(DialogAutomation::shown().last(), kMultipleChoiceInstructions);
        click(exam, "A");
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(2, QString("A")));
        click(exam, "C");
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(1, QString("AC")));
        click(exam, "C");
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(2, QString("A")));
        click(exam, "A");
        QTRY_COMPARE(test::storedItem(*dm_, 3), qMakePair(2, QString()));
        QCOMPARE(face(exam, 3), ButtonFace::Green);
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 4));
        click(exam, "A");
        QTRY_COMPARE(test::storedItem(*dm_, 4).first, 2);

        // Back into a complete part: the stored choice is ticked again.
        QVERIFY(moved(
            exam, [&] { exam->goToItem(1); }, 1));
        QCOMPARE(page(exam)->elementAttributeSync(optionId(1, "A"), QStringLiteral("checked")), QStringLiteral("true"));
        QCOMPARE(page(exam)->elementAttributeSync(optionId(1, "B"), QStringLiteral("checked")), QString());
        // Part 2 was entered: part 1 is read-only and its page says so.
        page(exam)->runScript(QStringLiteral("var e = document.getElementById('%1'); e.setAttribute('data-locked', "
                                             "e.disabled && document.body.innerText.indexOf('本题只能查看') >= 0);")
                                  .arg(optionId(1, "A")));
        QCOMPARE(page(exam)->elementAttributeSync(optionId(1, "A"), QStringLiteral("data-locked")),
                 QStringLiteral("true"));
        click(exam, "B");
        QTest::qWait(200);
        QCOMPARE(test::storedItem(*dm_, 1), qMakePair(2, QString("A")));

        // Part 3 from a navigation button, with its instructions; leaving it
        // unfinished is refused.
        QVERIFY(moved(
            exam, [&] { exam->goToItem(5); }, 5));
        QCOMPARE(DialogAutomation::shown().last(), kSharedStemInstructions);
        click(exam, "A");
        QTRY_COMPARE(test::storedItem(*dm_, 5).first, 1);
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 6));
        exam->showNextItem();
        QCOMPARE(DialogAutomation::shown().last(), kPartRefusal);
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 6).first, 2);
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 7));
        QCOMPARE(DialogAutomation::shown().last(), caseInstructions(1));  // the small paper holds one case
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 8));
        QVERIFY(!test::child<PictureButton>(exam, "nextButton")->isEnabled());
        click(exam, "B");  // BD is right; B alone is wrong
        QTRY_COMPARE(test::storedItem(*dm_, 8), qMakePair(2, QString("B")));
        // No going back inside the cases.
        exam->showPreviousItem();
        QCOMPARE(DialogAutomation::shown().last(), kNoGoingBackInCases);
        QCOMPARE(exam->session().currentItem(), 8);

        // Hand-in: the score window lists the parts; 查看试卷答题情况 closes it.
        QStringList titles, accuracies;
        QString total;
        whileModal(
            [&] {
                total = test::child<QLabel>(scoreWindow(), "totalLabel")->text();
                QAbstractItemModel *rows = test::child<QueryGrid>(scoreWindow(), "scoreGrid")->model();
                for (int row = 0; row < rows->rowCount(); ++row) {
                    titles << rows->index(row, 1).data().toString();
                    accuracies << rows->index(row, 6).data().toString();
                }
                test::child<PictureButton>(scoreWindow(), "reviewButton")->click();
            },
            [&] { exam->handIn(); });
        QCOMPARE(titles, (QStringList{"单选题", "多选题", "共用题干单选题", "案例分析题"}));
        QCOMPARE(accuracies, (QStringList{"50%", "0%", "50%", "0%"}));
        QVERIFY2(total.startsWith(QStringLiteral("总分：")) && total.endsWith(QStringLiteral("，不合格")),
                 qPrintable(total));
        QVERIFY(test::child<QueryGrid>(scoreWindow(), "scoreGrid")->isColumnHidden(0));
        QCOMPARE(test::child<QLabel>(exam, "greenLegend")->text(), QStringLiteral("正确"));
        QCOMPARE(test::child<QLabel>(exam, "redLegend")->text(), QStringLiteral("错误"));
        const ButtonFace R = ButtonFace::Red, G = ButtonFace::Green, P = ButtonFace::Plain;
        const QList<ButtonFace> review{R, G, R, R, G, R, P, R};
        for (int tag = 1; tag <= 8; ++tag)
            QCOMPARE(face(exam, tag), review.at(tag - 1));
        QCOMPARE(count("select count(*) from tbl_collect where FUNCTION_TYPE=3"), 5);
        QVERIFY(!test::child<QTimer>(exam, "minuteTimer")->isActive());

        // The review: the page shows its right answer, the paper is read-only
        // (a click neither ticks nor stores), moves keep right and wrong, and
        // a second hand-in is refused.
        QVERIFY(page(exam)->waitUntilLoaded(20000));
        const QString answerBlock = QStringLiteral("answer_result_8");
        QCOMPARE(page(exam)->elementAttributeSync(answerBlock, QStringLiteral("value")), QStringLiteral("BD"));
        QVERIFY(
            !page(exam)->elementAttributeSync(answerBlock, QStringLiteral("style")).contains(QStringLiteral("none")));
        page(exam)->runScript(QStringLiteral("var b = document.getElementById('%1'); b.setAttribute('data-text', "
                                             "b.innerText.replace(/\\s+/g, ' '));")
                                  .arg(answerBlock));
        const QString reviewText = page(exam)->elementAttributeSync(answerBlock, QStringLiteral("data-text"));
        QVERIFY2(reviewText.startsWith(QStringLiteral("您的答案：B 正确答案：BD 答案解析：")), qPrintable(reviewText));
        QSignalSpy navigations(page(exam), &WebBrowser::beforeNavigate);
        const QString optionD = optionId(8, "D");
        click(exam, "D");
        page(exam)->runScript(
            QStringLiteral("var e = document.getElementById('%1'); e.setAttribute('data-ticked', e.checked);")
                .arg(optionD));
        QCOMPARE(page(exam)->elementAttributeSync(optionD, QStringLiteral("data-ticked")), QStringLiteral("false"));
        QCOMPARE(navigations.size(), 0);
        QCOMPARE(test::storedItem(*dm_, 8), qMakePair(2, QString("B")));
        QVERIFY(moved(
            exam, [&] { exam->goToItem(2); }, 2));
        QCOMPARE(face(exam, 2), ButtonFace::Green);
        QCOMPARE(face(exam, 8), ButtonFace::Red);
        exam->handIn();
        QCOMPARE(DialogAutomation::shown().last(), kAlreadyHandedIn);
    }

    // 交卷 and closing the window ask first: 继续答题 keeps the paper as it
    // was (no score stored), 确定交卷 scores it, 退出考试 closes the window and
    // keeps the answers for resuming.
    void handInAndLeavingAskFirst()
    {
        ExamWindow *exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 1).first, 1);
        exam->minutePassed();
        const int before = DialogAutomation::shown().size();
        DialogAutomation::queueAnswer(2);  // 继续答题
        test::child<PictureButton>(exam, "handInButton")->click();
        QCOMPARE(DialogAutomation::shown().size(), before + 1);
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("您还有7题未答，剩余时间119分钟，确定交卷吗？"));
        QVERIFY(!exam->session().handedIn());
        QVERIFY(test::child<QTimer>(exam, "minuteTimer")->isActive());
        QCOMPARE(count("select count(*) from TBL_KNOWLEDGE_SCORE"), 0);

        DialogAutomation::queueAnswer(2);  // 继续答题
        QVERIFY(!exam->close());
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("考试尚未交卷，确定退出考试吗？"));
        QVERIFY(exam->isVisible());
        QVERIFY(test::child<QTimer>(exam, "minuteTimer")->isActive());

        DialogAutomation::queueAnswer(1);  // 确定交卷
        whileModal([&] { test::child<PictureButton>(scoreWindow(), "closeButton")->click(); },
                   [&] { test::child<PictureButton>(exam, "handInButton")->click(); });
        QVERIFY(exam->session().handedIn());
        QVERIFY(count("select count(*) from TBL_KNOWLEDGE_SCORE") > 0);
        // A handed-in paper closes without asking.
        const int shown = DialogAutomation::shown().size();
        QPointer<ExamWindow> closed = exam;
        QVERIFY(exam->close());
        QCOMPARE(DialogAutomation::shown().size(), shown);
        QTRY_VERIFY(!closed);

        // 退出考试 closes the window; the answers stay.
        exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 1).first, 1);
        closed = exam;
        DialogAutomation::queueAnswer(1);
        QVERIFY(exam->close());
        QTRY_VERIFY(!closed);
        QCOMPARE(test::storedItem(*dm_, 1), qMakePair(1, QString("B")));
    }

    // An exam left with 退出考试: 模拟考试 offers 继续考试 with the minutes
    // left, which reopens the paper on the page it showed, with its answers,
    // its colours and its clock. A new exam asks before it discards the attempt.
    void leftExamResumesFromTheLogin()
    {
        ExamWindow *exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        click(exam, "B");
        QTRY_COMPARE(test::storedItem(*dm_, 1).first, 1);
        QVERIFY(moved(
            exam, [&] { exam->showNextItem(); }, 2));
        exam->minutePassed();
        exam->minutePassed();
        QPointer<ExamWindow> closed = exam;
        DialogAutomation::queueAnswer(1);  // 退出考试
        QVERIFY(exam->close());
        QTRY_VERIFY(!closed);

        ExamLoginWindow login(*dm_);
        login.show();
        auto *resume = test::child<QPushButton>(&login, "resumeButton");
        QVERIFY(resume->isVisible());
        QCOMPARE(resume->text(), QStringLiteral("继续考试（剩余118分钟）"));
        QVERIFY(resume->geometry().right() < test::child<QWidget>(&login, "loginButton")->geometry().left());
        resume->click();
        QVERIFY(!login.isVisible());
        exam = test::windowOfType<ExamWindow>();
        QVERIFY(exam && exam->isVisible());
        QVERIFY(page(exam)->waitUntilLoaded(20000));
        QCOMPARE(exam->session().currentItem(), 2);
        QCOMPARE(test::child<QLabel>(exam, "minutesLeftLabel")->text(), QStringLiteral("118"));
        QCOMPARE(test::child<QLabel>(exam, "answeredCountLabel")->text(), QStringLiteral("1"));
        QCOMPARE(face(exam, 1), ButtonFace::Green);
        QCOMPARE(face(exam, 2), ButtonFace::Red);
        exam->minutePassed();
        QCOMPARE(test::child<QLabel>(exam, "minutesLeftLabel")->text(), QStringLiteral("117"));

        // 取消 keeps the attempt; 是 starts a new paper without it.
        CandidateWindow &candidate = *test::windowOfType<CandidateWindow>();
        DialogAutomation::queueAnswer(2);
        whileModal([&] { candidate.startChosenExam(); }, [&] { login.openCandidateWindow(); });
        QVERIFY(DialogAutomation::shown().last().contains(QStringLiteral("尚未交卷的考试")));
        QCOMPARE(test::windowOfType<ExamWindow>(), exam);
        QCOMPARE(test::storedItem(*dm_, 1).first, 1);
        closed = exam;
        DialogAutomation::queueAnswer(1);
        whileModal([&] { candidate.startChosenExam(); }, [&] { login.openCandidateWindow(); });
        QTRY_VERIFY(!closed);
        QCOMPARE(test::storedItem(*dm_, 1).first, 0);
        login.show();
        QVERIFY(test::child<QPushButton>(&login, "resumeButton")->isVisible());
        QCOMPARE(test::child<QPushButton>(&login, "resumeButton")->text(), QStringLiteral("继续考试（剩余120分钟）"));
    }

    // Each minute counts down; at 0 the clock hands in once and stops.
    void clockHandsInOnce()
    {
        ExamWindow *exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        QTimer *minuteTimer = test::child<QTimer>(exam, "minuteTimer");
        QLabel *minutesLeft = test::child<QLabel>(exam, "minutesLeftLabel");
        QVERIFY(minuteTimer->isActive());
        QCOMPARE(minuteTimer->interval(), 60000);
        int scoreShown = 0;
        connect(scoreWindow(), &QDialog::finished, this, [&] { ++scoreShown; });
        for (int minute = 1; minute < ExamClock::kMinutes; ++minute)
            exam->minutePassed();
        QCOMPARE(minutesLeft->text(), QStringLiteral("1"));
        QCOMPARE(scoreShown, 0);
        whileModal([&] { test::child<PictureButton>(scoreWindow(), "closeButton")->click(); },
                   [&] { exam->minutePassed(); });
        QCOMPARE(minutesLeft->text(), QStringLiteral("0"));
        QCOMPARE(scoreShown, 1);
        QVERIFY(exam->session().handedIn());
        QVERIFY(!minuteTimer->isActive());
        // The close picture leads to the review too.
        QCOMPARE(test::child<QLabel>(exam, "greenLegend")->text(), QStringLiteral("正确"));
        exam->minutePassed();
        QCOMPARE(scoreShown, 1);
        QVERIFY(!DialogAutomation::shown().contains(kAlreadyHandedIn));
    }

    // Every control a user clicks is named by its caption or picture word.
    void accessibleNames()
    {
        ExamLoginWindow login(*dm_);
        CandidateWindow candidate;
        ExamWindow *exam = startedExam(TitleLevel::AssociateSenior);
        QVERIFY(exam);
        ScoreWindow *score = scoreWindow();
        const struct {
            QWidget *window;
            const char *control;
            const char *name;
        } controls[] = {
            {&login, "loginButton", "登录考场"},
            {&login, "leaveButton", "退出考场"},
            {&login, "resumeButton", "继续考试"},
            {&candidate, "seniorChoice", "正高级职称"},
            {&candidate, "associateSeniorChoice", "副高级职称"},
            {&candidate, "backToLoginButton", "重新登录"},
            {&candidate, "startButton", "开始考试"},
            {exam, "previousButton", "上一题"},
            {exam, "nextButton", "下一题"},
            {exam, "calculatorButton", "计算器"},
            {exam, "handInButton", "交卷"},
            {exam, "closeButton", "关闭"},
            {exam, "itemButton6", "5.2"},
            {score, "reviewButton", "查看试卷答题情况"},
            {score, "closeButton", "关闭"},
        };
        for (const auto &c : controls)
            QCOMPARE(test::child<QWidget>(c.window, c.control)->accessibleName(), QString::fromUtf8(c.name));
    }

    // The entry windows place their controls from half the window's width.
    void placements()
    {
        ExamLoginWindow login(*dm_);
        CandidateWindow candidate;
        login.show();
        candidate.show();
        const int H = login.width() / 2;
        QCOMPARE(candidate.width() / 2, H);
        const struct {
            QWidget *window;
            const char *control;
            int left;
        } lefts[] = {
            {&login, "headingLabel", H - 190},
            {&login, "topPicture", H - 380},
            {&login, "noticePicture", H - 379},
            {&login, "stepsPicture", H + 10},
            {&login, "admissionNumberLabel", H - 77},
            {&login, "admissionNumberEdit", H},
            {&login, "loginButton", H},
            {&login, "leaveButton", H + 106},
            {&candidate, "cardLine", H - 86},  // the first line of the card
            {&candidate, "cardPicture", H - 106},
            {&candidate, "photoPicture", H - 328},
            {&candidate, "ribbonPicture", H - 328},
            {&candidate, "headingLabel", H - 328},
            {&candidate, "titleGroup", H + 65},
            {&candidate, "backToLoginButton", H + 60},
            {&candidate, "startButton", H + 180},
        };
        for (const auto &l : lefts)
            QCOMPARE(test::child<QWidget>(l.window, l.control)->x(), l.left);
    }

    void calculatorKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("nothing typed") << ""
                                       << "0";
        QTest::newRow("sum") << "12+3="
                             << "15";
        QTest::newRow("typed order, not precedence") << "2+3*4="
                                                     << "20";
        QTest::newRow("running result on the next operation") << "2+3*"
                                                              << "5";
        QTest::newRow("negative result") << "7-10="
                                         << "-3";
        QTest::newRow("fraction") << "1/4="
                                  << "0.25";
        QTest::newRow("no binary noise") << "0.1+0.2="
                                         << "0.3";
        QTest::newRow("one decimal point") << "1..5"
                                           << "1.5";
        QTest::newRow("point first") << ".5*2="
                                     << "1";
        QTest::newRow("leading zeros") << "0007"
                                       << "7";
        QTest::newRow("second operation replaces the first") << "5+*3="
                                                             << "15";
        QTest::newRow("equals repeats the number on show") << "5+="
                                                           << "10";
        QTest::newRow("equals without operation") << "5=="
                                                  << "5";
        QTest::newRow("result goes on") << "12+3=*2="
                                        << "30";
        QTest::newRow("digit after a result starts anew") << "12+3=4"
                                                          << "4";
        QTest::newRow("divide by zero") << "9/0=" << kDivideByZero;
        QTest::newRow("operation keeps the message") << "9/0=+" << kDivideByZero;
        QTest::newRow("a digit ends the message") << "9/0=7"
                                                  << "7";
        QTest::newRow("clear") << "12+3=C"
                               << "0";
        QTest::newRow("clear forgets the operation") << "12+C3="
                                                     << "3";
        QTest::newRow("backspace") << "123\b"
                                   << "12";
        QTest::newRow("backspace to nothing") << "5\b\b"
                                              << "0";
        QTest::newRow("backspace leaves a result") << "2*3=\b"
                                                   << "6";
        QTest::newRow("fifteen digits at most") << "1234567890123456"
                                                << "123456789012345";
        QTest::newRow("other keys ignored") << "1e5"
                                            << "15";
    }

    void calculatorKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        Calculator c;
        c.type(keys);
        QCOMPARE(c.display(), display);
    }

    void calculatorWindowTakesKeysAndClicks()
    {
        QWidget exam;
        CalculatorWindow w(&exam);
        QLabel *display = test::child<QLabel>(&w, "display");
        w.show();
        QTest::keyClicks(&w, "12+3");
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(display->text(), QStringLiteral("15"));
        QTest::keyClick(&w, Qt::Key_Delete);
        QCOMPARE(display->text(), QStringLiteral("0"));
        for (char key : {'7', '*', '6', '='})
            w.button(QLatin1Char(key))->click();
        QCOMPARE(display->text(), QStringLiteral("42"));
        QTest::keyClick(&w, Qt::Key_Backspace);
        QCOMPARE(display->text(), QStringLiteral("42"));
        for (QPushButton *b : w.findChildren<QPushButton *>())
            QCOMPARE(b->accessibleName(), b->text());
    }

    // 计算器 starts the program folder's calculator when there is one, and
    // opens the window of its own otherwise.
    void calculatorProgramOrWindow()
    {
        test::TestFolder folder;
        QWidget exam;
        openCalculator(&exam);
        QVERIFY(exam.findChild<CalculatorWindow *>());
        openCalculator(&exam);
        QCOMPARE(exam.findChildren<CalculatorWindow *>().size(), 1);

        QFile program(folder.path("calc"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\ntouch \"$0.started\"\n");
        program.close();
        QCOMPARE(calculatorProgram(), QString());  // not executable
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QCOMPARE(calculatorProgram(), folder.path("calc"));
        QWidget exam2;
        openCalculator(&exam2);
        QVERIFY(!exam2.findChild<CalculatorWindow *>());
        QTRY_VERIFY(QFile::exists(folder.path("calc.started")));
    }
};

LC_WEB_TEST_MAIN(TestExamWindows)
#include "test_exam_windows.moc"
