#pragma once
// The random phrase, picture and sound of the feedback window.

#include <cstdint>
#include <random>
#include <string>

namespace tolmera {

// A uniform random generator that can be re-seeded from the timer.
class FeedbackRandom {
  public:
    virtual ~FeedbackRandom() = default;
    virtual void ReseedFromTimer() = 0;
    // A number in [0, 1).
    virtual double Next() = 0;
};

class TimerRandom : public FeedbackRandom {
  public:
    void ReseedFromTimer() override;
    double Next() override;

  private:
    std::mt19937 generator_;
};

struct FeedbackChoice {
    int phrase;  // 1 to 6 for a right answer, 1 to 5 for a wrong one
    int picture; // 0 to 4 for a right answer, 5 to 9 for a wrong one
    int sound;   // 1 to 6 of the matching set
};

// Re-seeds before the phrase and again before the picture; the sound follows without re-seeding.
FeedbackChoice PickFeedback(bool isRight, FeedbackRandom& random);

// "You're RIGHT!" ... "That's RIGHT!"; "Sorry!" ... "Incorrect!".
std::string FeedbackPhrase(bool isRight, int number);

} // namespace tolmera
