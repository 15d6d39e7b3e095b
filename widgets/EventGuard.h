#pragma once

#include <functional>

// Runs one window event to its end. An error it raises is shown with its text
// and the program goes on, as the platform's default handler did; no
// exception crosses the event loop.
void guarded(const std::function<void()>& handler);
