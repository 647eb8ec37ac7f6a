/*
 * Drives the main window with key presses, clicks, menu actions and a close event, and checks the
 * result in its widgets, the shared ProgramState, the recorded sounds and messages, and the files
 * of a temporary course. A test builds a fixture, writes the files it needs and puts lambdas into
 * the Actions, then opens the window. The lambdas stand where lesson, video and progress windows
 * would open, so a test sees the request and the state at that very moment. Files have to be
 * written before the step that reads them: the sound setting before opening, a catalogue before
 * its sections are shown. Ending the program becomes a C++ exception, which lets a test go on
 * afterwards.
 */
#include "Recorders.h"
#include "TempDrives.h"
#include "course/Tolmera.h"
#include "platform/qt/Geometry.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

using namespace tolmera;
using testsupport::MessageRecorder;
using testsupport::SoundRecorder;
using testsupport::TempDrives;

namespace {

// Thrown where the program would end, so control leaves the window's code as it would for good,
// and EXPECT_THROW can catch it.
struct Ended {};

// The order of the members matters: they are built from the top down and destroyed in reverse, so
// the state, the actions and the recorders exist before the window and outlive it. Tests fill in
// actions after the window is built and count on the window seeing the change.
struct MainWindowFixture {
    TempDrives drives;
    MessageRecorder messages;
    SoundRecorder sounds;
    ProgramState state;
    Actions actions;
    // -1 means the callback never ran; 0 is a real result, that it ran before any sound was
    // recorded.
    int soundsBeforeLeaving = -1; // the sounds played when the program began to end
    Tolmera window{state, actions, [] { throw Ended{}; },
                   [this] { soundsBeforeLeaving = static_cast<int>(sounds.played.size()); }};

