/*
 * Counts minutes down from kMinutes and calls timeUp_ once at zero.
 */
#include "exam/ExamClock.h"

namespace lc {

void ExamClock::tick()
{
    if (minutes_ == 0)
        return;
    if (--minutes_ == 0 && timeUp_)
        timeUp_();
}

}  // namespace lc
