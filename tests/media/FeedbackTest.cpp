/*
 * Checks how the feedback to an answer is picked and how a modal window presents it. PickFeedback
 * turns three draws from a FeedbackRandom into a phrase, a picture and a sound number, and
 * ScriptedRandom fixes those draws so that exact results can be expected. The window tests hand
 * OnModal their checks before they open the window, because the opening call returns only once the
 * window has been closed. SoundFiles gives them the sound files and the recorder in which played
 * sounds turn up.
 */
#include "CloseRequest.h"
#include "LessonUiFixtures.h"
#include "Recorders.h"
#include "media/FeedbackChoice.h"
#include "media/RightWrong.h"
#include "media/SoundEffects.h"
#include "platform/qt/PictureBox.h"

#include <QLabel>
#include <deque>
#include <set>

using namespace tolmera;
using lessonui::Child;
using lessonui::OnModal;

namespace {

// Hands out fixed numbers and counts the re-seeds that came before each draw.
class ScriptedRandom : public FeedbackRandom {
  public:
    explicit ScriptedRandom(std::deque<double> numbers) : numbers_(std::move(numbers)) {}
    void ReseedFromTimer() override { ++reseeds_; }
    // The numbers come off the front in the order given. The script needs one for each draw, since
    // front() on an empty deque is undefined.
    double Next() override {
        reseedsBeforeDraw.push_back(reseeds_);
        double r = numbers_.front();
        numbers_.pop_front();
        return r;
    }
    std::vector<int> reseedsBeforeDraw;

