#pragma once
#include "base/Domain.h"
#include <QDateTime>
#include <QVector>
#include <optional>

namespace lc {

class DataModule;

// Writing the study record: the answers given in practice windows
// (study_answer) and the handed-in mock exams (study_exam, study_exam_part,
// and each answered item in study_answer, linked to its exam by
// study_exam_answer).
// Database errors throw DbError.

// A time as the record stores it: local, "yyyy-MM-dd HH:mm:ss.zzz", so that
// times sort as text and the first ten characters are the day.
QString recordTime(const QDateTime &at);

// The answers of one practice window. Answers to one question given one
// after another are one answer, whose row follows the latest verdict: a
// check-box question reports every tick, and the candidate's answer is the
// ticks the question is left with. Answered again after another question,
// the question gets a row of its own.
class PracticeRecord {
public:
    void answered(DataModule &dm, const QuestionRef &question, bool right,
                  const QDateTime &at = QDateTime::currentDateTime());

private:
    std::optional<QuestionRef> last_;
    qint64 lastRow_ = 0;
};

// An answered item of a mock exam.
struct ExamItemAnswer {
    QuestionRef question;
    bool right = false;
};

// Records a handed-in exam, the score of each of its parts and each of its
// answered items. Runs in the caller's transaction when there is one, so
// that the hand-in and its record are stored together.
void recordExam(DataModule &dm, const QDateTime &handedIn, TitleLevel level, const QVector<ScoreRow> &parts,
                const QVector<ExamItemAnswer> &items = {});

}  // namespace lc
