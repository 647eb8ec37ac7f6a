#pragma once
// The application's top-level windows of one class: every one that exists, or the shown ones.

#include <QApplication>
#include <QWidget>
#include <vector>

namespace testsupport {

template <typename T> std::vector<T*> TopLevels() {
    std::vector<T*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(w))
            windows.push_back(window);
    return windows;
}

template <typename T> std::vector<T*> ShownTopLevels() {
    std::vector<T*> shown;
    for (T* window : TopLevels<T>())
        if (window->isVisible())
            shown.push_back(window);
    return shown;
}

} // namespace testsupport
