#pragma once
// Small lessons written into the temporary course directory, and helpers that drive the
// lesson's modal windows.

#include "ChildControl.h"
#include "LessonBytes.h"
#include "ModalDriver.h"
#include "TempDrives.h"
#include "shared/ProgramState.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lessonui {

using testsupport::ANSWER;
using testsupport::Child;
using testsupport::LessonBytes;
using testsupport::PROBLEM;

// One problem group: its instructions name the problem, so the window shows which one is current.
inline std::vector<std::string> Group(int number, const std::string& key) {
    std::string n = std::to_string(number);
    return {"INSTRUCTIONS  Instructions of problem " + n,
            "EXAMPLE  An example",
            "DETAIL  A detail",
            PROBLEM + " " + n + ". The text of problem " + n,
            "A) one   B) two   C) three   D) four",
            "WORKED  The solution of problem " + n,
            ANSWER + " " + key};
}

// A lesson of problems whose keys are the letters of keys.
inline std::string LessonWithKeys(const std::string& keys) {
    std::vector<std::string> lines{"SECTION 1: Test lesson"};
    for (size_t i = 0; i < keys.size(); ++i) {
        std::vector<std::string> group = Group(static_cast<int>(i + 1), std::string(1, keys[i]));
        lines.insert(lines.end(), group.begin(), group.end());
    }
    return LessonBytes(lines);
}

// A course directory with lesson 1.1 and the data directory C:\TOLMERA.
struct LessonCourse {
    explicit LessonCourse(const std::string& lessonBytes) {
        testsupport::TempDrives::WriteFile(drives.Course() / "CHAPTER1.1T", lessonBytes);
        std::filesystem::create_directories(drives.Data());
        state.CurrentChapter = 1;
        state.CurrentSection = 1;
        state.DataDirectory = testsupport::DataDirectory;
    }
    std::filesystem::path DataFile(const std::string& name) const { return drives.Data() / name; }

    testsupport::TempDrives drives;
    tolmera::ProgramState state;
};

// Acts on the next modal window, which must be the one named.
inline void OnModal(const QString& name, std::function<void(QWidget*)> action) {
    testsupport::WhenModal([name, action](QWidget* modal) {
        EXPECT_EQ(modal->objectName().toStdString(), name.toStdString());
        action(modal);
    });
}

// True when the picture area shows the picture at its top left corner, over the back colour,
// as far as the area reaches.
inline bool ShowsPicture(const QImage& area, const QImage& picture,
                         const QColor& back = QColor(192, 192, 192)) {
    QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(back);
    QPainter(&expected).drawImage(0, 0, picture);
    int width = std::min(area.width(), picture.width());
    int height = std::min(area.height(), picture.height());
    if (width < picture.width() - 2 || height < picture.height() - 2)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (area.pixel(x, y) != expected.pixel(x, y))
                return false;
    return true;
}

// True when every visible control of the window lies wholly inside it.
inline bool ControlsFitIn(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(place)) {
            ADD_FAILURE() << control->objectName().toStdString() << " lies outside";
            return false;
        }
    }
    return true;
}

inline void ClickButton(QWidget* window, const QString& name) {
    if (auto* button = Child<QPushButton>(window, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace lessonui
