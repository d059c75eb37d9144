#include "study/MemoryModel.h"
#include <algorithm>
#include <array>
#include <cmath>

// FSRS-5, from the equations published by the open-spaced-repetition project
// (the fsrs4anki wiki page "The Algorithm", FSRS-5 section, and py-fsrs's
// ALGORITHM.md), with G the rating (1 Again, 2 Hard, 3 Good, 4 Easy):
//
//   R(t, S)        = (1 + FACTOR * t / S) ^ DECAY,  DECAY = -0.5, FACTOR = 0.9^(1/DECAY) - 1 = 19/81
//   I(r, S)        = S / FACTOR * (r^(1/DECAY) - 1)          (= S for r = 0.9)
//   S0(G)          = w[G-1]
//   D0(G)          = w4 - e^(w5 * (G - 1)) + 1,              clamped to [1, 10]
//   D'(D, G)       = w7 * D0(4) + (1 - w7) * (D - w6 * (G - 3)),  clamped to [1, 10]
//   S'r(D,S,R,G)   = S * (1 + e^w8 * (11 - D) * S^-w9 * (e^(w10 * (1 - R)) - 1)
//                         * w15 (if G = 2) * w16 (if G = 4))   after a recall
//   S'f(D,S,R)     = w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R)),
//                    at most S / e^(w17 * w18)                   after a lapse
//   S's(S, G)      = S * e^(w17 * (G - 3 + w18))                 a review on the same day
//
// Default parameters w0 ... w18 of FSRS-5, as published.

namespace lc {

namespace {

constexpr std::array<double, 19> w{0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
                                   1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;
constexpr int kMaxInterval = 36500;

enum Rating { Again = 1, Good = 3, Easy = 4 };

Rating ratingOf(bool right) { return right ? Good : Again; }

double clampedDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

double initialDifficulty(int g) { return w[4] - std::exp(w[5] * (g - 1)) + 1; }

double nextDifficulty(double d, Rating g)
{
    static const double easy = initialDifficulty(Easy);
    return clampedDifficulty(w[7] * easy + (1 - w[7]) * (d - w[6] * (g - 3)));
}

double recallStability(double d, double s, double r)
{
    // Good only: neither the Hard penalty nor the Easy bonus applies.
    return s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1));
}

double lapseStability(double d, double s, double r)
{
    static const double cap = 1 / std::exp(w[17] * w[18]);
    const double after = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(after, s * cap);
}

// The program rates Again or Good only.
double sameDayStability(double s, Rating g)
{
    static const double again = std::exp(w[17] * (Again - 3 + w[18])), good = std::exp(w[17] * (Good - 3 + w[18]));
    return s * (g == Again ? again : good);
}

}  // namespace

double MemoryState::recall(const QDate &day) const
{
    const double t = std::max<qint64>(0, lastAnswer.daysTo(day));
    static_assert(kDecay == -0.5);  // the power as a square root, several times faster
    return 1 / std::sqrt(1 + kFactor * t / stability);
}

QDate MemoryState::due() const { return lastAnswer.addDays(reviewInterval(stability)); }

int reviewInterval(double stability)
{
    constexpr double r = 0.9;
    const double days = stability / kFactor * (std::pow(r, 1 / kDecay) - 1);
    return int(std::clamp(std::round(days), 1.0, double(kMaxInterval)));
}

MemoryState firstAnswer(bool right, const QDate &day)
{
    const Rating g = ratingOf(right);
    return {w[g - 1], clampedDifficulty(initialDifficulty(g)), day};
}

MemoryState nextAnswer(const MemoryState &state, bool right, const QDate &day)
{
    const Rating g = ratingOf(right);
    const double d = state.difficulty, s = state.stability;
    double stability;
    if (state.lastAnswer.daysTo(day) <= 0)
        stability = sameDayStability(s, g);
    else if (right)
        stability = recallStability(d, s, state.recall(day));
    else
        stability = lapseStability(d, s, state.recall(day));
    return {std::max(stability, 0.01), nextDifficulty(d, g), day};
}

}  // namespace lc
