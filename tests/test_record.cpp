// The study record: answers recorded from practice pages, the statistics and
// the re-test list read from it, the tables added to an older database, and
// the 学习统计 window with its ways into practice windows.
#include "OpenWindows.h"
#include "PracticeParts.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "backup/DataBackup.h"
#include "browser/WebBrowser.h"
#include "mainwin/ChapterList.h"
#include "mainwin/MainWindow.h"
#include "practice/PracticeWindow.h"
#include "shell/Dialogs.h"
#include "shell/NavigationButtons.h"
#include "shell/PictureButton.h"
#include "shell/QueryGrid.h"
#include "store/DataModule.h"
#include "store/DatabaseCopy.h"
#include "study/ExamDate.h"
#include "study/Reviews.h"
#include "study/StudyCharts.h"
#include "study/StudyRecord.h"
#include "study/StudyStats.h"
#include "study/StudyStatsWindow.h"
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>
#include <memory>

using namespace lc;
using test::labelText;
using test::questionPage;

namespace {

// Builds one choice question as JSON: option texts numbered from 1 up to `options`, the given
// answer letters and a fixed explanation. The answer is taken as given and is not compared with
// the option count.
QJsonObject choice(const QString &stem, int options, const QString &answer)
{
    QJsonArray texts;
    for (int i = 0; i < options; ++i)
        texts.append(QStringLiteral("选项%1").arg(i + 1));
    return {{"stem", stem}, {"options", texts}, {"answer", answer}, {"explain", "解析"}};
}

// Chapters of single choice (answer B), multiple choice (answer AC), case
// analysis (one stem, two sub-questions answered A) and a mixed exercise (a
// single choice and a group with answers of several letters).
QList<QJsonObject> fixtureBanks()
{
    // Six single-choice and two multiple-choice stems. These counts are the ones later expected: a
    // chapter count of 6 in the windows, and 12 questions unanswered in all.
    QJsonArray singles, multiples;
    for (int i = 1; i <= 6; ++i)
        singles.append(choice(QStringLiteral("单%1").arg(i), 4, "B"));
    for (int i = 1; i <= 2; ++i)
        multiples.append(choice(QStringLiteral("多%1").arg(i), 4, "AC"));
    // A case stem with two sub-questions, both answered A. questionOf finds "问一" and "问二" by their
    // own stems in the case-analysis table, not by the shared stem.
    const QJsonObject caseStem{
        {"mode", 0}, {"stem", "病例"}, {"subs", QJsonArray{choice("问一", 4, "A"), choice("问二", 4, "A")}}};
    // The exercise's single choice carries an explicit "type". The group on the next line holds
    // one five-option sub-question whose answer is B and D together, so B alone is a wrong answer.
    QJsonObject exerciseSingle = choice("练单", 4, "D");
    exerciseSingle.insert("type", 1);
    const QJsonObject exerciseGroup{{"type", 7}, {"stem", "练组"}, {"subs", QJsonArray{choice("练问", 5, "BD")}}};
    // Four chapters under one set of one book. chapterAccuracy later reports the book title "内科"
    // for a chapter of it.
    const QJsonArray chapters{
        QJsonObject{{"title", "单选章"}, {"kind", 1}, {"questions", singles}},
        QJsonObject{{"title", "多选章"}, {"kind", 2}, {"questions", multiples}},
        QJsonObject{{"title", "病例章"}, {"kind", 3}, {"questions", QJsonArray{caseStem}}},
        QJsonObject{{"title", "练习章"}, {"kind", 4}, {"questions", QJsonArray{exerciseSingle, exerciseGroup}}},
    };
    // The list holds a single bank, so every chapter title and every stem can be looked up on its
    // own.
    return {QJsonObject{{"title", "内科"},
                        {"subject", 1},
                        {"sets", QJsonArray{QJsonObject{{"title", "练习"}, {"chapters", chapters}}}}}};
}

// The four record tables. The migration and backup cases drop exactly these and expect each one
// back afterwards.
const QStringList kRecordTables{"study_answer", "study_exam", "study_exam_part", "study_exam_answer"};

}  // namespace

