// The memory model (FSRS-5 with its default parameters) against intervals
// worked out by hand, and the score forecast's 80 % band against simulated
// candidates.
#include "study/MemoryModel.h"
#include "study/ScoreForecast.h"
#include <QtTest>
#include <random>

using namespace lc;

namespace {

// A question answered once, or more often when `state` says so.
QuestionMemory answered(const QuestionRef &question, const MemoryState &state, bool firstRight)
{
    QuestionMemory m;
    m.question = question;
    m.state = state;
    m.answers = 1;
    m.firstRight = firstRight;
    return m;
}

// A simulated bank: chapters of single choice, multiple choice and case
// analysis (stems of three or of five sub-questions), and the associate
// senior paper drawn from it.
struct SimBank {
    struct Chapter {
        QuestionKind kind;
        QVector<QVector<int>> stems[2];  // case analysis: the sub-questions of each stem, by stem type
        QVector<int> questions;          // every answerable question
    };
    QVector<Chapter> chapters;
    QVector<ForecastPart> parts;
    struct Draw {
        int part;
        int stemType;  // -1: plain questions
        int count;
    };
    QVector<Draw> draws;
    int questionCount = 0;

    SimBank()
    {
        addChapters(QuestionKind::SingleChoice, 8, 150);
        addChapters(QuestionKind::MultipleChoice, 6, 100);
        addChapters(QuestionKind::CaseAnalysis, 6, 0);
        addPart(QuestionKind::SingleChoice, -1, 20, 20);
        addPart(QuestionKind::MultipleChoice, -1, 10, 20);
        addPart(QuestionKind::CaseAnalysis, 0, 8, 24);
        addPart(QuestionKind::CaseAnalysis, 1, 8, 36);
    }
    void addChapters(QuestionKind kind, int count, int questions)
    {
        for (int c = 0; c < count; ++c) {
            Chapter chapter;
            chapter.kind = kind;
            for (int i = 0; i < questions; ++i)
                chapter.questions << questionCount++;
            for (int type : {0, 1})
                for (int s = 0; kind == QuestionKind::CaseAnalysis && s < 15; ++s) {
                    QVector<int> subs;
                    for (int i = 0; i < (type == 0 ? 3 : 5); ++i)
                        subs << questionCount++;
                    chapter.stems[type] << subs;
                    chapter.questions << subs;
                }
            chapters << chapter;
        }
    }
    void addPart(QuestionKind kind, int stemType, int count, double points)
    {
        ForecastPart part;
        part.kind = kind;
        part.points = points;
        double all = 0;
        for (int c = 0; c < chapters.size(); ++c)
            if (chapters[c].kind == kind)
                all += stemType < 0 ? chapters[c].questions.size() : chapters[c].stems[stemType].size();
        for (int c = 0; c < chapters.size(); ++c)
            if (chapters[c].kind == kind)
                part.chapterShare[c] =
                    (stemType < 0 ? chapters[c].questions.size() : chapters[c].stems[stemType].size()) / all;
        part.itemsPerDraw = stemType < 0 ? 1 : stemType == 0 ? 3 : 5;
        part.items = count * part.itemsPerDraw;
        draws << Draw{int(parts.size()), stemType, count};
        parts << part;
    }
};

// A candidate of known ability in every chapter, with their memory of every
// question answered so far.
struct SimCandidate {
    const SimBank &bank;
    std::mt19937 &random;
    QVector<double> ability;  // by chapter
    QHash<int, MemoryState> memory;
    QHash<int, bool> firstRight;

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    SimCandidate(const SimBank &b, std::mt19937 &r) : bank(b), random(r)
    {
        std::normal_distribution<double> kindSpread(0, 0.08), chapterSpread(0, 0.10);
        const double overall = uniform(0.35, 0.9);
        QHash<int, double> kind;
        for (const SimBank::Chapter &c : bank.chapters) {
            if (!kind.contains(code(c.kind)))
                kind[code(c.kind)] = kindSpread(random);
            ability << std::clamp(overall + kind[code(c.kind)] + chapterSpread(random), 0.02, 0.98);
        }
    }
    // The chance of a right answer on `day`: recalled from an earlier
    // answer, or else worked out with the chapter's ability.
    double chanceRight(int chapter, int question, const QDate &day) const
    {
        const auto m = memory.find(question);
        const double recall = m == memory.end() ? 0 : m->recall(day);
        return recall + (1 - recall) * ability[chapter];
    }
    bool answer(int chapter, int question, const QDate &day)
    {
        const bool right = uniform(0, 1) < chanceRight(chapter, question, day);
        const auto m = memory.find(question);
        if (m == memory.end()) {
            memory.insert(question, firstAnswer(right, day));
            firstRight.insert(question, right);
        } else {
            *m = nextAnswer(*m, right, day);
        }
        return right;
    }
    int chapterFor(const ForecastPart &part)
    {
        // In chapter order: a hash's order changes from run to run.
        double u = uniform(0, 1);
        int last = 0;
        for (int c = 0; c < bank.chapters.size(); ++c)
            if (part.chapterShare.contains(c)) {
                last = c;
                if ((u -= part.chapterShare[c]) <= 0)
                    return c;
            }
        return last;
    }
    // Sits a paper on `day`; `record` keeps the answers in memory (a mock
    // paper) or not (the exam). Returns the percent of the points won.
    double sitPaper(const QDate &day, bool record)
    {
        double won = 0, points = 0;
        for (const SimBank::Draw &draw : bank.draws) {
            const ForecastPart &part = bank.parts[draw.part];
            const double perItem = part.points / part.items;
            points += part.points;
            for (int d = 0; d < draw.count; ++d) {
                const int c = chapterFor(part);
                const SimBank::Chapter &chapter = bank.chapters[c];
                const QVector<int> items =
                    draw.stemType < 0 ? QVector<int>{chapter.questions[pick(int(chapter.questions.size()))]}
                                      : chapter.stems[draw.stemType][pick(int(chapter.stems[draw.stemType].size()))];
                for (const int q : items)
                    won += perItem * (record ? answer(c, q, day) : uniform(0, 1) < chanceRight(c, q, day));
            }
        }
        return 100 * won / points;
    }
    QVector<QuestionMemory> memories() const
    {
        QVector<QuestionMemory> all;
        for (int c = 0; c < bank.chapters.size(); ++c)
            for (const int q : bank.chapters[c].questions)
                if (memory.contains(q))
                    all << answered({q, bank.chapters[c].kind, c}, memory[q], firstRight[q]);
        return all;
    }
};

}  // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:

    // Stability, difficulty and the days to the next review after a history
    // of answers (day, right or wrong), worked out by hand from the FSRS-5
    // equations with the default parameters w0 ... w18 = 0.40255, 1.18385,
    // 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
    // 1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621;
    // right is Good (G = 3), wrong is Again (G = 1); FACTOR = 19/81, and at
    // 90 % recall the interval equals the stability.
    //
    //   D0(1) = w4 = 7.1949;  D0(3) = 7.1949 - e^(2 * 0.5345) + 1 = 7.1949 - 2.912466 + 1 = 5.282434;
    //   D0(4) = 7.1949 - e^(3 * 0.5345) + 1 = 3.224502.
    //   After Good:  D' = 0.0046 * 3.224502 + 0.9954 * D;  after Again: D' = 0.0046 * 3.224502 + 0.9954 * (D + 2
    //   * 1.4604).
    //
    // right day 0:  S = w2 = 3.173, D = 5.282434, interval round(3.173) = 3.
    // wrong day 0:  S = w0 = 0.40255, D = 7.1949, interval at least 1.
    // right 0, right 3:  R = (1 + 19/81 * 3 / 3.173)^-0.5 = 0.904698;
    //   S = 3.173 * (1 + e^1.54575 * (11 - 5.282434) * 3.173^-0.1192 * (e^(1.01925 * 0.095302) - 1))
    //     = 3.173 * (1 + 4.691774 * 5.717566 * 0.871503 * 0.102038) = 10.738926;
    //   D = 0.014833 + 0.9954 * 5.282434 = 5.272968; interval 11.
    // right 0, 3, 14:  R = (1 + 19/81 * 11 / 10.738926)^-0.5 = 0.897929;
    //   S = 10.738926 * (1 + 4.691774 * 5.727032 * 10.738926^-0.1192 * (e^(1.01925 * 0.102071) - 1)) = 34.577624;
    //   D = 0.014833 + 0.9954 * 5.272968 = 5.263545; interval 35.
    // right 0, wrong 3:  S'f = 1.9395 * 5.282434^-0.11 * (4.173^0.29605 - 1) * e^(2.2698 * 0.095302) = 1.055561,
    //   below the cap S / e^(0.51655 * 0.6621) = 2.253917, so S = 1.055561;
    //   D = 0.014833 + 0.9954 * (5.282434 + 2.9208) = 8.180332; interval 1.
    // wrong 0, right 0 (same day):  S = 0.40255 * e^(0.51655 * (0 + 0.6621)) = 0.566698;
    //   D = 0.014833 + 0.9954 * 7.1949 = 7.176636; interval 1.
    // wrong 0, right 1:  R = (1 + 19/81 / 0.40255)^-0.5 = 0.794877;
    //   S = 0.40255 * (1 + 4.691774 * 3.823364 * 0.40255^-0.1192 * (e^(1.01925 * 0.205123) - 1)) = 2.265009;
    //   D = 7.176636; interval 2.
    // right 0, right 10 (late):  R = (1 + 19/81 * 10 / 3.173)^-0.5 = 0.758259;
    //   S = 3.173 * (1 + 4.691774 * 5.717566 * 0.871503 * (e^(1.01925 * 0.241741) - 1)) = 23.895876;
    //   D = 5.272968; interval 24.
    void intervalsFollowTheEquations_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<int>("interval");
        QTest::newRow("right") << "0+" << 3.173 << 5.282434 << 3;
        QTest::newRow("wrong") << "0-" << 0.40255 << 7.1949 << 1;
        QTest::newRow("right, right after 3 days") << "0+ 3+" << 10.738926 << 5.272968 << 11;
        QTest::newRow("three rights on time") << "0+ 3+ 14+" << 34.577624 << 5.263545 << 35;
        QTest::newRow("right, wrong after 3 days") << "0+ 3-" << 1.055561 << 8.180332 << 1;
        QTest::newRow("wrong, right the same day") << "0- 0+" << 0.566698 << 7.176636 << 1;
        QTest::newRow("wrong, right the next day") << "0- 1+" << 2.265009 << 7.176636 << 2;
        QTest::newRow("right, right 10 days late") << "0+ 10+" << 23.895876 << 5.272968 << 24;
    }
    void intervalsFollowTheEquations()
    {
        QFETCH(QString, history);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QFETCH(int, interval);
        const QDate start(2026, 3, 1);
        MemoryState state;
        for (const QString &answer : history.split(QLatin1Char(' '))) {
            const QDate day = start.addDays(answer.chopped(1).toInt());
            const bool right = answer.endsWith(QLatin1Char('+'));
            state = state.lastAnswer.isValid() ? nextAnswer(state, right, day) : firstAnswer(right, day);
        }
        QVERIFY2(qAbs(state.stability - stability) < 1e-5, qPrintable(QString::number(state.stability, 'f', 6)));
        QVERIFY2(qAbs(state.difficulty - difficulty) < 1e-5, qPrintable(QString::number(state.difficulty, 'f', 6)));
        QCOMPARE(reviewInterval(state.stability), interval);
        QCOMPARE(state.due(), state.lastAnswer.addDays(interval));
        // On the due day the chance of recall has come down to about 90 %.
        QVERIFY(qAbs(state.recall(state.lastAnswer.addDays(qint64(state.stability))) - 0.9) < 0.02
                || state.stability < 1);
    }

    // 1,000 simulated candidates of known ability per chapter practise (30
    // to 800 answers over three months) and sit up to three mock papers;
    // their exam score on an exam day up to two months ahead falls inside
    // the forecast's 80 % band for 75 % to 85 % of them.
    void bandHoldsTheExamScoreForEightInTen()
    {
        std::mt19937 random(24);
        const SimBank bank;
        const QDate today(2026, 6, 1);
        int inside = 0, forecasts = 0;
        for (int n = 0; n < 1000; ++n) {
            SimCandidate candidate(bank, random);
            const int answers = 30 + candidate.pick(771), mocks = candidate.pick(4);
            // The days of the answers and mock papers, back from today.
            QVector<std::pair<int, bool>> events;
            for (int i = 0; i < answers + mocks; ++i)
                events << std::pair{-candidate.pick(90), i < mocks};
            std::sort(events.begin(), events.end());
            for (const auto &[back, mock] : events) {
                const QDate day = today.addDays(back);
                if (mock) {
                    candidate.sitPaper(day, true);
                } else {
                    const int c = candidate.pick(int(bank.chapters.size()));
                    const QVector<int> &questions = bank.chapters[c].questions;
                    candidate.answer(c, questions[candidate.pick(int(questions.size()))], day);
                }
            }
            const QDate examDay = today.addDays(1 + candidate.pick(60));
            Evidence evidence;
            for (int c = 0; c < bank.chapters.size(); ++c)
                evidence[c] = {bank.chapters[c].kind, int(bank.chapters[c].questions.size())};
            addAnswers(evidence, candidate.memories(), examDay);
            const ScoreForecast forecast = forecastScore(bank.parts, evidence);
            QVERIFY(forecast.ready);
            QVERIFY(forecast.low <= forecast.expected && forecast.expected <= forecast.high);
            const double score = candidate.sitPaper(examDay, false);
            inside += forecast.low <= score && score <= forecast.high;
            ++forecasts;
        }
        qInfo("the band held the exam score for %d of %d candidates", inside, forecasts);
        QVERIFY2(inside >= 750 && inside <= 850, qPrintable(QString::number(inside)));
    }

    // Below kForecastAnswers answered questions there is no forecast, only
    // how many more answers it needs.
    void fewAnswersSayHowManyMore()
    {
        const SimBank bank;
        Evidence evidence;
        for (int c = 0; c < bank.chapters.size(); ++c)
            evidence[c] = {bank.chapters[c].kind, int(bank.chapters[c].questions.size())};
        QVector<QuestionMemory> memories;
        for (int i = 0; i < 12; ++i)
            memories << answered({bank.chapters[0].questions[i], QuestionKind::SingleChoice, 0},
                                 firstAnswer(true, QDate(2026, 6, 1)), true);
        addAnswers(evidence, memories, QDate(2026, 7, 1));
        const ScoreForecast forecast = forecastScore(bank.parts, evidence);
        QVERIFY(!forecast.ready);
        QCOMPARE(forecast.answersNeeded, kForecastAnswers - 12);
        QCOMPARE(forecastScore({}, evidence).answersNeeded, 0);
    }
};

QTEST_GUILESS_MAIN(TestMemory)
#include "test_memory.moc"
