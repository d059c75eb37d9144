/*
 * Finds the last recorded verdict of each question a practice window shows, numbered as the window
 * numbers them. A question list is looked up in one map of every answered question; a chapter is
 * read through one query on its own answers.
 */
#include "study/EarlierAnswers.h"
#include "store/DataModule.h"
#include "store/RowCursor.h"

namespace lc {

namespace {

// Every answered question's last verdict, by kind code and id.
QHash<QPair<int, qint64>, bool> lastVerdicts(DataModule &dm)
{
    QHash<QPair<int, qint64>, bool> verdicts;
    // SQLite takes IF_RIGHT from the row of the max.
    for (RowCursor row(dm.connection, QStringLiteral("select LEVEL_TYPE, LEVEL_ID, IF_RIGHT, max(ANSWERED_AT) from "
                                                     "study_answer group by LEVEL_ID, LEVEL_TYPE"));
         row.next();)
        verdicts.insert({int(row.integer(0)), row.integer(1)}, row.integer(2) != 0);
    return verdicts;
}

}  // namespace

QHash<int, bool> earlierVerdicts(DataModule &dm, const ChapterRow &chapter, const QVector<QuestionRef> &questions)
{
    QHash<int, bool> verdicts;
    // A non-empty list wins over the chapter; its keys start at 1, so the third question is 3.
    if (!questions.isEmpty()) {
        const QHash<QPair<int, qint64>, bool> last = lastVerdicts(dm);
        for (int i = 0; i < questions.size(); ++i)
            if (const auto v = last.constFind({code(questions[i].kind), questions[i].levelId}); v != last.cend())
                verdicts.insert(i + 1, *v);
        return verdicts;
    }
    // Without a kind there is no level table to join, so nothing is known.
    if (!chapter.kind)
        return verdicts;
    Query q(dm.connection);
    // The where clause fixes LEVEL_TYPE, so grouping by LEVEL_ID alone gives one row per question,
    // with IF_RIGHT taken from its latest answer as in lastVerdicts.
    for (q.open(QStringLiteral("select l.LEVEL_CODE, a.IF_RIGHT, max(a.ANSWERED_AT) from study_answer a join %1 l "
                               "on l.LEVEL_ID = a.LEVEL_ID where a.TREE_ID = ? and a.LEVEL_TYPE = ? "
                               "group by a.LEVEL_ID")
                    .arg(questionTables(*chapter.kind).levels),
                {chapter.treeId, code(*chapter.kind)});
         !q.eof(); q.next())
        verdicts.insert(int(q.asInt(0)), q.asInt(1) != 0);
    return verdicts;
}

}  // namespace lc
