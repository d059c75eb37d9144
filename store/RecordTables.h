#pragma once

namespace lc {

class Connection;

// The tables of the study record, beside the question tables:
//   study_answer     one row per answer given in a practice window or
//                    handed in with a mock exam;
//   study_exam       one row per handed-in mock exam;
//   study_exam_part  the score of each part of a handed-in exam;
//   study_exam_answer  the answers of study_answer that came from a mock
//                    exam, with the exam;
//   exam_attempt     the one mock exam not handed in yet: its state beside
//                    the paper and answers in the working tables.
// Adds those of them that the database lacks (a database built before the
// record existed, such as an older backup), with their indexes, in one
// transaction, or within the caller's when one is open. Tables that exist are
// left exactly as they are. Throws DbError.
void addRecordTables(Connection &db);

}  // namespace lc
