/*
 * Answers a help request by bringing up one window and choosing its page: a topic of the HTML help
 * file, a list built from the file's headings, or a page written here. HelpViewer::Show places the
 * window first, then loads the file, then picks the page. The window swaps two documents in one
 * browser, the loaded file and a page for generated HTML. Topics can be shown only while a file
 * counts as loaded; without one, a request for the list or a context number ends at the Using Help
 * page.
 */
#include "platform/qt/HelpViewer.h"

#include "platform/DosNamespace.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {
namespace {

// Part of the program, so it can be shown when no help file is loaded.
const char* kUsingHelp = R"(<h2>Using Help</h2>
<p>Help opens in this window beside the program, so you can read a topic and go on working
at the same time. The window stays open until you close it.</p>
<h3>Finding a topic</h3>
<ul>
<li>Click <b>Help Topics</b> to see the list of topics in the help file. Each main topic is
followed by the headings inside it.</li>
<li>Click a topic or a heading in the list to read it.</li>
<li>A help button or menu entry of the program opens the topic that belongs to it.</li>
</ul>
<h3>Reading a topic</h3>
<ul>
<li>Use the scroll bar, the arrow keys, <b>Page Up</b> and <b>Page Down</b> to move through
the text; <b>Home</b> and <b>End</b> go to its beginning and end.</li>
<li>Underlined text is a link: click it to go to the place it names.</li>
<li>Click <b>Help Topics</b> again to go back to the list.</li>
</ul>
<h3>When you are done</h3>
<p>Close the window with its close button. The next request for help opens it again.</p>)";

// Escaping after the conversion makes an & or < in a file name show as itself instead of being
// read as HTML.
QString Escaped(const std::string& ansi) {
    return FromAnsi(ansi).toHtmlEscaped();
}

} // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName("HelpWindow");
    // Closing deletes the window, which clears the viewer's QPointer; the next request then builds
    // a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 480);
    // Beside the program's windows, at the right of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // The max keeps the left edge on a narrow screen: with 1920 pixels from 0 the window goes
        // to 1919 - 560 - 16 = 1343, with 500 it goes to 0 instead of -77.
        move(std::max(area.left(), area.right() - width() - 16), area.top() + 40);
    }

    // Both documents belong to the window. The browser takes no ownership of a document it is
    // given, so each one outlasts the swaps.
    helpDocument_ = new QTextDocument(this);
    page_ = new QTextDocument(this);

    topicsButton_ = new QPushButton("Help &Topics", this);
    topicsButton_->setObjectName("HelpTopics");
    topicsButton_->setEnabled(false);
    auto* usingButton = new QPushButton("&Using Help", this);
    usingButton->setObjectName("UsingHelp");
    connect(topicsButton_, &QPushButton::clicked, this, [this] { ShowTopicList(); });
    connect(usingButton, &QPushButton::clicked, this, [this] { ShowUsingHelp(); });

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    browser_->setAccessibleName("Help text");
    // Links are followed here only inside the help file; nothing outside is opened or loaded.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(topicsButton_);
    buttons->addWidget(usingButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_); // The keys go to the text, to scroll it and follow its links.
    browser_->setFocus();
}

bool HelpWindow::LoadDocument(const std::filesystem::path& hostFile) {
    QFile file(QString::fromStdString(hostFile.string()));
    // On failure the earlier document and loaded_ stay as they were; HelpViewer::Show then calls
    // ShowMissingFile, which clears the flag.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // The bytes are decoded by the encoding the HTML itself declares, or as UTF-8 when none is
    // recognised.
    QStringDecoder decode(
        QStringConverter::encodingForHtml(bytes).value_or(QStringConverter::Utf8));
    helpDocument_->setHtml(decode(bytes));
    documentTitle_ = helpDocument_->metaInformation(QTextDocument::DocumentTitle);
    if (documentTitle_.isEmpty())
        documentTitle_ = "Help";
    loaded_ = true;
    topicsButton_->setEnabled(true);
    return true;
}

void HelpWindow::ShowPage(const QString& title, const QString& html) {
    setWindowTitle(title);
    page_->setHtml(html);
    browser_->setDocument(page_);
    // The scroll bar belongs to the browser and serves both documents, so it is set back to the
    // top once the new page is in.
    browser_->verticalScrollBar()->setValue(0);
}

// The notice goes into the page as HTML, so its caller must escape any plain text in it. Without a
// loaded file it is dropped.
void HelpWindow::ShowTopicList(const QString& notice) {
    if (!loaded_) {
        ShowUsingHelp();
        return;
    }
    // The document's headings: each main heading, with the headings below it indented.
    QString html = notice + "<h2>Help Topics</h2><p>" + documentTitle_.toHtmlEscaped() +
                   "</p><p>Click a topic to read it.</p><ul>";
    // True while a nested list is open. Levels 1, 2, 3, 1 open it before the 2, keep the 3 in the
    // same list and close it before the last 1, so all deeper levels share one indent.
    bool inner = false;
    for (QTextBlock block = helpDocument_->begin(); block.isValid(); block = block.next()) {
        int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        // The link carries the heading's block number, so a heading needs no anchor of its own;
        // FollowLink passes the number to ShowDocumentAt. The heading text is filled in last, so a
        // %1 inside it is not taken for a marker.
        QString link = QString("<li><a href=\"topic:%1\">%2</a></li>")
                           .arg(block.blockNumber())
                           .arg(block.text().trimmed().toHtmlEscaped());
        if (level == 1 && inner)
            html += "</ul>";
        if (level > 1 && !inner)
            html += "<ul>";
        inner = level > 1;
        html += link;
    }
    html += inner ? "</ul></ul>" : "</ul>";
    ShowPage(documentTitle_ + " - Help Topics", html);
}