    MainWindowFixture() {
        // This body runs after the window has been constructed, so the directory is in place for
        // Open but not for the window's constructor.
        state.DataDirectory = testsupport::DataDirectory;
        std::filesystem::create_directories(drives.Data());
        // The tests look only at the names of recorded sounds, so four bytes are enough for a
        // sound file.
        TempDrives::WriteFile(drives.Course() / "t2intro.wav", "RIFF");
        TempDrives::WriteFile(drives.Course() / "t2exit.wav", "RIFF");
    }
    // Writes one title a line, so chapter 2 goes to CHAPTER.2. The section list will show two
    // entries more than the lines given here.
    void Catalogue(int chapter, const std::string& bytes) {
        TempDrives::WriteFile(drives.Course() / ("CHAPTER." + std::to_string(chapter)), bytes);
    }
    // The resume file: its first line, then thirty empty answer lines.
    void ResumeFile(const std::string& firstLine) {
        std::string bytes = firstLine + "\r\n";
        for (int i = 0; i < 30; ++i)
            bytes += "\r\n";
        TempDrives::WriteFile(drives.Data() / "RESUMET2.DAT", bytes);
    }
    // The window is made active and pending events are handled here, because a widget's hasFocus
    // is true only in the active window.
    void OpenWindow() {
        window.Open();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    // QTest sends the key straight to the widget given, whether or not that widget has the focus.
    void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
};

} // namespace

TEST(MainWindow, OpensWithTheChaptersTheSoundSettingAndTheOpeningSound) {
    MainWindowFixture f;
    // Must be written before the window opens, as the setting is read then; 0 turns sounds off,
    // which is why no opening sound is expected below.
    TempDrives::WriteFile(f.drives.Data() / "T2SOUND.DAT", " 0 \r\n");
    bool recordLoaded = false;
    f.actions.loadUserRecord = [&] { recordLoaded = true; };
    f.OpenWindow();
    EXPECT_EQ(f.window.windowTitle(), "Tolmera 2  ");
    ASSERT_EQ(f.window.ChaptersList()->count(), 11);
    // Row 9 is chapter 10. The entry is padded to 37 characters: 4 for the number, 18 for the
    // title and 15 spaces.
    EXPECT_EQ(f.window.ChaptersList()->item(9)->text().toStdString(),
              " 10 Sentence Structure" + std::string(15, ' '));
    EXPECT_EQ(f.window.ChaptersList()->currentRow(), 0);
    EXPECT_FALSE(f.window.SectionPanel()->isVisible());
    EXPECT_FALSE(f.state.SoundsOn);
    EXPECT_FALSE(f.window.PlaySoundsAction()->isChecked());
    EXPECT_TRUE(f.window.TurnSoundsOffAction()->isChecked());
    EXPECT_TRUE(f.sounds.played.empty());
    EXPECT_TRUE(recordLoaded);
    EXPECT_EQ(f.window.ExitAction()->shortcut(), QKeySequence(Qt::Key_F3));
}

// The background is drawn from bands of its pixels: a part drawn on its own, across the seam of
// two bands, shows the artwork's pixels as well as the whole.
TEST(MainWindow, ShowsTheBackgroundArtworkPixelForPixel) {
    MainWindowFixture f;
    f.OpenWindow();
    auto* image1 = f.window.findChild<QWidget*>("Image1");
    ASSERT_NE(image1, nullptr);
    const QImage artwork =
        QImage(QString::fromStdString(
                   testsupport::SourcePath("tutor/resources/art/background.png").string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(artwork.isNull());
    // Only the area that the widget and the artwork share can be compared, whichever of them is
    // larger.
    const QRect whole = image1->rect().intersected(artwork.rect());
    for (const QRect& part : {whole, QRect(100, 20, 300, 50).intersected(whole)}) {
        ASSERT_FALSE(part.isEmpty());
        const QImage shown = image1->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = artwork.copy(part);
        // memcmp below reads the grabbed width from both images, so a difference in size has to
        // stop the test first.
        ASSERT_EQ(shown.size(), expected.size());
        // Going row by row lets a failure name the row. Both images are RGB32, four bytes a pixel,
        // hence the width times 4.
        for (int y = 0; y < shown.height(); ++y)
            ASSERT_EQ(std::memcmp(shown.constScanLine(y), expected.constScanLine(y),
                                  static_cast<size_t>(shown.width()) * 4),
                      0)
                << "row " << part.top() + y << " of " << part.height() << " from " << part.top();
    }
}

TEST(MainWindow, OpeningSoundWhenSoundsAreOn) {
    MainWindowFixture f;
    // No T2SOUND.DAT was written, so this also checks that sounds are on without one.
    f.OpenWindow();
    EXPECT_TRUE(f.state.SoundsOn);
    ASSERT_EQ(f.sounds.played.size(), 1u);
    EXPECT_EQ(f.sounds.played[0].file, "t2intro.wav");
    // The opening sound does not hold up the window, unlike the closing sound, which is waited
    // for.
    EXPECT_FALSE(f.sounds.played[0].waited);
}

TEST(MainWindow, EnterOpensTheSectionPanelEscClosesIt) {
    MainWindowFixture f;
    f.Catalogue(2, "Nouns and Pronouns\r\nAntecedents\r\nReview\r\n");
    f.OpenWindow();
    f.window.ChaptersList()->setFocus();
    // Rows count from 0 and chapters from 1, so row 1 gives CurrentChapter 2.
    f.window.ChaptersList()->setCurrentRow(1);
    f.Key(f.window.ChaptersList(), Qt::Key_Return);
    EXPECT_EQ(f.state.CurrentChapter, 2);
    ASSERT_TRUE(f.window.SectionPanel()->isVisible());
    QListWidget* sections = f.window.SectionsList();
    // Three titles from the file, with the introduction before them and the application problem
    // after them.
    ASSERT_EQ(sections->count(), 5);
    EXPECT_EQ(sections->item(0)->text(), " Chapter Introduction (video)");
    EXPECT_EQ(sections->item(1)->text(), " Nouns and Pronouns");
    EXPECT_EQ(sections->item(4)->text(), " Application Problem (video)");
    EXPECT_EQ(sections->currentRow(), 0);
    EXPECT_TRUE(sections->hasFocus());
    // The longest title has at most 40 characters, so the narrowest panel is used.
    EXPECT_EQ(f.window.SectionPanel()->width(), platform::TwipsToPixelsX(4320));

    f.Key(sections, Qt::Key_Escape);
    EXPECT_FALSE(f.window.SectionPanel()->isVisible());
    // Closing empties the list as well as hiding the panel, so no titles of the old chapter stay
    // behind.
    EXPECT_EQ(sections->count(), 0);
    EXPECT_TRUE(f.window.ChaptersList()->hasFocus());

    // A click on the chapter list closes the panel too.
    f.window.ShowSections();
    ASSERT_TRUE(f.window.SectionPanel()->isVisible());
    // A list view takes mouse events in its viewport, so the click goes there and not to the list
    // itself.
    QTest::mouseClick(f.window.ChaptersList()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(f.window.SectionPanel()->isVisible());
}

TEST(MainWindow, PanelWidthFollowsTheLongestTitle) {
    // The lengths lie on the edges of the steps: 40 is the last for 4320, 41 the first for 6620
    // and 61 the first for 7320. The long title is the second one, so a width taken from the first
    // title would fail.
    for (auto [length, panel] : {std::pair{40, 4320}, {41, 6620}, {61, 7320}}) {
        MainWindowFixture f;
        f.Catalogue(1, "Short\r\n" + std::string(length, 'x') + "\r\n");
        f.OpenWindow();
        f.window.ShowSections();
        EXPECT_EQ(f.window.SectionPanel()->width(), platform::TwipsToPixelsX(panel)) << length;
    }
}

TEST(MainWindow, EntriesOpenVideosAndLessons) {
    MainWindowFixture f;
    f.Catalogue(3, "First\r\nSecond\r\nThird\r\n");
    std::vector<std::string> opened;
    f.actions.showChapterIntroVideo = [&](int c) {
        opened.push_back("intro " + std::to_string(c));
    };
    f.actions.showApplicationProblemVideo = [&](int c) {
        opened.push_back("app " + std::to_string(c));
    };
    f.actions.openLesson = [&](QWidget*, const std::string& caption) {
        // CurrentSection is read inside the call, which shows that it is set before the lesson is
        // asked for.
        opened.push_back(caption + " " + std::to_string(f.state.CurrentSection));
    };
    f.OpenWindow();
    f.window.ChaptersList()->setCurrentRow(2);
    f.window.ShowSections();
    QListWidget* sections = f.window.SectionsList();
    // Of the five rows, 0 is the introduction, 3 the third title and 4 the application problem. As
    // the introduction takes row 0, a lesson's row equals its section number.
    for (int row : {0, 3, 4}) {
        sections->setCurrentRow(row);
        f.Key(sections, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "intro 3");
    EXPECT_EQ(opened[1], "Section Third 3");
    EXPECT_EQ(opened[2], "app 3");
}

TEST(MainWindow, MissingCatalogueBeepsAndLeavesThePanelShut) {
    MainWindowFixture f;
    f.OpenWindow();
    f.window.ChaptersList()->setCurrentRow(5);
    f.window.ShowSections();
    // The chapter is recorded even though its catalogue could not be loaded.
    EXPECT_EQ(f.state.CurrentChapter, 6);
    EXPECT_FALSE(f.window.SectionPanel()->isVisible());
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].title, "Loading Sections");
    EXPECT_EQ(f.messages.beeps.size(), 1u);
}

TEST(MainWindow, SoundMenuChecksAndRewritesTheSetting) {
    MainWindowFixture f;
    f.OpenWindow();
    auto file = f.drives.Data() / "T2SOUND.DAT";
    f.window.TurnSoundsOffAction()->trigger();
    EXPECT_FALSE(f.state.SoundsOn);
    EXPECT_TRUE(f.window.TurnSoundsOffAction()->isChecked());
    EXPECT_FALSE(f.window.PlaySoundsAction()->isChecked());
    EXPECT_EQ(TempDrives::ReadFile(file), " 0 \r\n");
    // With the file gone, finding it again proves that the second trigger wrote it.
    std::filesystem::remove(file);
    f.window.TurnSoundsOffAction()->trigger(); // no change still rewrites
    EXPECT_EQ(TempDrives::ReadFile(file), " 0 \r\n");
    f.window.PlaySoundsAction()->trigger();
    EXPECT_TRUE(f.window.PlaySoundsAction()->isChecked());
    // On is stored as -1 and off as 0, both followed by a space and a line end.
    EXPECT_EQ(TempDrives::ReadFile(file), "-1 \r\n");
}

TEST(MainWindow, ExitAndCloseEndThroughExitProgram) {
    MainWindowFixture f;
    f.OpenWindow();
    f.window.TurnSoundsOffAction()->trigger();
    // Removed so that the file read after the exit can only have been written by the exit.
    std::filesystem::remove(f.drives.Data() / "T2SOUND.DAT");
    EXPECT_THROW(f.window.ExitAction()->trigger(), Ended);
    EXPECT_EQ(TempDrives::ReadFile(f.drives.Data() / "T2SOUND.DAT"), " 0 \r\n");
    // Sounds go back on, as the closing sound is expected only then. The record is cleared next so
    // that entry 0 is the closing sound.
    f.window.PlaySoundsAction()->trigger();
    f.sounds.played.clear();
    QCloseEvent close;
    EXPECT_THROW(QApplication::sendEvent(&f.window, &close), Ended);
    // Had the end begun after t2exit.wav, the count would be 1.
    EXPECT_EQ(f.soundsBeforeLeaving, 0) << "the end begins before the closing sound";
    ASSERT_EQ(f.sounds.played.size(), 1u);
    EXPECT_EQ(f.sounds.played[0].file, "t2exit.wav");
    EXPECT_TRUE(f.sounds.played[0].waited);
}

TEST(MainWindow, ResumeOpensTheSavedLessonWithoutMovingTheFocus) {
    MainWindowFixture f;
    f.Catalogue(4, "A\r\nB\r\nC\r\n");
    // Chapter 4, section 2, problem 5 come first; they lead to row 3 of the chapters and row 2 of
    // the sections.
    f.ResumeFile(" 4  2  5  30  0 ");
    // These start with the values that fail, so a lesson that is never opened cannot pass.
    bool requested = false, focusMoved = true;
    int section = 0;
    f.actions.openLesson = [&](QWidget*, const std::string&) {
        requested = f.state.ResumeRequested;
        section = f.state.CurrentSection;
        focusMoved = f.window.SectionsList()->hasFocus();
    };
    f.OpenWindow();
    // The focus starts on the chapter list, so finding it on the section list during the call
    // would mean that resuming moved it.
    f.window.ChaptersList()->setFocus();
    f.window.ResumeAction()->trigger();
    EXPECT_EQ(f.window.ChaptersList()->currentRow(), 3);
    EXPECT_EQ(f.window.SectionsList()->currentRow(), 2);
    EXPECT_TRUE(requested);
    EXPECT_EQ(section, 2);
    EXPECT_FALSE(focusMoved);
    // Back from the lesson, the window is choosing an entry, as after any other lesson, also
    // once it is activated again.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&f.window);
    QApplication::processEvents();
    EXPECT_TRUE(f.window.SectionPanel()->isVisible());
    EXPECT_TRUE(f.window.SectionsList()->hasFocus());
    EXPECT_EQ(f.window.SectionsList()->currentRow(), 2);
}

TEST(MainWindow, ResumeThatCannotBeMadeOpensNothingAndClearsTheRequest) {
    // A case has one thing wrong and the rest usable: section 2 exists in the two-title catalogue,
    // for example, while section 9 does not.
    struct Case {
        const char* name;
        std::string firstLine;
        bool catalogue;
    } cases[] = {
        {"problem 0", " 4  2  0  30  0 ", true},
        {"chapter 99", " 99  2  5  30  0 ", true},
        {"no catalogue", " 4  2  5  30  0 ", false},
        {"section outside", " 4  9  5  30  0 ", true},
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        if (c.catalogue)
            f.Catalogue(4, "A\r\nB\r\n");
        f.ResumeFile(c.firstLine);
        bool opened = false;
        f.actions.openLesson = [&](QWidget*, const std::string&) { opened = true; };
        f.OpenWindow();
        f.window.ResumeAction()->trigger();
        EXPECT_FALSE(opened) << c.name;
        EXPECT_FALSE(f.state.ResumeRequested) << c.name;
    }
}

TEST(MainWindow, MyProgressFollowsEnterNameAndOpensLessonsAsTheSectionListDoes) {
    MainWindowFixture f;
    f.Catalogue(3, "First\r\nSecond\r\nThird\r\n");
    // Declared after the fixture, so it is destroyed first and takes itself off its parent; the
    // window would otherwise delete an object on the stack.
    QWidget progressWindow(&f.window);
    std::vector<std::string> opened;
    f.actions.openLesson = [&](QWidget* parent, const std::string& caption) {
        EXPECT_EQ(parent, &progressWindow);
        opened.push_back(caption + " " + std::to_string(f.state.CurrentChapter) + "." +
                         std::to_string(f.state.CurrentSection));
    };
    f.actions.showProgress = [&](QWidget* parent, const auto& openLesson) {
        EXPECT_EQ(parent, &f.window);
        // Chapter 3 has three titles, so section 4 would be the row of the application problem.
        // The next call fails on the chapter, as there are eleven.
        openLesson(&progressWindow, 3, 4); // no such lesson
        openLesson(&progressWindow, 12, 1);
        openLesson(&progressWindow, 3, 2);
    };
    f.OpenWindow();
    QList<QAction*> entries = f.window.menuBar()->actions().at(0)->menu()->actions();
    QStringList captions;
    for (QAction* entry : entries)
        captions << (entry->isSeparator() ? "-" : entry->text());
    EXPECT_EQ(captions,
              (QStringList{"&Resume lesson", "Enter &name", "My &progress", "-", "&Exit"}));
    // The separator counts as an action too, but it comes later, so index 2 is "My progress".
    entries.at(2)->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"Section Second 3.2"}));
    // Both lists show the lesson, and the window is choosing an entry, also once it is
    // activated again.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&f.window);
    QApplication::processEvents();
    EXPECT_EQ(f.window.ChaptersList()->currentRow(), 2);
    EXPECT_EQ(f.window.SectionsList()->currentRow(), 2);
    EXPECT_TRUE(f.window.SectionPanel()->isVisible());
    EXPECT_TRUE(f.window.SectionsList()->hasFocus());
}
