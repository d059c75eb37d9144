/*
 * Assembles a random mock-exam paper from the question bank into the working tables
 * ICOM_Person_Machine and ICOM_Person_Machine_Answer, and describes the paper found there. A
 * per-level draw plan, taken from paperDraws and cached, drives three passes. drawIds samples ids
 * for each draw, copyDrawn copies the drawn rows with their options under one running number, and
 * expandStems appends each stem's sub-questions after the last answerable number. readParts pairs
 * the rows of problem_type_config with per-kind row counts, and readSerinos lists the labels of
 * the answerable rows by LSID. readPaper builds the same description for tables filled earlier.
 */
#include "exam/ExamPaper.h"
#include "base/Kinds.h"
#include "store/DataModule.h"
#include "study/PaperComposition.h"
#include <QHash>

namespace lc {

namespace {

// One draw of the paper: `count` rows of a kind, uniformly without repetition.
struct Draw {
    // The working-table kind the drawn rows are written with; it also selects the source tables
    // and the sampling query.
    PaperRowKind kind;
    // How many rows to request; it becomes the LIMIT of the sampling query, and a table with fewer
    // rows returns fewer.
    int count;
};

// The working-table kind of the rows a draw copies.
PaperRowKind rowKindOf(const PaperDraw &d)
{
    // A stemType of 0 means a shared stem and 1 a case stem; any other value is a plain question,
    // whose bank kind chooses between single and multiple choice.
    if (d.stemType == 0)
        return PaperRowKind::SharedStem;
    if (d.stemType == 1)
        return PaperRowKind::CaseStem;
    return d.kind == QuestionKind::SingleChoice ? PaperRowKind::SingleChoice : PaperRowKind::MultipleChoice;
}

// Keeps the composition's order, which is the order of the paper.
QVector<Draw> drawsFor(TitleLevel level)
{
    QVector<Draw> draws;
    for (const PaperDraw &d : paperDraws(level))
        draws << Draw{rowKindOf(d), d.count};
    return draws;
}

const QVector<Draw> &drawsOf(TitleLevel level)
{
    // Function-local statics are built once, on first use. Any level other than AssociateSenior
    // gets the senior plan.
    static const QVector<Draw> associateSenior = drawsFor(TitleLevel::AssociateSenior);
    static const QVector<Draw> senior = drawsFor(TitleLevel::Senior);
    return level == TitleLevel::AssociateSenior ? associateSenior : senior;
}

// Both stem kinds and both sub-question kinds fall to the default branch, so shared stems are
// drawn from the case-analysis tables as well.
const QuestionTables &sourceOf(PaperRowKind kind)
{
    switch (kind) {
    case PaperRowKind::SingleChoice: return questionTables(QuestionKind::SingleChoice);
    case PaperRowKind::MultipleChoice: return questionTables(QuestionKind::MultipleChoice);
    default: return questionTables(QuestionKind::CaseAnalysis);
    }
}

bool isStem(PaperRowKind kind) { return kind == PaperRowKind::SharedStem || kind == PaperRowKind::CaseStem; }

PaperRowKind subKindOf(PaperRowKind stem)
{
    // Any kind other than SharedStem, including non-stem kinds, yields CaseSub.
    return stem == PaperRowKind::SharedStem ? PaperRowKind::SharedStemSub : PaperRowKind::CaseSub;
}

// The ids of a random sample. Only the ids travel: SQLite keeps the `limit`
// smallest random keys while it walks an index, so no row text is read.
QString drawSql(PaperRowKind kind)
{
    const QString table = sourceOf(kind).levels;
    switch (kind) {
    // Only top-level rows (UPPER_LEVEL_ID = −1) of level_type 0 are shared stems; their children
    // come later, through kSubQuestionIdsSql.
    case PaperRowKind::SharedStem:
        return QStringLiteral("select LEVEL_ID from %1 where UPPER_LEVEL_ID=-1 and level_type=0 order by RANDOM() "
                              "limit ?")
            .arg(table);
    case PaperRowKind::CaseStem:
        return QStringLiteral("select LEVEL_ID from %1 where UPPER_LEVEL_ID=-1 and level_type=1 order by RANDOM() "
                              "limit ?")
            .arg(table);
    // Plain questions are sampled over the whole table, with no level_type filter.
    default: return QStringLiteral("select LEVEL_ID from %1 order by RANDOM() limit ?").arg(table);
    }
}

// Copies one source row into the working table with its number, label and
// kind; a stem-less row gets an empty UPPER_LEVEL_ID.
QString copyItemSql(QLatin1String table, bool subQuestion)
{
    // The placeholders bind LEVEL_CODE, LEVEL_TYPE, LSID, serino, then the source LEVEL_ID. %2
    // keeps the source's UPPER_LEVEL_ID for sub-questions and writes null otherwise.
    return QStringLiteral("insert into ICOM_Person_Machine (LEVEL_ID, SUBJECT_ID, TREE_ID, UPPER_LEVEL_ID, "
                          "LEVEL_VALUE, EXPLAIN_VALUE, LEVEL_CODE, LEVEL_TYPE, LSID, serino) "
                          "select LEVEL_ID, SUBJECT_ID, TREE_ID, %2, LEVEL_VALUE, EXPLAIN_VALUE, ?, ?, ?, ? "
                          "from %1 where LEVEL_ID=?")
        .arg(table, subQuestion ? QStringLiteral("UPPER_LEVEL_ID") : QStringLiteral("null"));
}

QString copyOptionsSql(QLatin1String table)
{
    return QStringLiteral("insert into ICOM_Person_Machine_Answer (LEVEL_ID, QUESTION_ID, QUESTION_CODE, "
                          "QUESTION_VALUE, IF_RIGHT) select LEVEL_ID, QUESTION_ID, QUESTION_CODE, QUESTION_VALUE, "
                          "IF_RIGHT from %1 where LEVEL_ID=?")
        .arg(table);
}

// Built from the case-analysis table and used for both stem kinds. Ordering by LEVEL_CODE makes
// the position k under a stem follow the bank's order.
const QString kSubQuestionIdsSql = QStringLiteral("select LEVEL_ID from ") + sourceOf(PaperRowKind::CaseStem).levels
                                   + QStringLiteral(" where UPPER_LEVEL_ID=? order by LEVEL_CODE");

// The drawn ids of every draw, in the paper's order.
using Drawn = QVector<QVector<qint64>>;

// drawn[i] answers drawsOf(level)[i]; copyDrawn and assemblePaper both rely on this alignment by
// index.
Drawn drawIds(Connection &db, TitleLevel level)
{
    Drawn drawn;
    Query q(db);
    for (const Draw &draw : drawsOf(level)) {
        QVector<qint64> ids;
        for (q.open(drawSql(draw.kind), {draw.count}); !q.eof(); q.next())
            ids << q.asInt(0);
        drawn << ids;
    }
    return drawn;
}

// Writes the drawn questions and stems with their options, numbered on from 1.
void copyDrawn(Connection &db, TitleLevel level, const Drawn &drawn)
{
    Query q(db);
    // The number runs across all draws, stems included: 2 single-choice questions followed by 3
    // shared stems get 1, 2 and then 3, 4, 5. Each row uses it as both LEVEL_CODE and LSID.
    int number = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        const PaperRowKind kind = drawsOf(level)[i].kind;
        const QuestionTables &source = sourceOf(kind);
        for (const qint64 id : drawn[i]) {
            ++number;
            q.exec(copyItemSql(source.levels, false), {number, code(kind), number, QString::number(number), id});
            // Stems are not answerable and get no options.
            if (!isStem(kind))
                q.exec(copyOptionsSql(source.options), {id});
        }
    }
}

// Adds the sub-questions of the stems numbered from `firstStemNumber` on,
// numbered on from `lastNumber` and labelled with their stem's number and
// their position under it. Returns the number of the last sub-question.
int expandStems(Connection &db, const QVector<qint64> &stems, int firstStemNumber, PaperRowKind subKind, int lastNumber)
{
    const QuestionTables &source = sourceOf(subKind);
    // Separate queries let the writes run while the sub-question cursor is still open.
    Query subs(db), write(db);
    for (int s = 0; s < stems.size(); ++s) {
        // The stem's number is firstStemNumber + s, the same number copyDrawn gave it.
        const QString stemNumber = QString::number(firstStemNumber + s);
        int k = 0;
        for (subs.open(kSubQuestionIdsSql, {stems[s]}); !subs.eof(); subs.next()) {
            const qint64 id = subs.asInt(0);
            ++k;
            // Sub-questions take LSIDs after lastNumber, so they can reuse the numbers given to
            // stems; readSerinos and the other queries leave stems out by level_type.
            ++lastNumber;
            write.exec(copyItemSql(source.levels, true),
                       {k, code(subKind), lastNumber, stemNumber + QLatin1Char('.') + QString::number(k), id});
            write.exec(copyOptionsSql(source.options), {id});
        }
    }
    return lastNumber;
}

QVector<PaperPart> readParts(Connection &db, TitleLevel level)
{
    Query q(db);
    // The senior paper keeps only part kinds 2 and 7, the multiple-choice and case-analysis parts.
    q.open(level == TitleLevel::AssociateSenior
               ? QStringLiteral("select * from problem_type_config order by CONFIG_ID")
               : QStringLiteral("select * from problem_type_config where SUBJECT_TYPE_ID=2 or SUBJECT_TYPE_ID=7 "
                                "order by CONFIG_ID"));
    // Row counts per LEVEL_TYPE, stems included. Parts look up their realTypeId here, and value()
    // yields 0 for a kind with no rows.
    QHash<qint64, int> items;
    Query counts(db);
    for (counts.open(QStringLiteral("select LEVEL_TYPE, count(*) from ICOM_Person_Machine group by LEVEL_TYPE"));
         !counts.eof(); counts.next())
        items.insert(counts.asInt(0), int(counts.asInt(1)));
    QVector<PaperPart> parts;
    for (; !q.eof(); q.next()) {
        PaperPart part{int(q.asInt(QStringLiteral("SUBJECT_TYPE_ID"))),
                       q.asString(QStringLiteral("SUBJECT_TYPE_TITLE")), int(q.asInt(QStringLiteral("PROBLEM_NO"))),
                       int(q.asInt(QStringLiteral("Real_Type_id")))};
        part.items = items.value(part.realTypeId);
        parts << part;
    }
    return parts;
}

QStringList readSerinos(Connection &db)
{
    QStringList serinos;
    Query q(db);
    // Stems (3 and 7) are left out, and the LSID order makes serinos[g − 1] the label of item g.
    for (q.open(QStringLiteral("select serino from ICOM_Person_Machine where level_type<>3 and level_type<>7 "
                               "order by LSID"));
         !q.eof(); q.next())
        serinos << q.asString(0);
    return serinos;
}

}  // namespace

