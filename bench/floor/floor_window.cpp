// The toolkit's floor: the least a Qt Widgets program like the tutor does. A main window with
// a menu bar and a list of eleven entries, opened maximised as the tutor's is (its backing
// store grows with its size); Enter on the list opens a small modal dialog that Enter closes
// again. Timed beside the tutor, it shows what any Qt program pays here.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

class FloorList : public QListWidget {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return QListWidget::keyPressEvent(event);
        QDialog dialog(window());
        dialog.setWindowTitle("Floor dialog");
        dialog.resize(220, 124);
        auto* label = new QLabel("Floor", &dialog);
        label->setGeometry(20, 20, 180, 30);
        auto* ok = new QPushButton("OK", &dialog);
        ok->setGeometry(120, 80, 80, 24);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.exec();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    QMenu* options = window.menuBar()->addMenu("&Options");
    options->addAction("&Open");
    options->addAction("&Exit", &app, &QApplication::quit);
    window.menuBar()->addMenu("&Help")->addAction("&About");
    auto* list = new FloorList;
    for (int i = 1; i <= 11; ++i)
        list->addItem(QString(" %1  Chapter %1").arg(i));
    list->setCurrentRow(0);
    window.setCentralWidget(list);
    window.showMaximized();
    return app.exec();
}
