#include "course/Tolmera.h"

#include "course/CourseLayout.h"
#include "course/SectionCatalogue.h"
#include "lesson/LessonFiles.h"
#include "platform/qt/BandedPicture.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowFrame.h"
#include "shared/HelpTopics.h"
#include "startup/ProgramSounds.h"
#include "startup/SoundSetting.h"
#include "startup/StartUp.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>

namespace tolmera {

namespace {

// The main window's design, in twips: the window as it stands restored, the background
// picture's offset, and the two framed lists. The section panel's width follows the longest
// title of the chapter opened (CourseLayout).
struct MainWindowDesign {
    platform::TwipsBox window;
    double pictureTop; // the background picture starts above the client area
    platform::TwipsBox chaptersPanel, chaptersList; // the list on its panel
    platform::TwipsBox sectionsPanel, sectionsList;
};

constexpr MainWindowDesign kDesign{{0, 0, 8895, 5880},      -400,
                                   {390, 240, 3075, 2805},  {45, 60, 2955, 2670},
                                   {1200, 840, 6255, 1588}, {38, 45, 6135, 1470}};

QListWidget* MakeList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setFont(platform::SansSerifFont(9.75));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The box around the list is its border; entries padded with blanks never scroll sideways.
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

// An entry as shown, padding blanks and all; a screen reader reads it without them.
void AddEntry(QListWidget* list, const std::string& entry) {
    auto* item = new QListWidgetItem(platform::FromAnsi(entry), list);
    item->setData(Qt::AccessibleTextRole, item->text().simplified());
}

} // namespace

Tolmera::Tolmera(ProgramState& state, Actions& actions, std::function<void()> terminate,
                 std::function<void()> leaving)
    : state_(state), actions_(actions), terminate_(std::move(terminate)),
      leaving_(std::move(leaving)) {
    setObjectName("Tolmera");
    setWindowTitle("Tolmera 2  ");
    setWindowIcon(QIcon(":/art/icon.png"));
    auto* client = new QWidget(this);
    platform::SetBackColour(client, platform::Blue);
    setCentralWidget(client);

    image1_ = new platform::BandedPicture(":/art/background/", client);
    image1_->setObjectName("Image1");
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image1_->setAccessibleName("Tolmera 2, A Tutor for English Usage");

    picture1_ = new QFrame(client);
    picture1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    platform::SetBackColour(picture1_, platform::Blue);
    chaptersList_ = MakeList(picture1_);
    chaptersList_->setObjectName("ChaptersList");
    chaptersList_->setAccessibleName("Chapters");

    picture2_ = new QFrame(client);
    picture2_->setFrameStyle(QFrame::Box | QFrame::Plain);
    platform::SetBackColour(picture2_, platform::Blue);
    sectionsList_ = MakeList(picture2_);
    sectionsList_->setObjectName("SectionsList");
    sectionsList_->setAccessibleName("Sections");

    chaptersList_->installEventFilter(this);
    sectionsList_->installEventFilter(this);
    connect(chaptersList_, &QListWidget::itemDoubleClicked, this, [this] { ShowSections(); });
    connect(sectionsList_, &QListWidget::itemDoubleClicked, this,
            [this] { OpenSelectedSection(); });
    BuildMenus();

    // The two boxes get their place and size when the window opens.
    platform::PlaceControl(chaptersList_, kDesign.chaptersList);
    platform::PlaceControl(sectionsList_, kDesign.sectionsList);
    picture2_->hide();
    picture2_->setEnabled(false);
    sectionsList_->hide();
    sectionsList_->setEnabled(false);
    setFocusProxy(chaptersList_);
}

void Tolmera::BuildMenus() {
    QMenu* options = menuBar()->addMenu("&Options");
    mnuResume_ = options->addAction("&Resume lesson", this, [this] { ResumeLesson(); });
    options->addAction("Enter &name", this, [this] { Run(actions_.enterName, this); });
    options->addAction("My &progress", this, [this] { ShowProgress(); });
    options->addSeparator();
    mnuExit_ = options->addAction("&Exit", this, [this] { Exit(); });
    // F3 is this window's key: the about box and the solution video have their own, and a
    // lesson blocks it.
    mnuExit_->setShortcut(QKeySequence(Qt::Key_F3));
    mnuExit_->setShortcutContext(Qt::WindowShortcut);

    QMenu* sound = menuBar()->addMenu("&Sound");
    mnuTurnOnSounds_ = sound->addAction("Play Sounds", this, [this] { SetSounds(true); });
    mnuTurnOffSounds_ = sound->addAction("Turn Sounds Off", this, [this] { SetSounds(false); });
    mnuTurnOnSounds_->setCheckable(true);
    mnuTurnOffSounds_->setCheckable(true);

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&Contents", this, [this] { Run(actions_.showHelpTopic, HelpContentsTopic); });
    help->addAction("Using Help", this, [this] { Run(actions_.showHelpTopic, UsingHelpTopic); });
    help->addSeparator();
    help->addAction("A&bout", this, [this] { Run(actions_.showAbout); });
}

void Tolmera::Open() {
    // Restored, the window stands at its own place and size; a window manager maximises it.
    platform::PlaceWindow(this, kDesign.window, true);
    platform::PlaceControl(picture2_, kDesign.sectionsPanel);
    platform::PlaceControl(picture1_, kDesign.chaptersPanel);
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        AddEntry(chaptersList_, ChapterEntry(chapter));
    chaptersList_->setCurrentRow(0);
    // Without a window manager to maximise it, the window still covers the screen.
    if (!platform::WindowManagerPresent())
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
    showMaximized();
    chaptersList_->setFocus();
    LoadSoundSetting(state_);
    mnuTurnOnSounds_->setChecked(state_.SoundsOn);
    mnuTurnOffSounds_->setChecked(!state_.SoundsOn);
    if (state_.SoundsOn)
        PlayOpeningSound();
    state_.ResumeRequested = false;
    Run(actions_.loadUserRecord);
}

void Tolmera::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    platform::ApplyWindowFrame(this, {.caption = true,
                                      .sizable = true,
                                      .controlMenu = true,
                                      .minimizeBox = true,
                                      .maximizeBox = true});
}