  private:
    std::deque<double> numbers_;
    int reseeds_ = 0;
};

// r1 decides the phrase, r2 the picture and r3 the sound, which is the order of the draws.
struct PickCase {
    bool isRight;
    double r1, r2, r3;
    FeedbackChoice expected;
};

// The expected numbers fit floor(6r) + 1 for phrase and sound, and floor(5r) for the picture, plus
// 5 after a wrong answer. For the wrong case 0.45, 0.61, 0.5 this gives floor(2.7) + 1 = 3, 5 +
// floor(3.05) = 8 and floor(3.0) + 1 = 4. The draws 0.0 and 0.9999 reach both ends of the ranges.
TEST(FeedbackChoice, PhrasePictureAndSoundFollowTheirNumbering) {
    const PickCase cases[] = {
        {true, 0.0, 0.0, 0.0, {1, 0, 1}},           {true, 0.9999, 0.9999, 0.9999, {6, 4, 6}},
        {true, 0.5, 0.2, 0.34, {4, 1, 3}},          {false, 0.0, 0.0, 0.0, {1, 5, 1}},
        {false, 0.9999, 0.9999, 0.9999, {5, 9, 6}}, {false, 0.45, 0.61, 0.5, {3, 8, 4}},
    };
    for (const PickCase& c : cases) {
        ScriptedRandom random({c.r1, c.r2, c.r3});
        FeedbackChoice choice = PickFeedback(c.isRight, random);
        EXPECT_EQ(choice.phrase, c.expected.phrase) << c.r1;
        EXPECT_EQ(choice.picture, c.expected.picture) << c.r2;
        EXPECT_EQ(choice.sound, c.expected.sound) << c.r3;
        // Re-seeded before the phrase and before the picture, not before the sound.
        EXPECT_EQ(random.reseedsBeforeDraw, (std::vector<int>{1, 2, 2}));
    }
}

// Phrase and sound numbers start at 1, and right and wrong answers have separate lists: sound 1 is
// goodjoke.wav for one and breaking.wav for the other.
TEST(FeedbackChoice, PhrasesAndSoundFiles) {
    EXPECT_EQ(FeedbackPhrase(true, 1), "You're RIGHT!");
    EXPECT_EQ(FeedbackPhrase(true, 6), "That's RIGHT!");
    EXPECT_EQ(FeedbackPhrase(false, 2), "Missed That One");
    EXPECT_EQ(FeedbackPhrase(false, 5), "Incorrect!");
    EXPECT_EQ(SoundEffectFile(FeedbackSound(true, 1)), "goodjoke.wav");
    EXPECT_EQ(SoundEffectFile(FeedbackSound(true, 6)), "right3.wav");
    EXPECT_EQ(SoundEffectFile(FeedbackSound(false, 1)), "breaking.wav");
    EXPECT_EQ(SoundEffectFile(FeedbackSound(false, 3)), "boink.wav");
    EXPECT_EQ(SoundEffectFile(FeedbackSound(false, 6)), "wrong3.wav");
}

// A draw of exactly 1.0 would scale to phrase 7, or to picture 5 for a right answer, which is the
// first of the wrong pictures.
TEST(FeedbackChoice, TimerRandomStaysBelowOne) {
    TimerRandom random;
    random.ReseedFromTimer();
    for (int i = 0; i < 10000; ++i) {
        double r = random.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// The visible pictures of a feedback window and the phrase it shows.
struct SeenFeedback {
    std::vector<int> visiblePictures;
    std::string phrase;
    // Tells whether Escape alone had already hidden the window, before Return was tried.
    bool closedByEscape = false;
};

// Opens the real window and gathers what it shows from inside the modal handler. The handler may
// hold seen by reference because it runs during ShowAnswerFeedback, while seen is still alive.
SeenFeedback SeeFeedback(bool isRight, bool soundsOn, FeedbackRandom& random) {
    SeenFeedback seen;
    OnModal("RightWrong", [&seen](QWidget* window) {
        for (int i = 0; i < FeedbackPictures; ++i) {
            auto* picture = Child<platform::PictureBox>(window, QString("PictureAnswer%1").arg(i));
            if (picture && picture->isVisible()) {
                seen.visiblePictures.push_back(i);
                EXPECT_TRUE(picture->isEnabled());
                EXPECT_EQ(picture->pos(), QPoint(12, 12));
                // Pictures 0 to 4 use right0 to right4, and 5 to 9 use wrong0 to wrong4, so
                // picture 7 is wrong2.png.
                QString art = i < 5 ? QString(":/art/right%1.png").arg(i)
                                    : QString(":/art/wrong%1.png").arg(i - 5);
                EXPECT_TRUE(lessonui::ShowsPicture(picture->Image(), QImage(art), Qt::yellow)) << i;
            }
        }
        seen.phrase = Child<QLabel>(window, "LabelResponse")->text().toStdString();
        EXPECT_TRUE(lessonui::ControlsFitIn(window));
        // Escape goes first so that its effect can be noted on its own; Return then closes the
        // window and lets the modal call end.
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        seen.closedByEscape = !window->isVisible();
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    ShowAnswerFeedback(nullptr, isRight, soundsOn, random);
    return seen;
}

// The twelve feedback sounds in the course directory, where the sound service finds them.
struct SoundFiles {
    SoundFiles() {
        for (int i = 1; i <= 6; ++i)
            for (bool isRight : {true, false})
                testsupport::TempDrives::WriteFile(
                    drives.Course() / SoundEffectFile(FeedbackSound(isRight, i)), "RIFF");
    }
    // Declared first, so the directory exists before the recorder and the constructor body use it,
    // and it is removed after the recorder is gone.
    testsupport::TempDrives drives;
    testsupport::SoundRecorder sounds;
};

TEST(RightWrong, RightAnswerShowsOneRightPictureAndPhraseAndPlaysARightSound) {
    SoundFiles files;
    auto& sounds = files.sounds;
    // 0.99 gives phrase floor(5.94) + 1 = 6 and picture floor(4.95) = 4; 0.0 gives sound 1,
    // goodjoke.wav.
    ScriptedRandom random({0.99, 0.99, 0.0});
    SeenFeedback seen = SeeFeedback(true, true, random);
    EXPECT_EQ(seen.visiblePictures, std::vector<int>{4});
    EXPECT_EQ(seen.phrase, "That's RIGHT!");
    EXPECT_FALSE(seen.closedByEscape);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].file, "goodjoke.wav");
    EXPECT_FALSE(sounds.played[0].waited);
}

TEST(RightWrong, WrongAnswerWithSoundsOffIsSilent) {
    SoundFiles files;
    auto& sounds = files.sounds;
    // The third number would pick sound 6, so the silence comes from the switched-off sounds and
    // not from the draw.
    ScriptedRandom random({0.0, 0.0, 0.9});
    SeenFeedback seen = SeeFeedback(false, false, random);
    EXPECT_EQ(seen.visiblePictures, std::vector<int>{5});
    EXPECT_EQ(seen.phrase, "Sorry!");
    EXPECT_TRUE(sounds.played.empty());
}

TEST(RightWrong, RandomFeedbackStaysWithinItsSets) {
    SoundFiles files;
    auto& sounds = files.sounds;
    const std::set<std::string> rightPhrases{"You're RIGHT!", "Way to GO!", "Good Job!",
                                             "Excellent!",    "Correct!",   "That's RIGHT!"};
    const std::set<std::string> rightSounds{"goodjoke.wav", "congrats.wav", "glissant.wav",
                                            "right1.wav",   "right2.wav",   "right3.wav"};
    // Even rounds are right answers and odd rounds wrong ones. The recorder is shared by all six
    // rounds, so its list must have grown by exactly one entry after each.
    for (int round = 0; round < 6; ++round) {
        bool isRight = round % 2 == 0;
        TimerRandom random;
        SeenFeedback seen = SeeFeedback(isRight, true, random);
        ASSERT_EQ(seen.visiblePictures.size(), 1u);
        EXPECT_EQ(seen.visiblePictures[0] < 5, isRight);
        EXPECT_EQ(rightPhrases.count(seen.phrase) == 1, isRight) << seen.phrase;
        ASSERT_EQ(sounds.played.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(rightSounds.count(sounds.played.back().file) == 1, isRight);
    }
}

TEST(RightWrong, SpaceOrACloseRequestClosesAndThreePicturesCarryTheirWord) {
    RightWrong window(nullptr);
    std::map<int, std::string> words;
    for (int i = 0; i < FeedbackPictures; ++i) {
        auto* picture = Child<platform::PictureBox>(&window, QString("PictureAnswer%1").arg(i));
        // isVisibleTo asks whether the picture would show if the window did. Plain isVisible is
        // false for any child of a window not yet opened and would prove nothing.
        EXPECT_FALSE(picture->isVisibleTo(&window));
        EXPECT_FALSE(picture->isEnabled());
        if (auto* label = picture->findChild<QLabel*>())
            words[i] = label->text().toStdString();
    }
    // Only pictures with a label inside get an entry, so the comparison also proves that the other
    // seven have none.
    EXPECT_EQ(words, (std::map<int, std::string>{{0, "Right"}, {1, "RIGHT"}, {7, "Wrong"}}));

    OnModal("RightWrong", [](QWidget* modal) {
        // An ordinary letter must leave the window open, otherwise the Space check below would
        // prove nothing about Space.
        QTest::keyClick(modal->focusWidget(), Qt::Key_A);
        EXPECT_TRUE(modal->isVisible());
        QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(modal->isVisible());
    });
    window.exec();
    // A close request, from the window manager, is OK.
    OnModal("RightWrong", [](QWidget* modal) {
        testsupport::RequestClose(modal);
        EXPECT_FALSE(modal->isVisible());
    });
    window.exec();
}

} // namespace
