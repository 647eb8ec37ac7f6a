#pragma once
// The help viewer: one modeless window that reads an HTML help file and shows its topic
// list, the topic of a context number (the element named "context-<n>"), or its own page on
// using help. Asked for from a modal window, it is a child of that window, so it stands above
// it and takes input while the modal window waits; when that window closes first, help stays
// open over the window below it.

#include "platform/WinHelp.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <filesystem>

class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace platform {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow();

    // Reads the help file; false when it cannot be read.
    bool LoadDocument(const std::filesystem::path& hostFile);
    // The document's headings as links, after an optional notice (HTML).
    void ShowTopicList(const QString& notice = {});
    // False when the document has no topic of that context number (the topic list shows).
    bool ShowContext(uint32_t contextNumber);
    void ShowUsingHelp();
    // The page for a help file that is not named (empty) or cannot be found.
    void ShowMissingFile(const std::string& dosFile);

    QTextBrowser* Browser() const { return browser_; }
    // The text of the block at the top of the visible part of the page.
    QString TopLine() const;

    // Shows the window above the modal window owner (none: a window of its own), in front and
    // with the keyboard.
    void ShowOver(QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void SetOwner(QWidget* owner);
    void ShowPage(const QString& title, const QString& html);
    void ShowDocumentAt(int blockNumber);
    void FollowLink(const QUrl& link);
    int BlockWithAnchor(const QString& name) const;

    QTextBrowser* browser_;
    QPushButton* topicsButton_;
    QTextDocument* helpDocument_; // the loaded help file
    QTextDocument* page_;         // the viewer's own pages
    QString documentTitle_;
    bool loaded_ = false;
};

class HelpViewer : public QObject, public HelpService {
    Q_OBJECT
  public:
    // The window outlives the viewer: it is deleted when the student closes it.
    using QObject::QObject;
    void Show(const std::string& file, int command, uint32_t data) override;
    // The open viewer window, or nullptr.
    HelpWindow* Window() const { return window_; }

  private:
    QPointer<HelpWindow> window_;
};

} // namespace platform
