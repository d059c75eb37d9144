#include "store/BankCounts.h"
#include "store/Query.h"
#include <QStringList>
#include <array>

namespace lc {

namespace {

QString countStatement(QuestionKind kind)
{
    // A subjective stem carries a number of its own that no question has.
    const QString subQuestionsOnly =
        kind == QuestionKind::Subjective ? QStringLiteral("UPPER_LEVEL_ID <> -1 and ") : QString();
    return QStringLiteral("select max(LEVEL_CODE) from ") + questionTables(kind).levels + QStringLiteral(" where ")
           + subQuestionsOnly + QStringLiteral("TREE_ID=?");
}

// Every chapter's question count, added up: one statement per chapter.
qint64 countChapterQuestions(Connection &db)
{
    Query nodes(db), counts(db);
    qint64 total = 0;
    for (nodes.open(QStringLiteral("select TREE_ID, LEVEL_TYPE from ICOM_QUESTION_TREE_TABLE")); !nodes.eof();
         nodes.next())
        if (const std::optional<QuestionKind> kind = questionKind(nodes.asInt(1)))
            total += counts.open(chapterCountStatement(*kind), {nodes.asInt(0)}).asInt(0);
    return total;
}

// The questions the practice page checks: single and multiple choice, case
// sub-questions, and the exercise's choice questions and the sub-questions
// of its case groups (a row carries its group's kind).
qint64 countCheckedQuestions(Connection &db)
{
    const struct {
        QuestionKind kind;
        const char *where;
    } checked[] = {
        {QuestionKind::SingleChoice, ""},
        {QuestionKind::MultipleChoice, ""},
        {QuestionKind::CaseAnalysis, " where UPPER_LEVEL_ID <> -1"},
        {QuestionKind::MixedExercise, " where (UPPER_LEVEL_ID = -1 and level_type in (1, 2)) or "
                                      "(UPPER_LEVEL_ID <> -1 and level_type in (3, 7))"},
    };
    QStringList counts;
    for (const auto &c : checked)
        counts
            << QStringLiteral("(select count(*) from %1%2)").arg(questionTables(c.kind).levels, QLatin1String(c.where));
    return Query(db).open(QStringLiteral("select ") + counts.join(QStringLiteral(" + "))).asInt(0);
}

bool hasStoredCounts(Connection &db)
{
    return Query(db)
               .open(QStringLiteral("select count(*) from sqlite_master where type='table' and name='bank_count'"))
               .asInt(0)
           != 0;
}

}  // namespace

const QString &chapterCountStatement(QuestionKind kind)
{
    // Built once per kind, by the kind's number: counting a bank asks for
    // one statement per chapter.
    static const std::array<QString, 9> byCode = [] {
        std::array<QString, 9> statements;
        for (qint64 number = 0; number < qint64(statements.size()); ++number)
            if (const std::optional<QuestionKind> known = questionKind(number))
                statements[number] = countStatement(*known);
        return statements;
    }();
    return byCode[code(kind)];
}

void storeBankCounts(Connection &db)
{
    // A savepoint is a transaction of its own, or a part of the caller's.
    db.execute(QStringLiteral("savepoint bank_count"));
    try {
        db.execute(QStringLiteral("create table if not exists bank_count ("
                                  "QUESTIONS integer not null, CHECKED integer not null);"
                                  "delete from bank_count"));
        Query(db).exec(QStringLiteral("insert into bank_count (QUESTIONS, CHECKED) values (?, ?)"),
                       {countChapterQuestions(db), countCheckedQuestions(db)});
    } catch (...) {
        db.execute(QStringLiteral("rollback to bank_count; release bank_count"));
        throw;
    }
    db.execute(QStringLiteral("release bank_count"));
}

BankCounts bankCounts(Connection &db)
{
    if (!hasStoredCounts(db))
        storeBankCounts(db);
    Query q(db);
    q.open(QStringLiteral("select QUESTIONS, CHECKED from bank_count"));
    return {q.asInt(0), q.asInt(1)};
}

}  // namespace lc
