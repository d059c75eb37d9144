#pragma once
#include <functional>

namespace lc {

// The exam's 120-minute clock, driven from outside: the window connects a
// 60-second timer to tick(), tests call it directly.
class ExamClock {
public:
    static constexpr int kMinutes = 120;
    static constexpr int kTickMs = 60000;

    explicit ExamClock(std::function<void()> timeUp) : timeUp_(std::move(timeUp)) {}

    // One minute has passed: the count goes down by one. When it reaches 0
    // the clock stops and calls the hand-in, exactly once; later ticks do nothing.
    void tick();
    int minutesLeft() const { return minutes_; }
    // A resumed exam goes on with the minutes it had left.
    void setMinutesLeft(int minutes) { minutes_ = minutes; }
    bool running() const { return minutes_ > 0; }

private:
    std::function<void()> timeUp_;
    int minutes_ = kMinutes;
};

}  // namespace lc