// Each case runs against a freshly built database in a new folder. Those come from init and are
// torn down in cleanup, so rows written in one case never reach another.
class TestRecord : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestFolder> folder_;
    // Opened in init from folder_. In cleanup it is reset before folder_, the reverse of the order
    // they were created in.
    std::unique_ptr<DataModule> dm_;

    // Runs a query with positional parameters and returns the first column of the result as text.
    // The other query helpers build on it.
    QString field(const QString &sql, const QVariantList &values = {})
    {
        return Query(dm_->connection).open(sql, values).asString(0);
    }
    // Converts field's text. An empty or non-numeric result becomes 0, because toLongLong returns
    // 0 when it fails.
    qint64 number(const QString &sql, const QVariantList &values = {}) { return field(sql, values).toLongLong(); }

    // A chapter's TREE_ID found by its title. Every title in the fixture is unique.
    qint64 treeOf(const QString &title)
    {
        return number("select TREE_ID from ICOM_QUESTION_TREE_TABLE where TREE_TITLE=?", {title});
    }
    // The question whose stem is `stem`, in the table of `kind`, with its chapter.
    QuestionRef questionOf(QuestionKind kind, const QString &stem)
    {
        // Looks the stem up in the level table that questionTables gives for `kind`. The reference
        // is built as {level id, kind, tree id}, and the kind is taken from the argument rather
        // than read from the row.
        Query q(dm_->connection);
        q.open(QStringLiteral("select LEVEL_ID, TREE_ID from %1 where LEVEL_VALUE=?").arg(questionTables(kind).levels),
               {stem});
        return {q.asInt(0), kind, q.asInt(1)};
    }

    // A recorded answer at a given time, written directly.
    void answer(const QuestionRef &q, bool right, const QDateTime &at)
    {
        // Inserts straight into study_answer, bypassing any page. IF_RIGHT is stored as 0 or 1 and
        // the time goes through recordTime, so a case can put answers on chosen days and times.
        Query(dm_->connection)
            .exec("insert into study_answer (LEVEL_ID, LEVEL_TYPE, TREE_ID, IF_RIGHT, ANSWERED_AT) values (?,?,?,?,?)",
                  {q.levelId, code(q.kind), q.treeId, int(right), recordTime(at)});
    }

    QString recorded()
    {
        // Every row as "LEVEL_ID:LEVEL_TYPE:TREE_ID:IF_RIGHT", joined by spaces. The inner select
        // orders by ID so the string follows insertion order, which is what lets a case check that
        // a row was updated rather than appended.
        return field("select group_concat(LEVEL_ID || ':' || LEVEL_TYPE || ':' || TREE_ID || ':' || IF_RIGHT, ' ') "
                     "from (select * from study_answer order by ID)");
    }
    static QString row(const QuestionRef &q, bool right)
    {
        // Builds the same four-part text for one expected row. For level 5, kind code 1, tree 3
        // and a right answer it gives "5:1:3:1", so expected sequences can be joined with spaces
        // and compared with recorded().
        return QStringLiteral("%1:%2:%3:%4").arg(q.levelId).arg(code(q.kind)).arg(q.treeId).arg(int(right));
    }

    std::unique_ptr<PracticeWindow> openWindow(const ChapterRow &chapter, const QVector<QuestionRef> &questions = {})
    {
        // The window opens on a chapter. A non-empty `questions` list makes it a list page in that
        // order instead.
        auto window = std::make_unique<PracticeWindow>(*dm_, chapter, QStringLiteral("正式版试题量：14"), questions);
        // The unique_ptr owns the window. If delete-on-close stayed on, a close would delete it a
        // second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // A null result means the page did not load within 20 seconds. Each caller's QVERIFY then
        // fails instead of clicking into an empty page.
        return questionPage(*window)->waitUntilLoaded(20000) ? std::move(window) : nullptr;
    }

    // Clicks the option `letter` of question `q` in the page.
    void click(PracticeWindow &w, const QuestionRef &q, const QString &letter)
    {
        // The option's QUESTION_ID, found by its level and its letter in the kind's option table.
        // The page names each option element "answer_select_" followed by this id.
        const qint64 option = number(QStringLiteral("select QUESTION_ID from %1 where LEVEL_ID=? and QUESTION_CODE=?")
                                         .arg(questionTables(q.kind).options),
                                     {q.levelId, letter});
        // Clicking through the page's script runs the page's own handlers, so recording follows
        // the same path as a user's click.
        questionPage(w)->runScript(QStringLiteral("document.getElementById('answer_select_%1').click();").arg(option));
    }