ExamPaper assemblePaper(DataModule &dm, TitleLevel level)
{
    Connection &db = dm.connection;
    ExamPaper paper;
    paper.level = level;
    // Only ids are read before any write, so an empty bank leaves the working tables exactly as
    // they were.
    const Drawn drawn = drawIds(db, level);
    const QVector<Draw> &draws = drawsOf(level);
    bool anything = false;
    for (int i = 0; i < draws.size(); ++i) {
        anything = anything || !drawn[i].isEmpty();
        // Any draw returning fewer ids than it requested marks the whole paper shortened.
        paper.shortened = paper.shortened || drawn[i].size() < draws[i].count;
    }
    if (!anything)
        return paper;

    Transaction drawTx(db);
    Query(db).exec(QStringLiteral("delete from ICOM_Person_Machine"));
    Query(db).exec(QStringLiteral("delete from ICOM_Person_Machine_Answer"));
    copyDrawn(db, level, drawn);
    drawTx.commit();

    // Stems are numbered with the draws; their sub-questions number on from
    // the last answerable item before them, so the case sub-questions follow
    // the shared-stem sub-questions without a gap.
    Transaction expandTx(db);
    // Trace: 2 singles numbered 1 and 2 give lastItem 2 and firstOfDraw 3. Then 3 shared stems
    // numbered 3–5, with 2 sub-questions each, get LSIDs 3–8 and labels 3.1 … 5.2, and
    // sharedStemItems becomes 6.
    int firstOfDraw = 1, lastItem = 0;
    for (int i = 0; i < draws.size(); ++i) {
        const PaperRowKind kind = draws[i].kind;
        if (!isStem(kind)) {
            lastItem = firstOfDraw + int(drawn[i].size()) - 1;
        } else {
            const int before = lastItem;
            lastItem = expandStems(db, drawn[i], firstOfDraw, subKindOf(kind), lastItem);
            if (kind == PaperRowKind::SharedStem)
                paper.sharedStemItems = lastItem - before;
        }
        firstOfDraw += int(drawn[i].size());
    }
    expandTx.commit();

    // These are read after both commits, so the part counts and labels include the sub-questions.
    paper.parts = readParts(db, level);
    paper.serinos = readSerinos(db);
    return paper;
}

