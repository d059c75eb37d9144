/*
 * Adds the study-record tables and their indexes with "create ... if not exists" statements, so
 * existing tables and indexes stay untouched. All of them are created inside one savepoint, so
 * either every missing one is added or none is. The check on exam_attempt.ID allows at most one
 * row in that table.
 */
#include "store/RecordTables.h"
#include "store/Connection.h"

namespace lc {

namespace {

// Times are local, "yyyy-MM-dd HH:mm:ss.zzz": they sort as text and their
// first ten characters are the day.
const char kRecordTables[] = R"(
create table if not exists study_answer (
  ID integer primary key, LEVEL_ID integer not null, LEVEL_TYPE integer not null, TREE_ID integer not null,
  IF_RIGHT integer not null, ANSWERED_AT text not null);
create index if not exists IX_STUDY_ANSWER_QUESTION on study_answer (LEVEL_ID, LEVEL_TYPE, ANSWERED_AT, IF_RIGHT, TREE_ID);
create index if not exists IX_STUDY_ANSWER_TIME on study_answer (ANSWERED_AT, IF_RIGHT);
create index if not exists IX_STUDY_ANSWER_TREE on study_answer (TREE_ID, IF_RIGHT);
create table if not exists study_exam (
  ID integer primary key, HANDED_IN_AT text not null, TITLE_LEVEL integer not null);
create table if not exists study_exam_part (
  EXAM_ID integer not null, SUBJECT_TYPE_ID integer, SUBJECT_TYPE_TITLE text, PROBLEM_TOTAL integer,
  RIGHT_TOTAL integer, SCORE_TOTAL real, SCORE real);
create index if not exists IX_STUDY_EXAM_PART on study_exam_part (EXAM_ID);
create table if not exists study_exam_answer (
  ANSWER_ID integer primary key, EXAM_ID integer not null);
create table if not exists exam_attempt (
  ID integer primary key check (ID = 1), TITLE_LEVEL integer not null, SHORTENED integer not null,
  ITEMS integer not null, MINUTES_USED integer not null, PAGE integer not null, MULTIPLE_SHOWN integer not null,
  SHARED_STEM_SHOWN integer not null, CASE_SHOWN integer not null, FURTHEST_PART integer not null,
  FURTHEST_CASE_ITEM integer not null);
)";

}  // namespace

void addRecordTables(Connection &db)
{
    // A savepoint is a transaction of its own, or a part of the caller's
    // (the database builder's).
    db.execute(QStringLiteral("savepoint record_tables"));
    try {
        // The whole script runs as a single call.
        db.execute(QString::fromLatin1(kRecordTables));
    } catch (...) {
        // Rolling back to the savepoint undoes whatever part of the script already ran. Releasing
        // it then removes the savepoint, and the error is rethrown.
        db.execute(QStringLiteral("rollback to record_tables; release record_tables"));
        throw;
    }
    // Releasing the outermost savepoint commits; inside a caller's transaction, the work joins
    // that transaction instead.
    db.execute(QStringLiteral("release record_tables"));
}

}  // namespace lc
