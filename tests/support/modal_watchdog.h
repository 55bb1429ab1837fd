#pragma once
// A test that leaves a window waiting for an answer nobody gives fails within
// seconds instead of hanging: a modal window that stays up longer than the
// limit fails the running test and is closed, so the test runs on to its end.

namespace testsupport {

// How long a modal window may stay up in a test.
inline constexpr int MODAL_LIMIT_MS = 5000;

// Watches every test of the program; called once, before the tests run.
void Install_Modal_Watchdog();

} // namespace testsupport
