#pragma once
#include "base/Kinds.h"
#include <QString>

namespace lc {

class Connection;

// The statement that gives a chapter's question count (its highest question
// number) for a chapter kind, with the chapter as its one parameter.
const QString &chapterCountStatement(QuestionKind kind);

// The counts of the whole bank, kept in table bank_count beside the
// questions, so that reading them takes the same time for a bank of any size.
struct BankCounts {
    qint64 questions = 0;  // the chapters' question counts added up
    qint64 checked = 0;    // the questions a practice page checks: choice questions and sub-questions
    bool operator==(const BankCounts &) const = default;
};

// Counts the question tables and stores the counts in bank_count, replacing
// what was there: the database builder does it once the bank is complete,
// and whoever changes the bank's questions does it again. Throws DbError.
void storeBankCounts(Connection &db);

// The stored counts; counted and stored first in a database without them
// (one built before they were kept). Throws DbError.
BankCounts bankCounts(Connection &db);

}  // namespace lc
