/*
 * Builds each answered question's memory from the answer table in one ordered pass, and picks the
 * questions due for review. A question's first row starts its QuestionMemory with firstAnswer, and
 * addAnswer folds in each later row while also tracking the last mistake and the right days since
 * it. Times are read from their recorded text: dayOf takes the date digits, and timeKey makes the
 * whole time a sortable number that timeOfKey turns back.
 */
#include "study/Reviews.h"
#include "store/DataModule.h"
#include "store/RowCursor.h"
#include <algorithm>

namespace lc {

namespace {

// The digits of a recorded time from `from` on as a number (QDate and
// QDateTime's parsing by format would take most of the pass).
int digits(QByteArrayView at, int from, int length)
{
    int n = 0;
    // Stops at the view's end, but no character is checked, so `from` and `length` must cover
    // digits only.
    for (int i = from; i < from + length && i < at.size(); ++i)
        n = 10 * n + (at[i] - '0');
    return n;
}

// The year is at offsets 0 to 3 of the recorded text, the month at 5 to 6 and the day at 8 to 9.
QDate dayOf(QByteArrayView at) { return QDate(digits(at, 0, 4), digits(at, 5, 2), digits(at, 8, 2)); }

void markMistake(QuestionMemory &m, QByteArrayView at, qint64 row, qint64 tree)
{
    m.lastMistakeAt = timeKey(at);
    m.lastMistakeRow = row;
    m.lastMistakeTree = tree;
    m.rightDaysSinceMistake = 0;
}

// Takes one more answer of the question into its memory.
void addAnswer(QuestionMemory &m, bool right, const QDate &day, QByteArrayView at, qint64 row, qint64 tree)
{
    // Taken before nextAnswer moves lastAnswer to this day.
    const bool newDay = day > m.state.lastAnswer;
    // An answer dated before the last one is moved to that day, since nextAnswer needs a day that
    // is not earlier.
    m.state = nextAnswer(m.state, right, std::max(day, m.state.lastAnswer));
    m.question.treeId = tree;
    ++m.answers;
    // After a mistake, the first right answer counts even on the mistake's own day, and later ones
    // count only on a new day: wrong, right, right, then right on the next day gives counts 1, 1,
    // 2.
    if (!right)
        markMistake(m, at, row, tree);
    else if (m.lastMistakeAt != 0 && m.rightDaysSinceMistake < 2 && (newDay || m.rightDaysSinceMistake == 0))
        ++m.rightDaysSinceMistake;
}

}  // namespace

qint64 timeKey(QByteArrayView at)
{
    qint64 key = 0;
    // Non-digits are skipped, so the 17 digits of the recorded format fit in a qint64.
    for (const char c : at)
        if (c >= '0' && c <= '9')
            key = 10 * key + (c - '0');
    return key;
}

QDateTime timeOfKey(qint64 key)
{
    const auto take = [&key](int digits) {
        int divisor = 1;
        for (int i = 0; i < digits; ++i)
            divisor *= 10;
        const int part = int(key % divisor);
        key /= divisor;
        return part;
    };
    // The parts are peeled from the right in declaration order, milliseconds first, and what is
    // left over is the year.
    const int ms = take(3), second = take(2), minute = take(2), hour = take(2), day = take(2), month = take(2);
    return QDateTime(QDate(int(key), month, day), QTime(hour, minute, second, ms));
}

QVector<QuestionMemory> questionMemories(DataModule &dm)
{
    QVector<QuestionMemory> memories;
    // The index on (LEVEL_ID, LEVEL_TYPE, ANSWERED_AT, IF_RIGHT, TREE_ID),
    // which holds the row id too, gives every question's answers in order
    // without reading the table.
    RowCursor row(dm.connection, QStringLiteral("select LEVEL_ID, LEVEL_TYPE, IF_RIGHT, TREE_ID, ANSWERED_AT, ID "
                                                "from study_answer order by LEVEL_ID, LEVEL_TYPE, ANSWERED_AT"));
    while (row.next()) {
        const std::optional<QuestionKind> kind = questionKind(row.integer(1));
        if (!kind)
            continue;
        const QuestionRef question{row.integer(0), *kind, row.integer(3)};
        const bool right = row.integer(2) != 0;
        const QByteArrayView at = row.text(4);
        const QDate day = dayOf(at);
        // Rows of one question are adjacent in the query's order, so only the last memory needs
        // checking.
        if (!memories.isEmpty() && memories.last().question.levelId == question.levelId
            && memories.last().question.kind == question.kind) {
            addAnswer(memories.last(), right, day, at, row.integer(5), question.treeId);
            continue;
        }
        QuestionMemory m;
        m.question = question;
        m.state = firstAnswer(right, day);
        m.answers = 1;
        m.firstRight = right;
        if (!right)
            markMistake(m, at, row.integer(5), question.treeId);
        memories << m;
    }
    return memories;
}

QVector<QuestionRef> dueReviews(const QVector<QuestionMemory> &memories, const QDate &today)
{
    struct Due {
        QDate day;
        double recall;
        QuestionRef question;
    };
    QVector<Due> due;
    for (const QuestionMemory &m : memories)
        if (const QDate day = m.state.due(); day <= today)
            due << Due{day, m.state.recall(today), m.question};
    std::sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.recall != b.recall)
            return a.recall < b.recall;
        return a.question.levelId < b.question.levelId;
    });
    QVector<QuestionRef> questions;
    questions.reserve(due.size());
    for (const Due &d : due)
        questions << d.question;
    return questions;
}

}  // namespace lc
