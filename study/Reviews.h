#pragma once
#include "base/Domain.h"
#include "study/MemoryModel.h"
#include <QByteArrayView>
#include <QDateTime>
#include <QVector>

namespace lc {

class DataModule;

// The memory model over the study record: each answered question's memory
// from its answers, and the reviews that are due. Database errors throw
// DbError.

// What the record says of one answered question.
struct QuestionMemory {
    QuestionRef question;  // the chapter of its latest answer
    MemoryState state;
    int answers = 0;
    bool firstRight = false;  // the first answer ever given to it
    // Its last mistake, if any: its time (timeKey(), 0 for none), the row
    // and its chapter, and the days with a right answer since (counted up to 2).
    qint64 lastMistakeAt = 0;
    qint64 lastMistakeRow = 0, lastMistakeTree = 0;
    int rightDaysSinceMistake = 0;
};

// A time as the record stores it ("yyyy-MM-dd HH:mm:ss.zzz") as the number
// its digits make, which sorts as the text does; and the time of such a number.
qint64 timeKey(QByteArrayView at);
QDateTime timeOfKey(qint64 key);

// Every answered question, its answers taken in the order given: one pass
// over the record.
QVector<QuestionMemory> questionMemories(DataModule &dm);

// 今日复习: the questions due on `today` or before, the most overdue first
// (the earliest due day, then the lowest chance of recall today).
QVector<QuestionRef> dueReviews(const QVector<QuestionMemory> &memories, const QDate &today);

}  // namespace lc
