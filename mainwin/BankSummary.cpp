#include "mainwin/BankSummary.h"
#include "store/DataModule.h"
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

}  // namespace

const QString &chapterCountStatement(QuestionKind kind)
{
    // Built once per kind, by the kind's number: the bank's count asks for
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

qint64 chapterQuestionCount(Query &counts, std::optional<QuestionKind> kind, qint64 treeId)
{
    if (!kind)
        return 0;
    return counts.open(chapterCountStatement(*kind), {treeId}).asInt(0);
}

qint64 totalQuestionCount(DataModule &dm)
{
    Query nodes(dm.connection), counts(dm.connection);
    nodes.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE"));
    qint64 total = 0;
    for (; !nodes.eof(); nodes.next())
        total += chapterQuestionCount(counts, questionKind(nodes.asInt(QStringLiteral("level_type"))),
                                      nodes.asInt(QStringLiteral("TREE_ID")));
    return total;
}

Subject readSubject(DataModule &dm)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select * from kemu "));
    return {q.asString(QStringLiteral("ID")), q.asString(QStringLiteral("mz"))};
}

}  // namespace lc
