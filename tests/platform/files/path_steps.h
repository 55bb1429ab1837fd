#pragma once
// What another program does in the instant before one of the writer's calls
// that names a file: the stand-ins of these tests for the system's calls
// (open, openat, mkdirat, linkat, renameat, renameat2, unlinkat, fstatat,
// readlinkat) run Before_Path_Step first, with the call's name.

#include <functional>

namespace path_steps {

// Runs the hook set with Set_Hook, never within itself (what it does calls
// the same stand-ins).
void Before_Path_Step(const char* call);

// The hook, given the call's name, or none with an empty function.
void Set_Hook(std::function<void(const char* call)> hook);

} // namespace path_steps
