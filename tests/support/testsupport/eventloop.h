#pragma once

// Guards for tests that run the application's own event loop.

#include <functional>

namespace TestSupport {

// The exit code of a loop that nobody quit.
constexpr int notQuit = 99;

// Runs the application's event loop until something quits it, after calling `start` from the
// loop. A loop that nobody quits ends after ten seconds with notQuit, so that a missing quit fails
// the test instead of hanging it.
int runUntilQuit(std::function<void()> start);

} // namespace TestSupport
