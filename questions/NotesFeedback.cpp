/*
 * Reads and writes a question's note in tbl_collect and its error report in TBL_ERROR_FEEDBACK
 * through Query on the DataModule's connection. Each store opens the same select that its load
 * uses, lets editSingleOrAppend choose between edit and append on that result, sets every column
 * including the keys, and posts. Only the note is written under a Transaction, which also covers
 * the collection chain.
 */
#include "questions/NotesFeedback.h"
#include "store/Collections.h"
#include "store/DataModule.h"

namespace lc {

namespace {

// The note rows of a question, LEVEL_ID and the notes kind bound.
const QString kNoteRowsSql = QStringLiteral("select * from tbl_collect where level_id=? and FUNCTION_TYPE=?");
const QString kReportRowsSql = QStringLiteral("select * from TBL_ERROR_FEEDBACK where LEVEL_ID=? and LEVEL_TYPE=?");

// Edits the one row a look-up found, else starts a new row: an unexpected
// number of rows is left as it is.
void editSingleOrAppend(Query &rows)
{
    // Example: when two rows already match, a third row is appended, and loadFeedback still finds
    // no single report afterwards.
    if (rows.recordCount() == 1)
        rows.edit();
    else
        rows.append();
}

}  // namespace

QString loadNote(DataModule &dm, qint64 levelId)
{
    return Query(dm.connection)
        .open(kNoteRowsSql, {levelId, code(CollectionKind::Notes)})
        .asString(QStringLiteral("notes"));
}

void storeNote(DataModule &dm, const QuestionRef &question, const QString &text)
{
    // The commit is the last step, so both the post and addCollectChain fall inside this
    // transaction.
    Transaction tx(dm.connection);
    Query notes(dm.connection);
    notes.open(kNoteRowsSql, {question.levelId, code(CollectionKind::Notes)});
    editSingleOrAppend(notes);
    notes.setField(QStringLiteral("level_id"), question.levelId);
    notes.setField(QStringLiteral("LEVEL_TYPE"), code(question.kind));
    notes.setField(QStringLiteral("tree_id"), question.treeId);
    notes.setField(QStringLiteral("notes"), text);
    notes.setField(QStringLiteral("FUNCTION_TYPE"), code(CollectionKind::Notes));
    notes.post();
    addCollectChain(dm, question.treeId, CollectionKind::Notes);
    tx.commit();
}

std::optional<FeedbackReport> loadFeedback(DataModule &dm, const QuestionRef &question)
{
    Query reports(dm.connection);
    reports.open(kReportRowsSql, {question.levelId, code(question.kind)});
    if (reports.recordCount() != 1)
        return std::nullopt;
    FeedbackReport report;
    for (size_t i = 0; i < kFeedbackColumns.size(); ++i)
        report.ticked[i] = reports.asString(QLatin1String(kFeedbackColumns[i])) == QLatin1String("1");
    report.remark = reports.asString(QStringLiteral("FEEDBACK_CONTENT"));
    return report;
}

void storeFeedback(DataModule &dm, const QuestionRef &question, const FeedbackReport &report)
{
    Query reports(dm.connection);
    reports.open(kReportRowsSql, {question.levelId, code(question.kind)});
    editSingleOrAppend(reports);
    // Index i ties ticked[i] to column kFeedbackColumns[i], so reordering that array changes which
    // column each box writes.
    for (size_t i = 0; i < kFeedbackColumns.size(); ++i)
        reports.setField(QLatin1String(kFeedbackColumns[i]), report.ticked[i] ? 1 : 0);
    reports.setField(QStringLiteral("FEEDBACK_CONTENT"), report.remark);
    // The keys are written on an edit as well, so an appended row always gets them.
    reports.setField(QStringLiteral("LEVEL_ID"), question.levelId);
    reports.setField(QStringLiteral("LEVEL_TYPE"), code(question.kind));
    reports.post();
}

}  // namespace lc
