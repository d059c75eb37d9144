// The study record at 100,000 recorded answers and 200 recorded exams on a
// generated bank of 100,000 questions: the 学习统计 window opened until every
// chart has been drawn (with the reviews due and the score forecast), beside
// reading its figures without the window; the question bank's chapter list
// with its progress columns; and
// recording one answer in a practice window, a new row beside the update of
// the row of a question answered again at once, and beside the new row's
// statement without its commit to disk.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_record
#include "GeneratedFolder.h"
#include "Timing.h"
#include "mainwin/ChapterList.h"
#include "store/DataModule.h"
#include "study/Reviews.h"
#include "study/ScoreForecast.h"
#include "study/StudyRecord.h"
#include "study/StudyStats.h"
#include "study/StudyStatsWindow.h"
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The checked questions of the bank, with their kind and chapter.
QVector<lc::QuestionRef> answerableQuestions(lc::DataModule &dm)
{
    QVector<lc::QuestionRef> questions;
    lc::Query q(dm.connection);
    for (lc::QuestionKind kind : {lc::QuestionKind::SingleChoice, lc::QuestionKind::MultipleChoice,
                                  lc::QuestionKind::CaseAnalysis, lc::QuestionKind::MixedExercise}) {
        const lc::QuestionTables &t = lc::questionTables(kind);
        for (q.open(QStringLiteral("select LEVEL_ID, TREE_ID from %1 l where exists (select 1 from %2 o where "
                                   "o.LEVEL_ID = l.LEVEL_ID)")
                        .arg(t.levels, t.options));
             !q.eof(); q.next())
            questions << lc::QuestionRef{q.asInt(0), kind, q.asInt(1)};
    }
    return questions;
}

// 100,000 answers over the last 120 days to 30,000 of the questions, about
// seven in ten right; 200 exams of four parts.
void writeRecord(lc::DataModule &dm, const QVector<lc::QuestionRef> &questions)
{
    QRandomGenerator random(13);
    const QDateTime now = QDateTime::currentDateTime();
    lc::Transaction tx(dm.connection);
    lc::Query write(dm.connection);
    for (int i = 0; i < 100000; ++i) {
        const lc::QuestionRef &q = questions.at(random.bounded(std::min<qsizetype>(questions.size(), 30000)));
        write.exec(QStringLiteral("insert into study_answer (LEVEL_ID, LEVEL_TYPE, TREE_ID, IF_RIGHT, ANSWERED_AT) "
                                  "values (?, ?, ?, ?, ?)"),
                   {q.levelId, lc::code(q.kind), q.treeId, int(random.bounded(10) < 7),
                    lc::recordTime(now.addSecs(-qint64(random.bounded(120 * 86400))))});
    }
    for (int i = 0; i < 200; ++i) {
        QVector<lc::ScoreRow> parts;
        for (int part = 1; part <= 4; ++part) {
            const int right = 10 + random.bounded(20);
            parts << lc::ScoreRow{part, QStringLiteral("第%1部分").arg(part), 30, right, 30.0, double(right)};
        }
        lc::recordExam(dm, now.addSecs(-qint64(i) * 43200), lc::titleLevel(i % 2), parts);
    }
    tx.commit();
}

