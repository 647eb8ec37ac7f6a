#pragma once
// How long a test waits for a state the event loop brings about (a window closed, a video
// playing) with QTest::qWaitFor, which handles events meanwhile and returns as soon as the
// state has come. Generous, since the suites run on loaded machines. (QTRY_VERIFY and its
// kin report to QTest's log, which GoogleTest never reads.)

namespace testsupport {

constexpr int WaitMs = 10000;

} // namespace testsupport
