/*
 * Reads bank-wide figures: a chapter's question count through its kind's count statement, the
 * bank's stored total, and the first row of kemu.
 */
#include "mainwin/BankSummary.h"
#include "store/DataModule.h"

namespace lc {

qint64 chapterQuestionCount(Query &counts, std::optional<QuestionKind> kind, qint64 treeId)
{
    if (!kind)
        return 0;
    // Reopens `counts` on the kind's statement and returns the first column of its first row.
    return counts.open(chapterCountStatement(*kind), {treeId}).asInt(0);
}

qint64 totalQuestionCount(DataModule &dm) { return bankCounts(dm.connection).questions; }

Subject readSubject(DataModule &dm)
{
    Query q(dm.connection);
    q.open(QStringLiteral("select * from kemu "));
    // The ID column fills name and mz fills updatePath.
    return {q.asString(QStringLiteral("ID")), q.asString(QStringLiteral("mz"))};
}

}  // namespace lc
