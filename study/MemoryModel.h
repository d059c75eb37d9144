#pragma once
#include <QDate>

namespace lc {

// The memory of one question, after the FSRS-5 model (the Free Spaced
// Repetition Scheduler of the open-spaced-repetition project) with its
// published default parameters. A right answer counts as the rating Good, a
// wrong one as Again; time is counted in whole calendar days.
struct MemoryState {
    double stability = 0;   // days until the chance of recall falls to 90 %
    double difficulty = 0;  // 1 (easy) to 10 (hard)
    QDate lastAnswer;

    // The chance of recalling the answer on `day` (1 on the day of the last
    // answer).
    double recall(const QDate &day) const;
    // When the chance of recall falls to 90 %: the day the question is due.
    QDate due() const;
};

// The state after the first answer to a question.
MemoryState firstAnswer(bool right, const QDate &day);
// The state after a further answer on `day` (not before state.lastAnswer).
MemoryState nextAnswer(const MemoryState &state, bool right, const QDate &day);

// Whole days from an answer to the next review for `stability`: the days
// after which recall falls to 90 %, at least 1.
int reviewInterval(double stability);

}  // namespace lc
