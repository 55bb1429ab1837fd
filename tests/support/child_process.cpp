/*
 * Runs a callable in a forked child and turns the way the child ended into a result. As_User and
 * May_Act_As_Others build on In_Child to run code under another account.
 */
#include "support/child_process.h"

#include <csignal>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

int In_Child(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int status = body();
        // A negative result kills the child, so the parent sees no normal exit and returns -1.
        if (status < 0)
            ::raise(SIGKILL);
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int As_User(uid_t uid, gid_t gid, const std::function<int()>& body, const std::vector<gid_t>& groups)
{
    return In_Child([&] {
        // Supplementary groups and the group ids change before the user id, because a child that
        // has given up root can no longer change them.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            return 99;
        return body();
    });
}

bool May_Act_As_Others()
{
    static const bool may = ::geteuid() == 0 && As_User(4000, 4000, [] { return 0; }) == 0;
    return may;
}

} // namespace test_support
