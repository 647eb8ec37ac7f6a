/*
 * Draws the phrase, picture and sound numbers of one answer's feedback and turns a phrase number
 * into its text. PickFeedback takes its numbers through the FeedbackRandom interface, so a caller
 * can supply its own sequence in place of TimerRandom's.
 */
#include "media/FeedbackChoice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace tolmera {
namespace {

constexpr std::array<const char*, 6> kRightPhrases = {
    "You're RIGHT!", "Way to GO!", "Good Job!", "Excellent!", "Correct!", "That's RIGHT!",
};
constexpr std::array<const char*, 5> kWrongPhrases = {
    "Sorry!", "Missed That One", "Wrong Answer!", "Try Again!", "Incorrect!",
};

int IntegerPart(double value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

void TimerRandom::ReseedFromTimer() {
    // The upper half of the tick count is folded into the lower, so all 64 bits affect the 32-bit
    // seed.
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    auto wide = static_cast<uint64_t>(ticks);
    generator_.seed(static_cast<uint32_t>(wide ^ (wide >> 32)));
}

double TimerRandom::Next() {
    // 32 random bits over 2^32: never 1.
    return static_cast<double>(generator_()) / 4294967296.0;
}

FeedbackChoice PickFeedback(bool isRight, FeedbackRandom& random) {
    FeedbackChoice choice{};
    random.ReseedFromTimer();
    double r = random.Next();
    // With r = 0.99 a right answer gives floor(6.94) = 6; since r stays below 1, 7 is out of
    // reach.
    choice.phrase = isRight ? IntegerPart(6 * r + 1) : IntegerPart(5 * r + 1);
    random.ReseedFromTimer();
    r = random.Next();
    // Pictures count from 0, with the wrong ones after the right: r = 0.5 gives 2 or 7.
    choice.picture = isRight ? IntegerPart(5 * r) : IntegerPart(5 * r + 5);
    r = random.Next();
    choice.sound = IntegerPart(6 * r + 1);
    return choice;
}

std::string FeedbackPhrase(bool isRight, int number) {
    if (isRight)
        return kRightPhrases[static_cast<size_t>(std::clamp(number, 1, 6) - 1)];
    return kWrongPhrases[static_cast<size_t>(std::clamp(number, 1, 5) - 1)];
}

} // namespace tolmera
