#include "study/ScoreForecast.h"
#include "store/DataModule.h"
#include "study/PaperComposition.h"
#include <algorithm>
#include <cmath>

namespace lc {

namespace {

// The spread of a candidate's accuracy between the chapters of one kind of
// question (about 10 points) and between the kinds (about 8 points).
constexpr double kChapterSpread = 0.10;
constexpr double kKindSpread = 0.08;
// The normal quantile of 90 %: the band leaves 10 % out on either side.
constexpr double kBandZ = 1.2815515655446004;

// A share estimated from `right` of `answers`, drawn towards `prior`, around
// which such shares spread by `spread`: a beta prior worth
// prior * (1 - prior) / spread² - 1 answers. Its mean, its posterior
// variance, and the weight of the prior in the mean.
struct Estimate {
    double mean, variance, priorWeight;
};
Estimate estimate(int right, int answers, double prior, double spread)
{
    const double weight = std::max(2.0, prior * (1 - prior) / (spread * spread) - 1);
    const double mean = (right + weight * prior) / (answers + weight);
    return {mean, mean * (1 - mean) / (answers + weight + 1), weight / (answers + weight)};
}

struct Chapter {
    qint64 treeId = 0;
    Estimate ability{};
    double remembered = 0;  // the share of its questions recalled on the exam day
    double right() const { return remembered + (1 - remembered) * ability.mean; }
};

// The first answers of a group of chapters, and how unevenly they fall on
// its parts (the sum of the squared answers of each part).
struct Totals {
    int answers = 0, right = 0;
    double squares = 0;
    void add(int partAnswers, int partRight)
    {
        answers += partAnswers;
        right += partRight;
        squares += double(partAnswers) * partAnswers;
    }
    // The accuracy of the group, drawn towards `prior`: its parts differ by
    // `partSpread`, so the parts that happen to hold the answers add to
    // what the pooled accuracy does not know.
    Estimate pooled(double prior, double spread, double partSpread) const
    {
        Estimate e = estimate(right, answers, prior, spread);
        if (answers > 0)
            e.variance += partSpread * partSpread * squares / (double(answers) * answers);
        return e;
    }
};

// What the answers say of the candidate: their accuracy overall, in each
// kind of question on the paper and in each of its chapters.
struct Abilities {
    int answers = 0;  // first answers to questions of the paper's kinds
    Estimate overall{};
    QHash<int, Estimate> kinds;  // by kind code
    QHash<qint64, Chapter> chapters;
};

Abilities abilitiesOf(const QVector<ForecastPart> &paper, const Evidence &evidence)
{
    QHash<int, Totals> kinds;
    for (const ForecastPart &part : paper)
        kinds.insert(code(part.kind), {});
    Totals all;
    for (const ChapterEvidence &c : evidence)
        if (const auto k = kinds.find(code(c.kind)); k != kinds.end()) {
            k->add(c.firstAnswers, c.firstRight);
            all.answers += c.firstAnswers;
            all.right += c.firstRight;
        }
    for (const Totals &k : kinds)
        all.squares += double(k.answers) * k.answers;
    Abilities a;
    a.answers = all.answers;
    a.overall = all.pooled(0.5, std::sqrt(1.0 / 12), kKindSpread);  // a uniform prior
    for (auto k = kinds.cbegin(); k != kinds.cend(); ++k)
        a.kinds.insert(k.key(), k->pooled(a.overall.mean, kKindSpread, kChapterSpread));
    for (auto c = evidence.cbegin(); c != evidence.cend(); ++c)
        if (kinds.contains(code(c->kind)))
            a.chapters.insert(c.key(),
                              {c.key(),
                               estimate(c->firstRight, c->firstAnswers, a.kinds[code(c->kind)].mean, kChapterSpread),
                               c->bankQuestions > 0 ? std::min(1.0, c->recalled / c->bankQuestions) : 0.0});
    return a;
}

// The variance of the expected points that comes from the estimates, given
// the points each chapter's ability wins per unit (`gain`): each chapter's
// own, and through the prior of its kind and the overall prior, shared.
double estimateVariance(const Abilities &a, const QHash<qint64, double> &gain, const Evidence &evidence)
{
    double variance = 0, overallGain = 0;
    QHash<int, double> kindGain;
    for (auto g = gain.cbegin(); g != gain.cend(); ++g) {
        const Chapter &c = a.chapters[g.key()];
        variance += g.value() * g.value() * c.ability.variance;
        kindGain[code(evidence[g.key()].kind)] += g.value() * c.ability.priorWeight;
    }
    for (auto k = kindGain.cbegin(); k != kindGain.cend(); ++k) {
        const Estimate &kind = a.kinds[k.key()];
        variance += k.value() * k.value() * kind.variance;
        overallGain += k.value() * kind.priorWeight;
    }
    return variance + overallGain * overallGain * a.overall.variance;
}

}  // namespace

ScoreForecast forecastScore(const QVector<ForecastPart> &paper, const Evidence &evidence)
{
    if (paper.isEmpty())
        return {false, 0};
    const Abilities abilities = abilitiesOf(paper, evidence);
    if (abilities.answers < kForecastAnswers)
        return {false, kForecastAnswers - abilities.answers};

    // The expected points of each part, and the spread of its items' luck:
    // each item right with the chance of its chapter, the sub-questions of
    // a stem from one chapter.
    double points = 0, expected = 0, luck = 0;
    QHash<qint64, double> gain;
    for (const ForecastPart &part : paper) {
        double p = 0, p2 = 0;
        for (auto s = part.chapterShare.cbegin(); s != part.chapterShare.cend(); ++s) {
            const Chapter &c = abilities.chapters[s.key()];
            p += s.value() * c.right();
            p2 += s.value() * c.right() * c.right();
            gain[s.key()] += part.points * s.value() * (1 - c.remembered);
        }
        const double perItem = part.items > 0 ? part.points / part.items : 0;
        points += part.points;
        expected += part.points * p;
        luck += part.items * perItem * perItem * (p * (1 - p) + (part.itemsPerDraw - 1) * (p2 - p * p));
    }
    if (points <= 0)
        return {false, 0};
    const double mean = 100 * expected / points;
    const double spread = 100 * std::sqrt(luck + estimateVariance(abilities, gain, evidence)) / points;
    return {true, 0, mean, std::max(0.0, mean - kBandZ * spread), std::min(100.0, mean + kBandZ * spread)};
}

void addAnswers(Evidence &evidence, const QVector<QuestionMemory> &memories, const QDate &examDay)
{
    for (const QuestionMemory &m : memories) {
        const auto c = evidence.find(m.question.treeId);
        if (c == evidence.end() || c->kind != m.question.kind)
            continue;
        ++c->firstAnswers;
        c->firstRight += int(m.firstRight);
        c->recalled += m.state.recall(std::max(examDay, m.state.lastAnswer));
    }
}

namespace {

// The questions of each chapter of a plain kind.
QHash<qint64, double> chapterCounts(Connection &db, QuestionKind kind)
{
    QHash<qint64, double> counts;
    Query q(db);
    for (q.open(QStringLiteral("select TREE_ID, count(*) from %1 group by TREE_ID").arg(questionTables(kind).levels));
         !q.eof(); q.next())
        counts.insert(q.asInt(0), double(q.asInt(1)));
    return counts;
}

// The stems with sub-questions of each chapter, by stem type, and their sub-questions.
struct StemCounts {
    QHash<qint64, double> stems[2], subs[2];
};
StemCounts stemCounts(Connection &db)
{
    StemCounts counts;
    Query q(db);
    for (q.open(QStringLiteral("select s.TREE_ID, s.level_type, count(distinct s.LEVEL_ID), count(*) from %1 s "
                               "join %1 q on q.UPPER_LEVEL_ID = s.LEVEL_ID where s.UPPER_LEVEL_ID = -1 "
                               "and s.level_type in (0, 1) group by 1, 2")
                    .arg(questionTables(QuestionKind::CaseAnalysis).levels));
         !q.eof(); q.next()) {
        const int type = int(q.asInt(1));
        counts.stems[type].insert(q.asInt(0), double(q.asInt(2)));
        counts.subs[type].insert(q.asInt(0), double(q.asInt(3)));
    }
    return counts;
}

double total(const QHash<qint64, double> &counts)
{
    double sum = 0;
    for (const double n : counts)
        sum += n;
    return sum;
}

ForecastPart partOf(const PaperDraw &draw, const QHash<qint64, double> &draws, const QHash<qint64, double> &items)
{
    ForecastPart part;
    part.kind = draw.kind;
    const double available = total(draws), drawn = std::min<double>(draw.count, available);
    for (auto c = draws.cbegin(); c != draws.cend(); ++c)
        part.chapterShare.insert(c.key(), c.value() / available);
    part.itemsPerDraw = draw.stemType < 0 ? 1 : total(items) / available;
    part.items = drawn * part.itemsPerDraw;
    part.points = (draw.stemType < 0 ? draw.pointsCents * part.items : draw.pointsCents) / 100.0;
    return part;
}

}  // namespace

BankPaper bankPaper(DataModule &dm, TitleLevel level)
{
    BankPaper paper;
    const StemCounts stems = stemCounts(dm.connection);
    for (const int type : {0, 1})
        for (auto c = stems.subs[type].cbegin(); c != stems.subs[type].cend(); ++c) {
            ChapterEvidence &chapter = paper.chapters[c.key()];
            chapter.kind = QuestionKind::CaseAnalysis;
            chapter.bankQuestions += int(c.value());
        }
    for (const PaperDraw &draw : paperDraws(level)) {
        if (draw.stemType >= 0) {
            if (!stems.stems[draw.stemType].isEmpty())
                paper.parts << partOf(draw, stems.stems[draw.stemType], stems.subs[draw.stemType]);
            continue;
        }
        const QHash<qint64, double> counts = chapterCounts(dm.connection, draw.kind);
        for (auto c = counts.cbegin(); c != counts.cend(); ++c)
            paper.chapters[c.key()] = {draw.kind, int(c.value())};
        if (!counts.isEmpty())
            paper.parts << partOf(draw, counts, counts);
    }
    return paper;
}

TitleLevel forecastLevel(DataModule &dm)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select TITLE_LEVEL from study_exam order by HANDED_IN_AT desc, ID desc limit 1"));
    return q.eof() ? TitleLevel::AssociateSenior : titleLevel(int(q.asInt(0)));
}

}  // namespace lc
