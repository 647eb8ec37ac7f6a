#pragma once
// Finds a window's control by its object name; a missing control fails the test where it is
// looked for.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

template <typename T> T* Child(QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

} // namespace testsupport