int HelpWindow::BlockWithAnchor(const QString& name) const {
    for (QTextBlock block = helpDocument_->begin(); block.isValid(); block = block.next()) {
        // Anchor names are kept in the character format of the text, not in the block, so each
        // fragment is looked at. The first match in document order wins.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block.blockNumber();
        }
    }
    return -1;
}

void HelpWindow::ShowDocumentAt(int blockNumber) {
    setWindowTitle(documentTitle_);
    // The document must be in the browser before a cursor into it is set. Setting the cursor may
    // scroll just far enough to show it, so the scroll bar is set last.
    browser_->setDocument(helpDocument_);
    QTextBlock block = helpDocument_->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    browser_->setTextCursor(cursor);
    // The heading goes to the top of the view, as far as the document's length allows.
    QRectF place = helpDocument_->documentLayout()->blockBoundingRect(block);
    browser_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

bool HelpWindow::ShowContext(uint32_t contextNumber) {
    // Number 12 looks for the anchor "context-12". With no file loaded the result is -1 as well,
    // and ShowTopicList then turns to the Using Help page.
    int block = loaded_ ? BlockWithAnchor(QString("context-%1").arg(contextNumber)) : -1;
    if (block < 0) {
        ShowTopicList(QString("<p><b>The help file has no topic for context number %1.</b></p>")
                          .arg(contextNumber));
        return false;
    }
    ShowDocumentAt(block);
    return true;
}

void HelpWindow::ShowUsingHelp() {
    ShowPage("Using Help", kUsingHelp);
}

void HelpWindow::ShowMissingFile(const std::string& dosFile) {
    // The text of an earlier file stays in helpDocument_; the flag keeps it from being listed or
    // searched until a load succeeds.
    loaded_ = false;
    topicsButton_->setEnabled(false);
    QString text =
        dosFile.empty()
            ? QString("<p>No help file was named, so there is no help to show. The program "
                      "did not find its help file when it started.</p>")
            : QString("<p>Cannot find the help file <b>%1</b>.</p>").arg(Escaped(dosFile));
    ShowPage("Help", "<h2>Help file not found</h2>" + text +
                         "<p>Copy the help file into the program's directory or into a "
                         "directory on your PATH, then start the program again.</p>");
}

void HelpWindow::FollowLink(const QUrl& link) {
    // A "topic:12" link comes from the topic list and has the block number as its path. Besides
    // those, only a bare "#name" is followed; a link with another scheme or with a file path does
    // nothing.
    if (link.scheme() == "topic") {
        ShowDocumentAt(link.path().toInt());
    } else if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment() && loaded_) {
        // A link inside the help file to one of its own places.
        int block = BlockWithAnchor(link.fragment());
        if (block >= 0)
            ShowDocumentAt(block);
    }
}

QString HelpWindow::TopLine() const {
    // The point is in the browser's viewport, a few pixels in from its top left corner.
    return browser_->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

void HelpWindow::SetOwner(QWidget* owner) {
    if (owner == parentWidget())
        return;
    if (QWidget* old = parentWidget())
        old->removeEventFilter(this);
    // Taken out of one window and put into another, the window keeps its place and size.
    bool shown = isVisible();
    QPoint place = pos();
    QSize size = this->size();
    Qt::WindowFlags flags = Qt::Window;
    if (owner)
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    // The flags keep this a window of its own although it has a parent. setParent hides it, so
    // callers must show it again. As a child it would be deleted along with its owner, which is
    // why the event filter moves it on when the owner hides.
    setParent(owner, flags);
    if (owner)
        owner->installEventFilter(this);
    if (shown) {
        resize(size);
        move(place);
    }
}

void HelpWindow::ShowOver(QWidget* owner) {
    // Comes before show(), because a change of owner hides the window.
    SetOwner(owner);
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window that help stands over is going; help stays, over the modal window now in
    // front or on its own, and leaves the keyboard where the program puts it.
    if (watched == parentWidget() && event->type() == QEvent::Hide) {
        bool shown = isVisible();
        SetOwner(QApplication::activeModalWidget());
        if (shown) {
            // Set for this one show() only; ShowOver must still be able to take the keyboard.
            setAttribute(Qt::WA_ShowWithoutActivating);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    }
    // The event is only observed here, so the owner still receives its own Hide.
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The window help stood over has the keyboard again.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Inside another window it offers no minimise box: minimised, it would take that window
    // (and so the whole program) with it.
    ApplyWindowFrame(this, {.caption = true,
                            .sizable = true,
                            .controlMenu = true,
                            .minimizeBox = parentWidget() == nullptr,
                            .maximizeBox = true});
}

void HelpViewer::Show(const std::string& file, int command, uint32_t data) {
    if (!window_)
        window_ = new HelpWindow;
    window_->ShowOver(QApplication::activeModalWidget());

    // Using help needs no help file at all.
    if (command == HELP_HELPONHELP) {
        window_->ShowUsingHelp();
        return;
    }
    ResolvedPath resolved;
    std::error_code ec;
    // An empty name is not resolved; the test below sends it straight to the missing-file page.
    if (!file.empty())
        resolved = DosNamespace::Instance().Resolve(file);
    // The order matters: the path is used only if it resolved without error, and LoadDocument,
    // which replaces the current document, runs only for a regular file. With ec passed, a file
    // system error counts as no file instead of throwing.
    if (file.empty() || resolved.error || !std::filesystem::is_regular_file(resolved.host, ec) ||
        !window_->LoadDocument(resolved.host)) {
        window_->ShowMissingFile(file);
        return;
    }
    // The number in data is used for this command alone; other commands that get here show the
    // topic list.
    if (command == HELP_CONTEXT)
        window_->ShowContext(data);
    else
        window_->ShowTopicList();
}

} // namespace platform