ExamPaper readPaper(DataModule &dm, TitleLevel level, bool shortened)
{
    ExamPaper paper;
    paper.level = level;
    paper.shortened = shortened;
    paper.parts = readParts(dm.connection, level);
    paper.serinos = readSerinos(dm.connection);
    // No draw information exists here, so the shared-stem sub-questions are counted from their row
    // kind, 99.
    paper.sharedStemItems = int(Query(dm.connection)
                                    .open(QStringLiteral("select count(*) from ICOM_Person_Machine where LEVEL_TYPE=?"),
                                          {code(PaperRowKind::SharedStemSub)})
                                    .asInt(0));
    return paper;
}

int paperItemCount(DataModule &dm)
{
    // Uses the same filter as readSerinos, so for the same tables it equals paper.total().
    return int(Query(dm.connection)
                   .open(QStringLiteral("select count(*) from ICOM_Person_Machine where level_type <>3 and "
                                        "level_type <>7 "))
                   .asInt(0));
}

QStringList entryInstructions(TitleLevel level, bool shortened)
{
    QString parts =
        level == TitleLevel::AssociateSenior
            ? QStringLiteral("第一部分单选题\n第二部分是多选题\n第三部分是共用题干单选题\n第四部分是案例分析题")
            : QStringLiteral("第一部分是多选题\n第二部分是案例分析题");
    if (shortened)
        parts += QStringLiteral("\n题库中的试题不足一整套试卷，本次试卷已按现有试题缩短。");
    // The senior paper opens with multiple choice, so its first message explains that kind instead
    // of single choice.
    const QString first =
        level == TitleLevel::AssociateSenior
            ? QStringLiteral("单选题：（每题1个得分点）：以下每道考题有五个备选答案，请选择一个最佳答案")
            : QStringLiteral("多选题：（每题2个得分点）：以下每道考题有五个备选答案，每题至少有2个正确答案，多选、少选"
                             "、漏选均不得分。");
    return {parts, first};
}

}  // namespace lc
