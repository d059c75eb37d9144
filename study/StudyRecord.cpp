/*
 * Writes the study record through the DataModule's connection, with every time passed through
 * recordTime so that stored times share one text form. A practice answer becomes a study_answer
 * row. PracticeRecord remembers the question and row id of its last insert, so that a repeated
 * verdict on the same question rewrites that row instead of adding one. A handed-in exam becomes
 * one study_exam row, a study_exam_part row per part, and for each item an answer row plus a link
 * row.
 */
#include "study/StudyRecord.h"
#include "store/DataModule.h"

namespace lc {

QString recordTime(const QDateTime &at) { return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

void PracticeRecord::answered(DataModule &dm, const QuestionRef &question, bool right, const QDateTime &at)
{
    Connection &db = dm.connection;
    Query write(db);
    // Only a verdict on the same question as the previous call rewrites a row, the one that call
    // inserted.
    if (last_ == question) {
        write.exec(QStringLiteral("update study_answer set IF_RIGHT=?, ANSWERED_AT=? where ID=?"),
                   {int(right), recordTime(at), lastRow_});
        // The row is gone only when the database was replaced meanwhile.
        if (write.rowsAffected() == 1)
            return;
    }
    write.exec(QStringLiteral("insert into study_answer (LEVEL_ID, LEVEL_TYPE, TREE_ID, IF_RIGHT, ANSWERED_AT) "
                              "values (?, ?, ?, ?, ?)"),
               {question.levelId, code(question.kind), question.treeId, int(right), recordTime(at)});
    // Both fields change only after an insert; an update that finds its row leaves them as they
    // are.
    last_ = question;
    lastRow_ = db.lastInsertId();
}

void recordExam(DataModule &dm, const QDateTime &handedIn, TitleLevel level, const QVector<ScoreRow> &parts,
                const QVector<ExamItemAnswer> &items)
{
    Connection &db = dm.connection;
    Query write(db);
    write.exec(QStringLiteral("insert into study_exam (HANDED_IN_AT, TITLE_LEVEL) values (?, ?)"),
               {recordTime(handedIn), int(level)});
    // Read at once, because every following insert moves lastInsertId on.
    const qint64 exam = db.lastInsertId();
    for (const ScoreRow &part : parts)
        write.exec(
            QStringLiteral("insert into study_exam_part (EXAM_ID, SUBJECT_TYPE_ID, SUBJECT_TYPE_TITLE, "
                           "PROBLEM_TOTAL, RIGHT_TOTAL, SCORE_TOTAL, SCORE) values (?, ?, ?, ?, ?, ?, ?)"),
            {exam, part.subjectTypeId, part.title, part.problemTotal, part.rightTotal, part.scoreTotal, part.score});
    for (const ExamItemAnswer &item : items) {
        const QuestionRef &q = item.question;
        write.exec(QStringLiteral("insert into study_answer (LEVEL_ID, LEVEL_TYPE, TREE_ID, IF_RIGHT, ANSWERED_AT) "
                                  "values (?, ?, ?, ?, ?)"),
                   {q.levelId, code(q.kind), q.treeId, int(item.right), recordTime(handedIn)});
        // lastInsertId here is the answer inserted just above, so each link has to be written
        // before the next item's insert.
        write.exec(QStringLiteral("insert into study_exam_answer (ANSWER_ID, EXAM_ID) values (?, ?)"),
                   {db.lastInsertId(), exam});
    }
}

}  // namespace lc
