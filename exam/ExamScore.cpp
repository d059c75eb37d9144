/*
 * Turns the answered working table into a score per paper part, totals the score table, and
 * formats the total line. scorePaper walks the parts in paper order and counts each part's items
 * and right answers from IF_TRUE. It prices items through pointsPerItemCents from the level's
 * composition. In one transaction it writes TBL_KNOWLEDGE_SCORE, the wrong-answer collection and
 * the study record, and ends the stored attempt. examTotal sums that table back in hundredths, and
 * totalLine prints it without trailing zeros.
 */
#include "exam/ExamScore.h"
#include "exam/ExamAttempt.h"
#include "store/Collections.h"
#include "store/DataModule.h"
#include "study/PaperComposition.h"
#include "study/StudyRecord.h"
#include <QRegularExpression>

namespace lc {

namespace {

// numerator / denominator, a half rounding away from zero (both positive).
int roundedHalfUp(int numerator, int denominator) { return (2 * numerator + denominator) / (2 * denominator); }

// numerator / denominator, a half rounding to the even neighbour (both positive).
int roundedHalfEven(int numerator, int denominator)
{
    // Example: 100 × 3 / 8 gives quotient 37 and twiceRest 8, equal to the denominator. Because 37
    // is odd, the result rounds up to 38.
    const int quotient = numerator / denominator, twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The bank kind of the items of a paper part, by their working-table kind.
QuestionKind bankKindOf(int realTypeId)
{
    // Kinds 99 and 88, and any unknown value, map to case analysis.
    switch (PaperRowKind(realTypeId)) {
    case PaperRowKind::SingleChoice: return QuestionKind::SingleChoice;
    case PaperRowKind::MultipleChoice: return QuestionKind::MultipleChoice;
    default: return QuestionKind::CaseAnalysis;
    }
}

}  // namespace

int pointsPerItemCents(int subjectTypeId, int items, TitleLevel level, int previousCents)
{
    if (items <= 0)
        return previousCents;
    for (const PaperDraw &draw : paperDraws(level))
        if (draw.subjectTypeId == subjectTypeId)
            return draw.stemType < 0 ? draw.pointsCents : roundedHalfUp(draw.pointsCents, items);
    return previousCents;
}

int accuracyPercent(int right, int items) { return items > 0 ? roundedHalfEven(100 * right, items) : 0; }

QVector<ScoreRow> scorePaper(DataModule &dm, const ExamPaper &paper)
{
    Connection &db = dm.connection;
    Transaction tx(db);
    // The table is emptied inside the transaction, so a failure restores the previous scores.
    Query(db).exec(QStringLiteral("delete from TBL_KNOWLEDGE_SCORE"));
    Query items(db), write(db);
    QVector<ScoreRow> rows;
    QVector<ExamItemAnswer> answered;
    int cents = 0;
    for (const PaperPart &part : paper.parts) {
        ScoreRow row{part.subjectTypeId, part.title};
        for (items.open(QStringLiteral("select IF_TRUE, LEVEL_ID, TREE_ID from ICOM_Person_Machine where "
                                       "level_type=? order by LSID"),
                        {part.realTypeId});
             !items.eof(); items.next()) {
            ++row.problemTotal;
            const QString state = items.asString(0);
            const QuestionRef question{items.asInt(1), bankKindOf(part.realTypeId), items.asInt(2)};
            // IF_TRUE "1" is right and "2" is wrong. Any other value counts toward problemTotal
            // but enters neither the record nor the collection.
            if (state == QLatin1String("1")) {
                ++row.rightTotal;
                answered << ExamItemAnswer{question, true};
            } else if (state == QLatin1String("2")) {
                collectWrongAnswer(dm, items.asInt(1), part.subjectTypeId, items.asInt(2));
                answered << ExamItemAnswer{question, false};
            }
        }
        // A part without items has no score; the parts after it still do.
        if (row.problemTotal == 0)
            continue;
        // cents is passed in as the fallback, so a part with no entry in the composition takes the
        // price of the part scored before it.
        cents = pointsPerItemCents(part.subjectTypeId, row.problemTotal, paper.level, cents);
        // For example, 40 items at 100 cents give 40.0 possible, and 12 right give 12.0.
        row.scoreTotal = row.problemTotal * cents / 100.0;
        row.score = row.rightTotal * cents / 100.0;
        row.accuracy = accuracyPercent(row.rightTotal, row.problemTotal);
        write.exec(
            QStringLiteral("insert into TBL_KNOWLEDGE_SCORE (SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE, "
                           "PROBLEM_TOTAL, RIGHT_TOTAL, SCORE_TOTAL, SCORE, ACCURACY) values (?, ?, ?, ?, ?, "
                           "?, ?)"),
            {row.subjectTypeId, row.title, row.problemTotal, row.rightTotal, row.scoreTotal, row.score, row.accuracy});
        rows << row;
    }
    // Recording the exam and discarding the attempt share the transaction, so the attempt ends
    // only if the scores commit.
    recordExam(dm, QDateTime::currentDateTime(), paper.level, rows, answered);
    discardAttempt(db);
    tx.commit();
    return rows;
}

ExamTotal examTotal(DataModule &dm)
{
    Query q(dm.connection);
    // The sums are scaled to hundredths and rounded in SQL, so the sums of doubles come back as
    // whole cents.
    q.open(QStringLiteral("select round(sum(SCORE) * 100), round(sum(SCORE_TOTAL) * 100) from TBL_KNOWLEDGE_SCORE"));
    ExamTotal t;
    t.scoreCents = int(q.asInt(0));
    t.pointsCents = int(q.asInt(1));
    if (t.pointsCents > 0) {
        t.percent = 100 * t.scoreCents / t.pointsCents;
        // The comparison is made in 64 bits without dividing: 5999 of 10000 cents gives 599900 <
        // 600000, so the paper fails and shows 59 %.
        t.passed = 100LL * t.scoreCents >= 60LL * t.pointsCents;
    }
    return t;
}

QString totalLine(const ExamTotal &total)
{
    const auto points = [](int cents) {
        // The number is formatted to two decimals, then trailing zeros and a bare dot are
        // stripped: 45.50 becomes "45.5" and 100.00 becomes "100".
        return QString::number(cents / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    };
    return QStringLiteral("总分：%1/%2分（%3%），%4")
        .arg(points(total.scoreCents), points(total.pointsCents), QString::number(total.percent),
             total.passed ? QStringLiteral("合格") : QStringLiteral("不合格"));
}

}  // namespace lc
