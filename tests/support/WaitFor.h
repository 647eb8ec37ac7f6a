#pragma once
// Waits for a state the events of the program bring about (a window closed, a video playing),
// handling events meanwhile; true when the state came before the timeout.

#include <QTest>
#include <functional>

namespace testsupport {

inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
    for (int waited = 0; waited < timeoutMs && !condition(); waited += 10)
        QTest::qWait(10);
    return condition();
}

} // namespace testsupport
