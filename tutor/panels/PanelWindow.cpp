/*
 * Builds the window the study panels share and lends its picture boxes to the drawing code through
 * a PanelView. The constructor makes the Exit button and text area; a derived panel then adds the
 * graph box or scroll bar it needs, prints through View() and ends with FinishOpening, which
 * measures the controls present by then. Both the Exit button's click and the keys caught in
 * eventFilter end in CloseForm. The etched rule is painted on the window itself, beneath its child
 * controls.
 */
#include "panels/PanelWindow.h"

#include "panels/PanelAreas.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Geometry.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/Palette.h"
#include "platform/qt/QtText.h"
#include "shared/HelpTopics.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace tolmera {
namespace {

constexpr platform::ButtonDesign ExitDesign{"CommandExit", "&Exit", {180, 180, 1200, 330}};
constexpr platform::TwipsBox ScrollBarBox{9150, 690, 255, 4105};
// In twips. The two lines of the rule lie 10 twips apart, less than one pixel at 96 dpi (15
// twips), which is why paintEvent has a case for both landing on one row.
constexpr double RuleTop = 660, RuleBottom = 670, RuleWidth = 9525;

// Enter on either part of the keyboard, or a typed E in either case. The letter is judged by the
// text it produces, so it follows the keyboard layout.
bool ClosesPanel(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    return key.text() == "E" || key.text() == "e";
}

} // namespace

// Holds the window, not its boxes, and looks the boxes up at each call. That lets the constructor
// create the view before text_ and graph_ exist.
class PanelWindow::PictureBoxView : public PanelView {
  public:
    explicit PictureBoxView(PanelWindow& window) : window_(window) {}
    platform::TextSurface& Text() override { return *window_.text_; }
    void ClearText() override { window_.text_->Cls(); }
    // Needs AddGraphBox to have run; ShowGraph and DescribeGraph, by contrast, do nothing in a
    // panel without a graph box.
    platform::Picture& Graph() override { return *window_.graph_; }
    void ShowGraph(bool shown) override {
        if (!window_.graph_)
            return;
        window_.graph_->setEnabled(shown);
        window_.graph_->setVisible(shown);
    }
    void DescribeGraph(const std::string& description) override {
        if (window_.graph_)
            window_.graph_->setAccessibleDescription(platform::FromAnsi(description));
    }

  private:
    PanelWindow& window_;
};

PanelWindow::PanelWindow(QWidget* parent, const PanelDesign& design)
    : FormDialog(parent, Frame::Sizable), view_(std::make_unique<PictureBoxView>(*this)) {
    setWindowTitle(design.caption);
    platform::SetHelpContext(this, ProblemWindowHelpTopic);
    platform::SetBackColour(this, platform::LightGrey);
    platform::PlaceWindow(this, design.window, true);

    exit_ = platform::MakeButton(this, ExitDesign);
    // Enter is left to the event filter, which acts while Exit has the focus.
    exit_->setAutoDefault(false);
    exit_->installEventFilter(this);
    connect(exit_, &QPushButton::clicked, this, &PanelWindow::CloseForm);
    // Closing by this route goes through the button's click, so it takes the same path as the
    // mouse.
    SetCloseAction([this] { exit_->click(); }, Escape::Closes);

    text_ = new platform::PictureBox(this);
    text_->setObjectName(design.text.name);
    platform::PlaceControl(text_, design.text.box);
    SetUpTextArea(*text_, design.text);
    text_->SetAccessibleRole(QAccessible::StaticText);
    // The text area never keeps the focus; a click hands it back to Exit.
    connect(text_, &platform::PictureBox::clicked, exit_, [this] { exit_->setFocus(); });
}

// Defined here because unique_ptr needs the complete PictureBoxView to delete it, and the header
// only declares that class.
PanelWindow::~PanelWindow() = default;

PanelView& PanelWindow::View() {
    return *view_;
}

// The parent decides what the design's position is measured from: the text area's corner or the
// window's.
void PanelWindow::AddGraphBox(const PanelDesign& design) {
    QWidget* parent =
        design.graphPlace == GraphPlace::InTextArea ? static_cast<QWidget*>(text_) : this;
    graph_ = new platform::PictureBox(parent);
    graph_->setObjectName("GraphPicture");
    graph_->setAccessibleName("Graph");
    platform::PlaceControl(graph_, design.graph);
    SetUpGraphBox(*graph_);
    graph_->hide();
    graph_->setEnabled(false);
}

QScrollBar* PanelWindow::AddScrollBar(const ScrollSetup& setup) {
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName("VScroll1");
    bar->setAccessibleName("Lines shown");
    platform::PlaceControl(bar, ScrollBarBox);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The range comes before the value because Qt clamps a value to the range in force. The caller
    // connects valueChanged only after this returns, so setting up draws nothing. A panel of 40
    // lines runs from 1 to 40, one of 15 stays disabled at 1.
    bar->setRange(setup.minimum, setup.maximum);
    bar->setValue(setup.value);
    bar->setSingleStep(setup.smallStep);
    bar->setPageStep(setup.largeStep);
    bar->setEnabled(setup.enabled);
    return bar;
}

void PanelWindow::FinishOpening() {
    // This platform's title bar is taller than the one the design was measured with; the
    // client area is kept tall enough to hold every control whole.
    int bottom = 0;
    // Direct children only, since a graph box inside the text area has its position in that area's
    // coordinates. Hidden children count too, so a graph shown later already has its room. Qt's
    // bottom() is the last row inside the control, hence the 1 added.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    if (height() < bottom)
        resize(width(), bottom);
    exit_->setFocus();
    platform::ShowArrow();
}

void PanelWindow::paintEvent(QPaintEvent* event) {
    FormDialog::paintEvent(event);
    QPainter painter(this);
    const int right = platform::TwipsToPixelsX(RuleWidth);
    const int dark = platform::TwipsToPixelsY(RuleTop);
    int light = platform::TwipsToPixelsY(RuleBottom);
    // When both edges round to the same pixel row, the white line moves down one; otherwise it
    // would paint over the dark one.
    if (light == dark)
        ++light;
    painter.setPen(platform::DarkGrey);
    painter.drawLine(0, dark, right, dark);
    painter.setPen(Qt::white);
    painter.drawLine(0, light, right, light);
}

// Handles key presses on Exit only. Combinations with Ctrl or Alt go on to the base class, so that
// Alt+E stays a button shortcut; a key that closes the panel is reported as used and doesn't reach
// the button.
bool PanelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == exit_ && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return FormDialog::eventFilter(watched, event);
        if (ClosesPanel(key)) {
            CloseForm();
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

} // namespace tolmera
