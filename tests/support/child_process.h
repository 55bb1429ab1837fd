#pragma once
// Running part of a test in a child process: as a kill would end it, or as
// another user account.

#include <functional>
#include <sys/types.h>
#include <vector>

namespace test_support {

// Runs body in a child process, ended as a kill would end it when body
// returns -1; the child's exit status, or -1 for a kill.
int In_Child(const std::function<int()>& body);

// Runs body in a child process as the user uid of the group gid, and of the
// further groups; root only (the child exits with 99 where it may not
// change its user).
int As_User(uid_t uid, gid_t gid, const std::function<int()>& body, const std::vector<gid_t>& groups = {});

// Whether this process may act as other accounts (root with the privilege
// to change its user and to give files away; not so in every container).
bool May_Act_As_Others();

} // namespace test_support
