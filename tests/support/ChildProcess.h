#pragma once

#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace zr9::test {

// How a child process ended.
struct TChildEnd {
    bool Exited = false;
    int Status = -1;  // the exit status, or the signal that ended it
};

// Runs `action` in a forked child and tells how the child ended; the action's result is its
// exit status. A child is the place for what must not touch the test process: signals,
// dropped privileges.
inline TChildEnd RunInChild(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::_Exit(action());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? TChildEnd{true, WEXITSTATUS(status)}
                             : TChildEnd{false, WTERMSIG(status)};
}

// The user a test runs as when it must not be root ("nobody"); CI runs the tests as root.
struct TPlainUser {
    uid_t Uid = 65534;
    gid_t Gid = 65534;
};
inline TPlainUser PlainUser() {
    if (const passwd* nobody = ::getpwnam("nobody")) {
        return {nobody->pw_uid, nobody->pw_gid};
    }
    return {};
}

// For use inside RunInChild: gives up root's privileges, as a player's process has none.
// False when that fails.
inline bool DropRoot() {
    if (::geteuid() != 0) {
        return true;
    }
    const TPlainUser user = PlainUser();
    return ::setgid(user.Gid) == 0 && ::setuid(user.Uid) == 0;
}

}  // namespace zr9::test
