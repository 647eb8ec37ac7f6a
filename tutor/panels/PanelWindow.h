#pragma once
// The design the three study panels share: a grey window with an Exit button, an etched rule
// below it and a text area that keeps what is printed into it.

#include "panels/PanelDesign.h"
#include "panels/PanelDrawing.h"
#include "platform/qt/FormDialog.h"
#include "platform/qt/PictureBox.h"

#include <QPushButton>
#include <QScrollBar>
#include <memory>

namespace tolmera {

class PanelWindow : public platform::FormDialog {
    Q_OBJECT
  public:
    PanelWindow(QWidget* parent, const PanelDesign& design);
    ~PanelWindow() override;

    QPushButton* ExitButton() const { return exit_; }
    platform::PictureBox* TextArea() const { return text_; }
    platform::PictureBox* GraphBox() const { return graph_; }

  protected:
    // The graph box of the design, hidden until a graph is drawn.
    void AddGraphBox(const PanelDesign& design);
    // VScroll1 at its place, set up for the panel's line count.
    QScrollBar* AddScrollBar(const ScrollSetup& setup);
    // Ends the opening: the client area holds every control, the focus is on Exit and the
    // pointer is the arrow again.
    void FinishOpening();
    PanelView& View();

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class PictureBoxView;

    QPushButton* exit_ = nullptr;
    platform::PictureBox* text_ = nullptr;
    platform::PictureBox* graph_ = nullptr;
    std::unique_ptr<PictureBoxView> view_;
};

} // namespace tolmera