void Tolmera::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The picture keeps its natural size; the blue shows wherever it does not reach.
    image1_->setGeometry(0, platform::TwipsToPixelsY(kDesign.pictureTop), frameGeometry().width(),
                         frameGeometry().height());
    image1_->lower();
}

bool Tolmera::ShowSections() {
    state_.CurrentChapter = static_cast<int16_t>(chaptersList_->currentRow() + 1);
    bool ok = false;
    LoadChapterSections(state_, state_.CurrentChapter, ok, state_.SectionCount);
    if (!ok)
        return false;
    platform::ShowHourglass();
    sectionsList_->clear();
    sectionsList_->setAccessibleName(QString("Sections of ") + ChapterName(state_.CurrentChapter));
    size_t longest = 0;
    for (int i = 1; i <= state_.SectionCount; ++i) {
        longest = std::max(longest, state_.SectionTitles[i].size());
        AddEntry(sectionsList_, " " + state_.SectionTitles[i]);
    }
    SectionPanelWidths widths = SectionPanelWidthsFor(longest);
    QRect list = sectionsList_->geometry(), panel = picture2_->geometry();
    sectionsList_->setGeometry(list.x(), list.y(), platform::TwipsToPixelsX(widths.list),
                               list.height());
    picture2_->setGeometry(panel.x(), panel.y(), platform::TwipsToPixelsX(widths.panel),
                           panel.height());
    picture2_->show();
    picture2_->setEnabled(true);
    picture2_->raise();
    sectionsList_->show();
    sectionsList_->setEnabled(true);
    sectionsList_->setCurrentRow(0);
    if (!state_.ResumeRequested)
        sectionsList_->setFocus();
    platform::ShowArrow();
    return true;
}

void Tolmera::OpenSelectedSection(QWidget* over) {
    int p = sectionsList_->currentRow();
    int chapter = chaptersList_->currentRow() + 1;
    if (p < 0)
        return;
    platform::ShowHourglass();
    if (p == IntroductionVideoRow) {
        Run(actions_.showChapterIntroVideo, chapter);
    } else if (p == ApplicationVideoRow(state_.SectionCount)) {
        Run(actions_.showApplicationProblemVideo, chapter);
    } else {
        state_.CurrentSection = static_cast<int16_t>(p);
        QWidget* below = over ? over : this;
        Run(actions_.openLesson, below, "Section " + state_.SectionTitles[p + 1]);
        // A lesson ends with two windows closing at once (its last prompt, then the lesson);
        // on a busy machine openbox can lose the focus between them and give it to neither,
        // so the window below asks for it back.
        if (below->isVisible())
            below->window()->activateWindow();
    }
    // The window opened sets the arrow back; without one it must not stay an hourglass.
    platform::ShowArrow();
}

void Tolmera::ResumeLesson() {
    ReadResumeFile(state_);
    if (state_.ResumeProblem <= 0)
        return;
    // A resume file naming a chapter or section the course does not have opens nothing, and
    // the next lesson the student opens starts normally.
    state_.ResumeRequested = true;
    bool opened = OpenLessonAt(state_.ResumeChapter, state_.ResumeSection, this);
    state_.ResumeRequested = false;
    if (opened)
        KeepChoosingAnEntry();
}

bool Tolmera::OpenLessonAt(int chapter, int section, QWidget* over) {
    if (chapter < 1 || chapter > ChapterCount)
        return false;
    chaptersList_->setCurrentRow(chapter - 1);
    if (!ShowSections() || section < 1 || section > LastLessonRow(state_.SectionCount))
        return false;
    sectionsList_->setCurrentRow(section);
    OpenSelectedSection(over);
    return true;
}

void Tolmera::KeepChoosingAnEntry() {
    // Back from a lesson the window is choosing an entry, as after any other lesson; the focus
    // left on the chapter list would shut the panel as the window is activated again.
    if (picture2_->isVisible())
        sectionsList_->setFocus();
}

void Tolmera::ShowProgress() {
    Run(actions_.showProgress, this,
        [this](QWidget* over, int chapter, int section) { OpenLessonAt(chapter, section, over); });
    KeepChoosingAnEntry();
}

void Tolmera::HideSectionPanel() {
    picture2_->hide();
    picture2_->setEnabled(false);
    sectionsList_->clear();
    sectionsList_->hide();
    sectionsList_->setEnabled(false);
}

void Tolmera::SetSounds(bool on) {
    state_.SoundsOn = on;
    mnuTurnOnSounds_->setChecked(on);
    mnuTurnOffSounds_->setChecked(!on);
    SaveSoundSetting(state_);
}

void Tolmera::Exit() {
    ExitProgram(state_, terminate_, leaving_);
}

void Tolmera::closeEvent(QCloseEvent* event) {
    event->ignore();
    Exit();
}

bool Tolmera::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chaptersList_) {
        if (event->type() == QEvent::FocusIn) {
            HideSectionPanel();
        } else if (event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ShowSections();
                return true;
            }
        }
    } else if (watched == sectionsList_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            HideSectionPanel();
            chaptersList_->setFocus();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedSection();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tolmera
