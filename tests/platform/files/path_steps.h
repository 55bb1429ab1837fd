#pragma once
// What another program does in the instant before one of the writer's calls
// that names a file: the stand-ins of these tests for the system's calls
// (open, openat, mkdirat, linkat, renameat, unlinkat, fstatat, readlinkat)
// run Before_Path_Step first.

#include <functional>

namespace path_steps {

// Runs the hook set with Set_Hook, never within itself (what it does calls
// the same stand-ins).
void Before_Path_Step();

// The hook, or none with an empty function.
void Set_Hook(std::function<void()> hook);

} // namespace path_steps