void readFigures(lc::DataModule &dm)
{
    const QDateTime now = QDateTime::currentDateTime();
    lc::recordStamp(dm);
    lc::answersPerDay(dm, now.date());
    lc::chapterAccuracy(dm);
    const QVector<lc::QuestionMemory> memories = lc::questionMemories(dm);
    lc::retestQuestions(dm, memories);
    lc::dueReviews(memories, now.date());
    lc::examResults(dm);
    const lc::StudyPlan plan = lc::studyPlan(dm, now);
    lc::BankPaper paper = lc::bankPaper(dm, lc::forecastLevel(dm));
    lc::addAnswers(paper.chapters, memories, plan.examDay.isValid() ? plan.examDay : now.date());
    lc::forecastScore(paper.parts, paper.chapters);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bench::GeneratedFolder folder({100000});
    QFile::link(QStringLiteral(LC_IMAGES), folder.filePath(QStringLiteral("Images")));
    lc::DataModule dm;
    dm.open();
    const QVector<lc::QuestionRef> questions = answerableQuestions(dm);
    std::printf("recording 100,000 answers and 200 exams ...\n");
    writeRecord(dm, questions);
    std::printf("record: %lld answers, %lld exams; %lld chapters with 5 answers or more, %lld questions to re-test\n",
                lc::Query(dm.connection).open(QStringLiteral("select count(*) from study_answer")).asInt(0),
                lc::Query(dm.connection).open(QStringLiteral("select count(*) from study_exam")).asInt(0),
                qint64(lc::chapterAccuracy(dm).size()), qint64(lc::retestQuestions(dm).size()));

    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char *what;
        std::function<void()> work;
    } reads[] = {
        {"answers per day", [&] { lc::answersPerDay(dm, now.date()); }},
        {"accuracy per chapter", [&] { lc::chapterAccuracy(dm); }},
        {"re-test list (with the memory pass)", [&] { lc::retestQuestions(dm); }},
        {"exam scores", [&] { lc::examResults(dm); }},
        {"study plan", [&] { lc::studyPlan(dm, now); }},
        {"memory of every answered question", [&] { lc::questionMemories(dm); }},
        {"reviews due today", [&] { lc::dueReviews(lc::questionMemories(dm), now.date()); }},
        {"the paper's composition from the bank", [&] { lc::bankPaper(dm, lc::forecastLevel(dm)); }},
        {"forecast (memory, paper and estimate)",
         [&] {
             lc::BankPaper paper = lc::bankPaper(dm, lc::forecastLevel(dm));
             lc::addAnswers(paper.chapters, lc::questionMemories(dm), now.date().addDays(30));
             lc::forecastScore(paper.parts, paper.chapters);
         }},
    };
    for (const auto &r : reads)
        std::printf("  %-46s median %7.2f ms\n", r.what, bench::median(bench::timesOf(9, r.work)));
    // The question bank's chapter list of the set of an answered question,
    // with its progress columns, beside reading the list again alone.
    const qint64 questionSet =
        lc::Query(dm.connection)
            .open(QStringLiteral("select ICO_TREE_ID from ICOM_QUESTION_TREE_TABLE where TREE_ID=?"),
                  {questions.first().treeId})
            .asInt(0);
    const double listMs = bench::median(bench::timesOf(9, [&] { lc::rebuildChapterList(dm, questionSet); }));
    std::printf("  %-46s median %7.2f ms (%d chapters)\n", "chapter list with 已练 and 正确率", listMs,
                dm.chapterList.recordCount());
    std::printf("  %-46s median %7.2f ms\n", "its progress read again",
                bench::median(bench::timesOf(9, [&] { dm.chapterList.open(); })));
    const auto statsTimes = bench::interleavedTimes({[&] {
                                                         auto *window = new lc::StudyStatsWindow(dm);
                                                         window->show();
                                                         QCoreApplication::processEvents();
                                                         window->grab();  // every chart drawn
                                                         delete window;
                                                     },
                                                     [&] { readFigures(dm); }},
                                                    9);
    std::printf("学习统计 (target: under 300 ms)\n");
    bench::printSpread("opened, every chart drawn:", statsTimes[0]);
    bench::printSpread("its figures read without the window:", statsTimes[1]);
    std::printf("  ratio %.1f\n", bench::median(statsTimes[0]) / bench::median(statsTimes[1]));

    lc::PracticeRecord record;
    int next = 0;
    const std::vector<double> insert = bench::timesOf(2001, [&] {
        ++next;
        record.answered(dm, questions.at(30000 + next % 20000), next % 3 != 0);
    });
    const std::vector<double> update = bench::timesOf(2001, [&] {
        ++next;
        record.answered(dm, questions.at(30000), next % 2 != 0);
    });
    // The same new rows inside one transaction: the statement's own work,
    // without the commit.
    std::vector<double> uncommitted;
    {
        lc::Transaction tx(dm.connection);
        uncommitted = bench::timesOf(2001, [&] {
            ++next;
            record.answered(dm, questions.at(30000 + next % 20000), next % 3 != 0);
        });
        tx.commit();
    }
    std::printf("recording one answer (target: under 2 ms)\n");
    bench::printSpread("a new row, committed:", insert);
    bench::printSpread("the question's row updated, committed:", update);
    bench::printSpread("a new row inside an open transaction:", uncommitted);
    return 0;
}