private slots:

    // Each exam has one place on the chart's axis and one label, by day and
    // time: two exams of a day are told apart.
    void examChartLabelsEachExamOnce()
    {
        // Four exams on two days. Two of them share the exact minute 15:30, so their labels would
        // collide without a suffix.
        const QDate day(2026, 12, 12);
        QVector<ExamResult> exams;
        for (const QDateTime &at : {QDateTime(day, QTime(9, 5)), QDateTime(day, QTime(15, 30)),
                                    QDateTime(day, QTime(15, 30)), QDateTime(day.addDays(1), QTime(8, 0))})
            exams << ExamResult{at, TitleLevel::Senior, 60, 100};
        // The chart is owned here and is replaced by reset further down.
        std::unique_ptr<QChart> chart(examScoresChart(exams));
        // value(0) gives null when there is no horizontal axis, hence the QVERIFY before the axis
        // is used.
        auto *axis = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        // Only the repeated minute gets a suffix. The third exam, the second one at 15:30, is
        // labelled with 3, while the first at that minute keeps the plain label.
        QCOMPARE(axis->categoriesLabels(),
                 (QStringList{"12月12日 09:05", "12月12日 15:30", "12月12日 15:30（第3次）", "12月13日 08:00"}));
        // One point per exam, with the duplicate minute included.
        QCOMPARE(static_cast<QLineSeries *>(chart->series().first())->count(), 4);

        // Many exams: fewer labels, none twice.
        exams.clear();
        // Forty exams an hour apart from 08:00 run into the next day, up to 23:00, so every time
        // is distinct.
        for (int i = 0; i < 40; ++i)
            exams << ExamResult{QDateTime(day, QTime(8, 0)).addSecs(3600 * i), TitleLevel::Senior, 60, 100};
        chart.reset(examScoresChart(exams));
        const QStringList labels =
            qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0))->categoriesLabels();
        // Labels are thinned to at most six. Comparing the set's size with the list's size shows
        // that none of them repeats.
        QVERIFY(labels.size() <= 6);
        QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
    }
    void init()
    {
        folder_ = std::make_unique<test::TestFolder>();
        dm_ = test::openBuiltDatabase(*folder_, fixtureBanks());
        // Dialogs are handled by DialogAutomation while a case runs. retestPrintout queues a file
        // name through it and reads back the messages it saw. cleanup stops it before the database
        // goes.
        DialogAutomation::start();
    }

    void cleanup()
    {
        DialogAutomation::stop();
        dm_.reset();
        folder_.reset();
    }

    // One right, one wrong, then re-answered: answers given one after another
    // to one question are one row; answered again later, a new row. The
    // ticks of a check-box question end in one row.
    void recordsAnswersFromThePage()
    {
        // The count of 6 matches the six single-choice fixtures. In that chapter B is the right
        // answer.
        const ChapterRow singles{treeOf("单选章"), "单选章", QuestionKind::SingleChoice, 6};
        auto w = openWindow(singles);
        QVERIFY(w);
        const QuestionRef q1 = questionOf(QuestionKind::SingleChoice, "单1"),
                          q2 = questionOf(QuestionKind::SingleChoice, "单2");
        click(*w, q1, "B");
        // QTRY_COMPARE retries until the value matches or the timeout runs out, because the page
        // reports the click after the call returns.
        QTRY_COMPARE(recorded(), row(q1, true));
        click(*w, q2, "A");
        QTRY_COMPARE(recorded(), row(q1, true) + ' ' + row(q2, false));
        // A second click on the question just answered replaces that row's verdict (wrong becomes
        // right) and adds no row.
        click(*w, q2, "B");  // changed at once: the same answer
        QTRY_COMPARE(recorded(), row(q1, true) + ' ' + row(q2, true));
        // q2 was answered in between, so answering q1 again appends a fourth row instead of
        // changing the first.
        click(*w, q1, "C");  // back to the first: a new answer
        QTRY_COMPARE(recorded(), row(q1, true) + ' ' + row(q2, true) + ' ' + row(q1, false));
        // ANSWERED_AT is stored as local "yyyy-MM-dd HH:mm:ss.zzz" text. The newest row must be
        // less than a minute old.
        QVERIFY(QDateTime::fromString(field("select max(ANSWERED_AT) from study_answer"), "yyyy-MM-dd HH:mm:ss.zzz")
                    .secsTo(QDateTime::currentDateTime())
                < 60);

        const ChapterRow multiples{treeOf("多选章"), "多选章", QuestionKind::MultipleChoice, 2};
        auto m = openWindow(multiples);
        QVERIFY(m);
        const QuestionRef q = questionOf(QuestionKind::MultipleChoice, "多1");
        // A and then C are ticks on one check-box question. They end as a single row whose final
        // verdict is right (1), since the answer is A and C.
        click(*m, q, "A");
        QTRY_COMPARE(number("select count(*) from study_answer where LEVEL_TYPE=2"), 1);
        click(*m, q, "C");
        QTRY_COMPARE(field("select group_concat(IF_RIGHT) from study_answer where LEVEL_TYPE=2"), QStringLiteral("1"));
    }

    // A list page numbers its questions in list order and records each
    // answer with the question's own kind and chapter.
    void listPageRecordsEachQuestionUnderItsOwnChapter()
    {
        // Three kinds from three chapters in one list. The list order sets the numbering: 问二 is 1,
        // 单3 is 2, 练问 is 3 and 练单 is 4.
        const QVector<QuestionRef> list{
            questionOf(QuestionKind::CaseAnalysis, "问二"), questionOf(QuestionKind::SingleChoice, "单3"),
            questionOf(QuestionKind::MixedExercise, "练问"), questionOf(QuestionKind::MixedExercise, "练单")};
        // Tree 0 and no kind, with the count taken from the list size. Only the explicit questions
        // define the page.
        auto w = openWindow({0, "错题重练", std::nullopt, list.size()}, list);
        QVERIFY(w);
        QCOMPARE(labelText(*w, "totalLabel"), QStringLiteral("共    计：4题"));
        // The element "point_1" exists, so the list page numbers its questions from 1.
        const QString page = questionPage(*w)->elementAttributeSync(QStringLiteral("point_1"), "id");
        QCOMPARE(page, QStringLiteral("point_1"));
        click(*w, list[0], "A");
        // The face of button 1 after a right answer is 1. Button 3 after a wrong answer shows 2,
        // and button 4 after a right one shows 1 again.
        QTRY_COMPARE(w->navigationButton(1)->property("face").toInt(), 1);
        click(*w, list[2], "B");  // a check box: B alone is wrong
        QTRY_COMPARE(w->navigationButton(3)->property("face").toInt(), 2);
        click(*w, list[3], "D");
        QTRY_COMPARE(w->navigationButton(4)->property("face").toInt(), 1);
        // 单3 was never clicked, so three rows are recorded. Each row carries its own question's
        // kind code and tree, not the list's.
        QCOMPARE(recorded(), row(list[0], true) + ' ' + row(list[2], false) + ' ' + row(list[3], true));
        QCOMPARE(labelText(*w, "unansweredLabel"), QStringLiteral("未完成：1题"));
    }

    void chapterAccuracyNeedsFiveAnswers()
    {
        // Every answer counts toward its chapter, so five answers to one question reach the
        // threshold just as five questions would.
        const QDateTime at = QDateTime::currentDateTime();
        const QuestionRef single = questionOf(QuestionKind::SingleChoice, "单1"),
                          multiple = questionOf(QuestionKind::MultipleChoice, "多1"),
                          sub = questionOf(QuestionKind::CaseAnalysis, "问一");
        // Only four answers in the case chapter, below the minimum of five, so that chapter is
        // left out.
        for (int i = 0; i < 4; ++i)  // four answers: not shown
            answer(sub, false, at);
        for (int i = 0; i < 5; ++i)  // 2 of 5 right
            answer(single, i < 2, at);
        for (int i = 0; i < 6; ++i)  // 2 of 6 right: weaker, listed first
            answer(multiple, i < 2, at);
        // Weakest chapter first. The multiple-choice chapter is 2 of 6, which is 33 percent, and
        // the single-choice chapter is 2 of 5, which is 40 percent.
        const QVector<ChapterAccuracy> chapters = chapterAccuracy(*dm_);
        QCOMPARE(chapters.size(), 2);
        QCOMPARE(chapters[0].title, QStringLiteral("多选章"));
        QCOMPARE(chapters[0].book, QStringLiteral("内科"));
        QCOMPARE(chapters[0].percent(), 33);
        QCOMPARE(chapters[1].treeId, single.treeId);
        QCOMPARE(chapters[1].answers, 5);
        QCOMPARE(chapters[1].percent(), 40);
        // The fifth answer lets the case chapter in, whatever its verdict, so three chapters are
        // listed.
        answer(sub, true, at);
        QCOMPARE(chapterAccuracy(*dm_).size(), 3);
    }

    // Answers of one question, oldest first: "R" right, "W" wrong, each with
    // its day and time.
    void leaveTheList_data()
    {
        // Each entry is "R" or "W", then a day offset from 2024-05-01, then a time. A question
        // leaves the list after right answers on two different days following its last mistake.
        // Right answers later on the mistake's own day count, and right answers before the mistake
        // do not.
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("listed");
        QTest::newRow("one mistake") << "W 1 09:00" << true;
        QTest::newRow("right only") << "R 1 09:00, R 2 09:00" << false;
        QTest::newRow("right twice on one day") << "W 1 09:00, R 2 09:00, R 2 18:00" << true;
        QTest::newRow("right on two days") << "W 1 09:00, R 2 09:00, R 4 09:00" << false;
        QTest::newRow("the mistake's day counts after it") << "W 1 09:00, R 1 10:00, R 2 09:00" << false;
        QTest::newRow("right before the mistake does not count") << "R 1 09:00, W 2 09:00, R 3 09:00" << true;
        QTest::newRow("a new mistake resets") << "W 1 09:00, R 2 09:00, R 3 09:00, W 4 09:00, R 5 09:00" << true;
        QTest::newRow("cleared after the new mistake")
            << "W 1 09:00, R 2 09:00, W 3 09:00, R 4 09:00, R 5 09:00" << false;
    }

    void leaveTheList()
    {
        QFETCH(QString, answers);
        QFETCH(bool, listed);
        const QuestionRef q = questionOf(QuestionKind::SingleChoice, "单1");
        const QDate start(2024, 5, 1);
        // Entries are split on ", " and each one on spaces, then written in the order given.
        for (const QString &a : answers.split(", ")) {
            const QStringList parts = a.split(' ');
            answer(q, parts[0] == "R", QDateTime(start.addDays(parts[1].toInt()), QTime::fromString(parts[2])));
        }
        // questionsOf keeps only the questions of the retest list, in its order.
        QCOMPARE(questionsOf(retestQuestions(*dm_)).contains(q), listed);
    }

    void retestListsTheOldestMistakeFirst()
    {
        const QuestionRef a = questionOf(QuestionKind::SingleChoice, "单1"),
                          b = questionOf(QuestionKind::CaseAnalysis, "问一"),
                          c = questionOf(QuestionKind::SingleChoice, "单2");
        const QDateTime day(QDate(2024, 5, 1), QTime(9, 0));
        // The last mistakes fall on day+1 for a, day for b and day+2 for c. Oldest first that is
        // b, a, c, and c's earlier mistake at day-3 does not move it forward.
        answer(a, false, day.addDays(1));
        answer(b, false, day);
        answer(c, false, day.addDays(-3));
        answer(c, false, day.addDays(2));  // its last mistake is the newest
        QCOMPARE(questionsOf(retestQuestions(*dm_)), (QVector<QuestionRef>{b, a, c}));
    }

    // A mock exam's answered items join the record one by one, linked to
    // their exam: its mistakes are re-tested beside those of practice, each
    // with where it was made, and leave the list by the same rule.
    void examMistakesAreRetestedWithTheirSource()
    {
        const QuestionRef a = questionOf(QuestionKind::SingleChoice, "单1"),
                          b = questionOf(QuestionKind::CaseAnalysis, "问一"),
                          c = questionOf(QuestionKind::MultipleChoice, "多1");
        const QDateTime day(QDate(2024, 5, 1), QTime(9, 0));
        answer(a, false, day);
        // One score row and two answered items, b wrong and c right. The items are recorded a day
        // after a's practice mistake.
        recordExam(*dm_, day.addDays(1), TitleLevel::AssociateSenior, {ScoreRow{7, "案例分析题", 2, 1, 2, 1, 50}},
                   {{b, false}, {c, true}});
        // The exam's items are appended after the practice row, in the order they were passed.
        QCOMPARE(recorded(), row(a, false) + " " + row(b, false) + " " + row(c, true));
        // study_exam_answer links exam 1 to each of its answer rows. Joining on ANSWER_ID brings
        // back their level ids in that order.
        QCOMPARE(field("select group_concat(x.EXAM_ID || ':' || a.LEVEL_ID) from study_exam_answer x "
                       "join study_answer a on a.ID = x.ANSWER_ID"),
                 QStringLiteral("1:%1,1:%2").arg(b.levelId).arg(c.levelId));
        QVector<RetestQuestion> list = retestQuestions(*dm_);
        // c was right in the exam, so only a and b are listed. They are ordered by the age of
        // their mistakes.
        QCOMPARE(questionsOf(list), (QVector<QuestionRef>{a, b}));
        // Each source names where the mistake was made, with its date. For an exam the title level
        // is added as well.
        QCOMPARE(sourcesOf(list), (QStringList{"练习 2024年5月1日", "模拟考试 2024年5月2日（副高级职称）"}));
        // Right answers on two later days clear b by the same rule as practice mistakes.
        answer(b, true, day.addDays(2));
        answer(b, true, day.addDays(3));
        QCOMPARE(questionsOf(retestQuestions(*dm_)), QVector<QuestionRef>{a});
    }

    // The memory model reads each question's answers in order, by day: the
    // questions whose review is due come most overdue first, and a question
    // answered today is not due.
    void reviewsComeMostOverdueFirst()
    {
        const QDate today(2024, 5, 20);
        const QTime nine(9, 0);
        const QuestionRef a = questionOf(QuestionKind::SingleChoice, "单1"),
                          b = questionOf(QuestionKind::CaseAnalysis, "问一"),
                          c = questionOf(QuestionKind::SingleChoice, "单2"),
                          d = questionOf(QuestionKind::MultipleChoice, "多1");
        answer(a, true, QDateTime(today.addDays(-10), nine));  // interval 3: due 7 days ago
        answer(b, false, QDateTime(today.addDays(-3), nine));  // interval 1: due 2 days ago
        answer(c, true, QDateTime(today, nine));               // due in 3 days
        answer(d, true, QDateTime(today.addDays(-20), nine));  // 3 days, then 11: due 6 days ago
        answer(d, true, QDateTime(today.addDays(-17), nine));
        // One memory per answered question, which makes four here.
        const QVector<QuestionMemory> memories = questionMemories(*dm_);
        QCOMPARE(memories.size(), 4);
        const auto memoryOf = [&](const QuestionRef &q) {
            return *std::find_if(memories.cbegin(), memories.cend(),
                                 [&](const QuestionMemory &m) { return m.question == q; });
        };
        QCOMPARE(memoryOf(d).answers, 2);
        QCOMPARE(memoryOf(d).state.lastAnswer, today.addDays(-17));
        // The stability after d's two right answers, compared within 1e-5.
        QVERIFY(qAbs(memoryOf(d).state.stability - 10.738926) < 1e-5);
        QVERIFY(!memoryOf(b).firstRight);
        // a is due 7 days ago, d 6 days ago and b 2 days ago. c, answered today, is not due.
        QCOMPARE(dueReviews(memories, today), (QVector<QuestionRef>{a, d, b}));
        // Seen from eight days earlier nothing is due yet. The earliest due date, a's, falls on
        // today-7.
        QCOMPARE(dueReviews(memories, today.addDays(-8)), QVector<QuestionRef>{});
    }

    void studyPlan_data()
    {
        QTest::addColumn<QString>("exam");  // empty: no exam date
        QTest::addColumn<QString>("now");
        QTest::addColumn<qint64>("unanswered");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("countdown");
        QTest::addColumn<qint64>("studyDays");
        QTest::addColumn<qint64>("perDay");
        // A short alias for the state most rows expect.
        const auto Ahead = int(StudyPlan::Ahead);
        QTest::newRow("no exam date") << ""
                                      << "2024-05-01T10:00" << qint64(90) << int(StudyPlan::NoExamDate) << qint64(0)
                                      << qint64(0) << qint64(0);
        // From May 1 at 10:00 to May 11 at 00:00 the countdown is 10 days. 95 questions over 10
        // days is 9.5, which is rounded up to 10 per day.
        QTest::newRow("ten days, rounded up")
            << "2024-05-11T00:00"
            << "2024-05-01T10:00" << qint64(95) << Ahead << qint64(10) << qint64(10) << qint64(10);
        // An exam at midnight an hour away still gives one study day. All 7 questions fall on that
        // day.
        QTest::newRow("exam tomorrow") << "2024-05-02T00:00"
                                       << "2024-05-01T23:00" << qint64(7) << Ahead << qint64(1) << qint64(1)
                                       << qint64(7);
        QTest::newRow("all answered") << "2024-05-11T00:00"
                                      << "2024-05-01T10:00" << qint64(0) << Ahead << qint64(10) << qint64(10)
                                      << qint64(0);
        // An exam at midnight of the same day is ExamToday. The countdown and the plan are zero.
        QTest::newRow("exam today") << "2024-05-01T00:00"
                                    << "2024-05-01T10:00" << qint64(7) << int(StudyPlan::ExamToday) << qint64(0)
                                    << qint64(0) << qint64(0);
        // A date eleven days back gives a countdown of -11 and no plan.
        QTest::newRow("exam passed") << "2024-04-20T00:00"
                                     << "2024-05-01T10:00" << qint64(7) << int(StudyPlan::ExamPassed) << qint64(-11)
                                     << qint64(0) << qint64(0);
    }

    void studyPlan()
    {
        QFETCH(QString, exam);
        QFETCH(QString, now);
        QFETCH(qint64, unanswered);
        // An empty string stands for no exam date.
        const std::optional<QDateTime> examDate =
            exam.isEmpty() ? std::nullopt : std::optional(QDateTime::fromString(exam, Qt::ISODate));
        const StudyPlan plan = lc::studyPlan(examDate, QDateTime::fromString(now, Qt::ISODate), unanswered);
        QTEST(int(plan.state), "state");
        QTEST(plan.countdown, "countdown");
        QTEST(plan.studyDays, "studyDays");
        QTEST(plan.perDay, "perDay");
        // The unanswered count passes through unchanged.
        QCOMPARE(plan.unanswered, unanswered);
    }

    // The bank's checked questions: 6 + 2 single and multiple choice, 2 case
    // sub-questions, a single choice and a group's sub-question of the
    // exercise; answering one twice, or one the bank no longer holds, counts once
    // or not at all. The plan reads the stored exam date.
    void unansweredQuestionsAndTheStoredExamDate()
    {
        // 6 single, 2 multiple, 2 case sub-questions, plus the exercise's single choice and its
        // group's one sub-question, which makes 12. The group itself is not counted.
        QCOMPARE(unansweredQuestionCount(*dm_), 12);
        const QDateTime now = QDateTime::currentDateTime();
        const QuestionRef q = questionOf(QuestionKind::SingleChoice, "单1");
        // Two answers to one question remove it once. 练问 removes one more. The unknown level
        // 999999 removes none, leaving 10.
        answer(q, true, now);
        answer(q, false, now);
        answer(questionOf(QuestionKind::MixedExercise, "练问"), true, now);
        answer({999999, QuestionKind::SingleChoice, q.treeId}, true, now);
        QCOMPARE(unansweredQuestionCount(*dm_), 10);
        QCOMPARE(lc::studyPlan(*dm_, now).state, StudyPlan::NoExamDate);
        // With the exam five days away, 10 unanswered questions need 2 a day.
        storeExamDate(*dm_, now.date().addDays(5));
        const StudyPlan plan = lc::studyPlan(*dm_, now);
        QCOMPARE(plan.state, StudyPlan::Ahead);
        QCOMPARE(plan.perDay, 2);
    }

    void answersPerDayCoverThirtyDays()
    {
        const QDate today(2024, 5, 31);
        const QuestionRef q = questionOf(QuestionKind::SingleChoice, "单1");
        // 23:59 and 00:00 today both fall on the last day, giving one right and one wrong answer.
        answer(q, true, QDateTime(today, QTime(23, 59)));
        answer(q, false, QDateTime(today, QTime(0, 0)));
        // The window covers today-29 to today. The answer at today-30 and the one tomorrow are
        // outside it, so 3 answers are counted.
        answer(q, true, QDateTime(today.addDays(-29), QTime(8, 0)));
        answer(q, true, QDateTime(today.addDays(-30), QTime(8, 0)));  // too old
        answer(q, true, QDateTime(today.addDays(1), QTime(0, 0)));    // tomorrow
        const QVector<DayCount> days = answersPerDay(*dm_, today);
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.first().day, today.addDays(-29));
        QCOMPARE(days.first().right, 1);
        QCOMPARE(days.last().right, 1);
        QCOMPARE(days.last().wrong, 1);
        int total = 0;
        for (const DayCount &d : days)
            total += d.right + d.wrong;
        QCOMPARE(total, 3);
    }

    // A database built before the record opens, gains its tables, and is
    // otherwise the same: schema and rows.
    void olderDatabaseGainsTheRecordTables()
    {
        // The database is closed, then changed through a separate connection. The four record
        // tables are dropped and a tbl_collect row is added, so there is user data that must
        // survive the upgrade.
        dm_->close();
        {
            Connection db;
            db.open(DataModule::databasePath());
            db.execute("drop table study_answer; drop table study_exam; drop table study_exam_part; "
                       "drop table study_exam_answer;"
                       "insert into tbl_collect (LEVEL_ID, LEVEL_TYPE, TREE_ID, FUNCTION_TYPE) values (7, 1, 2, 1)");
        }
        // Schema text without any object whose name contains "study", sorted by name. Before and
        // after can then be compared while the record tables are ignored.
        const auto schema = [this] {
            return field("select group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), ';') from (select * from "
                         "sqlite_master where name not like '%study%' order by name)");
        };
        const QString collect = "select group_concat(LEVEL_ID || '/' || TREE_ID) from tbl_collect";
        // The connection is opened directly instead of through dm_->open, so no tables are added
        // yet and the count is 0.
        dm_->connection.open(DataModule::databasePath());
        QCOMPARE(number("select count(*) from sqlite_master where name like 'study%'"), 0);
        const QString before = schema(), rowsBefore = field(collect);
        dm_->close();
        // Reopening through the module adds the four tables and leaves other objects and rows as
        // they were.
        dm_->open();
        for (const QString &table : kRecordTables)
            QCOMPARE(number("select count(*) from sqlite_master where type='table' and name=?", {table}), 1);
        QCOMPARE(schema(), before);
        QCOMPARE(field(collect), rowsBefore);
        // Opening again changes nothing.
        const QString full = field("select group_concat(sql, ';') from sqlite_master");
        dm_->close();
        dm_->open();
        QCOMPARE(field("select group_concat(sql, ';') from sqlite_master"), full);
    }

    // A backup carries the record; a restore brings it back, and a backup
    // made before the record existed is restored and gains the tables.
    void backupAndRestoreKeepTheRecord()
    {
        const QuestionRef q = questionOf(QuestionKind::SingleChoice, "单1");
        PracticeRecord record;
        // An answer is recorded through PracticeRecord, with no page involved.
        record.answered(*dm_, q, false);
        recordExam(*dm_, QDateTime::currentDateTime(), TitleLevel::Senior, {ScoreRow{1, "单选题", 20, 15, 20, 15, 75}});
        const QString withRecord = folder_->path(defaultBackupName(QDate(2024, 5, 1)));
        takeBackup(*dm_, withRecord);
        record.answered(*dm_, questionOf(QuestionKind::SingleChoice, "单2"), true);
        // Changes made after the backup, a new answer and the deleted exam parts. The restore must
        // undo both.
        Query(dm_->connection).exec("delete from study_exam_part");
        restoreBackup(*dm_, withRecord);
        QCOMPARE(recorded(), row(q, false));
        // The exam part comes back with its title, right count and score. The score is read back
        // as "15.0".
        QCOMPARE(field("select SUBJECT_TYPE_TITLE || RIGHT_TOTAL || '/' || SCORE from study_exam_part"),
                 QStringLiteral("单选题15/15.0"));
        QCOMPARE(questionsOf(retestQuestions(*dm_)), QVector<QuestionRef>{q});

        const QString older = folder_->path(defaultBackupName(QDate(2024, 4, 1)));
        // Made from the current database and then stripped of the record tables, so it looks like
        // a backup from before the record existed.
        takeBackup(*dm_, older);
        {
            Connection db;
            db.open(older);
            db.execute("drop table study_answer; drop table study_exam; drop table study_exam_part; "
                       "drop table study_exam_answer");
        }
        // The stripped file is passed to requireQuestionDatabase before it is restored.
        requireQuestionDatabase(older);
        restoreBackup(*dm_, older);
        // After the restore the tables exist and are empty, and recording works again.
        QCOMPARE(number("select count(*) from study_answer"), 0);
        record.answered(*dm_, q, true);
        QCOMPARE(number("select count(*) from study_answer"), 1);
    }

    // With data the cards show their charts; a chapter's bar and 错题重练
    // ask for practice windows, which the main window opens.
    void statisticsWindowOpensPracticeWindows()
    {
        folder_->linkImages();
        const QDateTime now = QDateTime::currentDateTime();
        const QuestionRef single = questionOf(QuestionKind::SingleChoice, "单1"),
                          sub = questionOf(QuestionKind::CaseAnalysis, "问一");
        // One wrong answer and then four right ones, a second apart, all on the same day. The
        // chapter reaches five answers, yet 单1 stays on the retest list because its right answers
        // are on one day only.
        for (int i = 0; i < 5; ++i)
            answer(single, i > 0, now.addSecs(-600 + i));
        answer(sub, false, now);
        MainWindow main(*dm_);
        main.show();
        QCOMPARE(test::child<PictureButton>(&main, "studyStatsButton")->accessibleName(), QStringLiteral("学习统计"));
        QTest::mouseClick(test::child<PictureButton>(&main, "studyStatsButton"), Qt::LeftButton);
        QPointer<StudyStatsWindow> stats = main.findChild<StudyStatsWindow *>();
        QVERIFY(stats && stats->isVisible());
        auto *dayChart = test::child<QChartView>(stats, "dayChart");
        auto *examEmpty = test::child<QLabel>(stats, "examEmptyLabel");
        auto *retestButton = test::child<QPushButton>(stats, "retestButton");
        QCOMPARE(test::child<QStackedWidget>(stats, "dayCard")->currentWidget(), dayChart);
        QCOMPARE(test::child<QStackedWidget>(stats, "chapterCard")->currentIndex(), 0);
        QCOMPARE(test::child<QStackedWidget>(stats, "examCard")->currentWidget(), examEmpty);
        QVERIFY(examEmpty->text().contains(QStringLiteral("还没有模拟考试记录")));
        // 10 of the 12 questions are unanswered after 单1 and 问一.
        QVERIFY(test::child<QLabel>(stats, "unansweredTile")->text().contains(QStringLiteral(">10<")));
        QCOMPARE(retestButton->accessibleName(), QStringLiteral("错题重练"));
        // 单1's mistake is about ten minutes older than 问一's, so it comes first.
        QCOMPARE(stats->retestList(), (QVector<QuestionRef>{single, sub}));
        QVERIFY(test::child<QLabel>(stats, "retestLabel")->text().contains(QStringLiteral("<b>2</b>")));

        // Index 0 is the single-choice chapter, the only one with five answers.
        stats->chooseChapter(0);
        QPointer<PracticeWindow> chapter = test::windowOfType<PracticeWindow>();
        QVERIFY(chapter && chapter->isVisible());
        QCOMPARE(chapter->chapter().treeId, single.treeId);
        QCOMPARE(chapter->chapter().problemCount, 6);
        QTest::mouseClick(retestButton, Qt::LeftButton);
        QPointer<PracticeWindow> retest;
        // The retest window is the practice window that is not the chapter window.
        for (PracticeWindow *w : test::windowsOfType<PracticeWindow>())
            if (w != chapter)
                retest = w;
        QVERIFY(retest && retest != chapter);
        QCOMPARE(labelText(*retest, "titleLabel"), QStringLiteral("错题重练"));
        QCOMPARE(retest->questions(), (QVector<QuestionRef>{single, sub}));
        QVERIFY(questionPage(*retest)->waitUntilLoaded(20000));
        // Back in the window, the record is read again once it has changed.
        QEvent activate(QEvent::WindowActivate);
        const QChart *shown = dayChart->chart();
        QApplication::sendEvent(stats, &activate);
        QCOMPARE(dayChart->chart(), shown);
        // 问一 answered A is right. That makes a seventh row, and the next activation rebuilds the
        // chart.
        click(*retest, sub, "A");
        QTRY_COMPARE(number("select count(*) from study_answer"), 7);
        QApplication::sendEvent(stats, &activate);
        QVERIFY(dayChart->chart() != shown);
        QCOMPARE(stats->retestList().size(), 2);  // right once is not enough
        retest->close();
        chapter->close();
        stats->close();
        // Closing the stats window deletes it, and the QPointer becomes null.
        QTRY_VERIFY(stats.isNull());
    }

    // 错题重练's 导出PDF writes the questions to re-test, by chapter, with
    // their answers and record.
    void retestPrintout()
    {
        const QDateTime now = QDateTime::currentDateTime();
        answer(questionOf(QuestionKind::SingleChoice, "单1"), false, now.addSecs(-60));
        answer(questionOf(QuestionKind::CaseAnalysis, "问一"), false, now);
        StudyStatsWindow stats(*dm_);
        stats.show();
        const QString file = folder_->path("retest.pdf");
        // The save dialog receives this path.
        DialogAutomation::queueFile(file);
        test::child<QPushButton>(&stats, "retestPdfButton")->click();
        QCOMPARE(DialogAutomation::shown().last(), QStringLiteral("已导出到 ") + file);
        const QString text = test::pdfText(file);
        // For 单1 the record line reads: answered once, right 0 times, last answer wrong.
        for (const char *expected : {"错题重练", "单1", "问一", "正确答案", "作答记录：答过1次，答对0次，最近一次答错"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // 单2 was never answered, so it is not exported.
        QVERIFY(!text.contains(QStringLiteral("单2")));
    }

    // 今日复习 opens a practice window on the questions due, the most
    // overdue first; an answer there reschedules the question, and the
    // window counts it no more.
    void reviewButtonOpensTheDueQuestions()
    {
        folder_->linkImages();
        const QDateTime now = QDateTime::currentDateTime();
        const QuestionRef a = questionOf(QuestionKind::SingleChoice, "单1"),
                          b = questionOf(QuestionKind::SingleChoice, "单2");
        // a and b, answered right 9 and 10 days ago, are both due. b is more overdue, so it is
        // listed first.
        answer(a, true, now.addDays(-9));
        answer(b, true, now.addDays(-10));
        MainWindow main(*dm_);
        main.show();
        // Opened directly instead of through the main window's button.
        main.openStudyStats();
        QPointer<StudyStatsWindow> stats = main.findChild<StudyStatsWindow *>();
        QVERIFY(stats && stats->isVisible());
        auto *reviewButton = test::child<QPushButton>(stats, "reviewButton");
        QCOMPARE(reviewButton->accessibleName(), QStringLiteral("今日复习"));
        QVERIFY(reviewButton->isEnabled());
        QVERIFY(test::child<QLabel>(stats, "reviewLabel")->text().contains(QStringLiteral("<b>2</b>")));
        QTest::mouseClick(reviewButton, Qt::LeftButton);
        QPointer<PracticeWindow> review = test::windowOfType<PracticeWindow>();
        QVERIFY(review && review->isVisible());
        QCOMPARE(labelText(*review, "titleLabel"), QStringLiteral("今日复习"));
        QCOMPARE(review->questions(), (QVector<QuestionRef>{b, a}));
        QVERIFY(questionPage(*review)->waitUntilLoaded(20000));
        click(*review, b, "B");
        // A right answer to b adds a third row. The activation that follows reschedules b, leaving
        // only a.
        QTRY_COMPARE(number("select count(*) from study_answer"), 3);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(stats, &activate);
        QCOMPARE(stats->reviewList(), QVector<QuestionRef>{a});
        review->close();
        stats->close();
        QTRY_VERIFY(stats.isNull());
    }

    // The question bank's grid shows each chapter's answered questions out
    // of its total, and its accuracy once it has 5 answers; answers given in
    // a practice page show when the main window is active again.
    void questionBankGridShowsProgress()
    {
        folder_->linkImages();
        MainWindow main(*dm_);
        main.show();
        main.openQuestionBank();
        const QAbstractItemModel *grid = test::child<QueryGrid>(&main, "chapterGrid")->model();
        QCOMPARE(grid->headerData(3, Qt::Horizontal).toString(), QStringLiteral("已练"));
        QCOMPARE(grid->headerData(4, Qt::Horizontal).toString(), QStringLiteral("正确率"));
        // Sends WindowActivate so the main window reads the record again. It then returns chapter
        // 0's answered and accuracy cells.
        const auto progress = [&] {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&main, &activate);
            return grid->index(0, 3).data().toString() + " " + grid->index(0, 4).data().toString();
        };
        QCOMPARE(grid->index(0, 1).data().toString(), QStringLiteral("单选章"));
        // Below five answers the accuracy cell is empty.
        QCOMPARE(progress(), QStringLiteral("0/6 "));
        const std::unique_ptr<PracticeWindow> window = openWindow(chapterRow(*dm_, treeOf("单选章")));
        QVERIFY(window);
        // 单1 is answered A, which is wrong, and 单2 to 单4 are answered B, which is right.
        for (int i = 1; i <= 4; ++i)
            click(*window, questionOf(QuestionKind::SingleChoice, QStringLiteral("单%1").arg(i)), i == 1 ? "A" : "B");
        QTRY_COMPARE(number("select count(*) from study_answer"), 4);
        QCOMPARE(progress(), QStringLiteral("4/6 "));
        click(*window, questionOf(QuestionKind::SingleChoice, "单5"), "B");
        QTRY_COMPARE(number("select count(*) from study_answer"), 5);
        // The fifth answer shows accuracy: 4 right out of 5 is 80 percent.
        QCOMPARE(progress(), QStringLiteral("5/6 80%"));
    }

    // A practice window marks the questions answered before it opened in
    // the lighter colour of their last verdict; its counts are those of the
    // window, and an answer in it takes the full colour.
    void panelMarksEarlierAnswers()
    {
        folder_->linkImages();
        const QDateTime before = QDateTime::currentDateTime().addDays(-2);
        const QuestionRef one = questionOf(QuestionKind::SingleChoice, "单1"),
                          two = questionOf(QuestionKind::SingleChoice, "单2"),
                          sub = questionOf(QuestionKind::CaseAnalysis, "问二");
        answer(one, false, before);
        // Written a minute after the mistake, so 单1's last verdict is right.
        answer(one, true, before.addSecs(60));  // its last verdict
        answer(two, false, before);
        answer(sub, true, before);
        std::unique_ptr<PracticeWindow> chapter = openWindow(chapterRow(*dm_, treeOf("单选章")));
        QVERIFY(chapter);
        const auto faces = [](PracticeWindow &w, int count) {
            QList<int> list;
            for (int n = 1; n <= count; ++n)
                list << int(faceOf(w.navigationButton(n)));
            return list;
        };
        const int plain = int(ButtonFace::Plain), right = int(ButtonFace::EarlierRight),
                  wrong = int(ButtonFace::EarlierWrong);
        // 单1 is lighter right, 单2 lighter wrong and 单3 plain.
        QCOMPARE(faces(*chapter, 3), (QList<int>{right, wrong, plain}));
        // Earlier answers do not count: all 6 questions are still unanswered in this window.
        QCOMPARE(chapter->unansweredCount(), 6);
        QCOMPARE(labelText(*chapter, "answeredLabel"), QStringLiteral("已完成： 0 题"));
        click(*chapter, two, "B");
        QTRY_COMPARE(faceOf(chapter->navigationButton(2)), ButtonFace::Green);
        QCOMPARE(chapter->unansweredCount(), 5);
        // A list numbers its questions in order; the case chapter's second
        // sub-question is number 2 of its page.
        std::unique_ptr<PracticeWindow> list = openWindow({0, "错题重练", std::nullopt, 2}, {sub, one});
        QVERIFY(list);
        QCOMPARE(faces(*list, 2), (QList<int>{right, right}));
        // In the case chapter, 问二 was answered earlier and is number 2, while 问一 stays plain.
        std::unique_ptr<PracticeWindow> cases = openWindow(chapterRow(*dm_, treeOf("病例章")));
        QVERIFY(cases);
        QCOMPARE(faces(*cases, 2), (QList<int>{plain, right}));
    }

    void emptyRecordSaysWhatToDo()
    {
        folder_->linkImages();
        StudyStatsWindow stats(*dm_);
        stats.setAttribute(Qt::WA_DeleteOnClose, false);
        stats.show();
        auto *dayEmpty = test::child<QLabel>(&stats, "dayEmptyLabel");
        // With no answers every card shows its empty label instead of a chart.
        QCOMPARE(test::child<QStackedWidget>(&stats, "dayCard")->currentWidget(), dayEmpty);
        QVERIFY(dayEmpty->text().contains(QStringLiteral("还没有练习记录")));
        QCOMPARE(test::child<QStackedWidget>(&stats, "chapterCard")->currentWidget(),
                 test::child<QLabel>(&stats, "chapterEmptyLabel"));
        QCOMPARE(test::child<QStackedWidget>(&stats, "examCard")->currentWidget(),
                 test::child<QLabel>(&stats, "examEmptyLabel"));
        QVERIFY(test::child<QLabel>(&stats, "planLabel")->text().contains(QStringLiteral("还没有设置考试日期")));
        // Retest and review are both disabled on an empty record.
        QVERIFY(!test::child<QPushButton>(&stats, "retestButton")->isEnabled());
        QVERIFY(!test::child<QPushButton>(&stats, "reviewButton")->isEnabled());
        QVERIFY(test::child<QLabel>(&stats, "forecastLabel")->text().contains(QStringLiteral("再做 30 道新题")));
        // Each title-bar button has a non-empty accessible name.
        for (const char *name : {"minimizeButton", "maximizeButton", "closeButton"})
            QVERIFY(!test::child<PictureButton>(&stats, name)->accessibleName().isEmpty());
    }
};

LC_WEB_TEST_MAIN(TestRecord)
#include "test_record.moc"
