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

// Lets the job queue's work end, and what it queued reach its receivers, before the objects it
// works for go: a job that outlives them reads freed memory, and a result queued to an object
// while it is destroyed on another thread can be lost with its slot. Gives up after a minute.
void drainJobQueue();

} // namespace TestSupport
