#pragma once
// Test aid: runs a piece of a test in a forked child, so it can give up root for an ordinary
// user's rights or mount a file system of its own without touching the test process or the
// machine. The child answers with a text; an answer starting with "skip: " says the machine could
// not do what the test needs.

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace common::testing {

inline constexpr const char* kSkip = "skip: ";

// What `body` returned in the child, or why the child gave no answer.
inline std::string run_in_child(const std::function<std::string()>& body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        return std::string(kSkip) + "no pipe: " + std::strerror(errno);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return std::string(kSkip) + "no fork: " + std::strerror(errno);
    }
    if (child == 0) {
        ::close(pipe_fds[0]);
        std::string answer;
        try {
            answer = body();
        } catch (const std::exception& e) {
            answer = std::string("exception: ") + e.what();
        }
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(pipe_fds[1], answer.data() + done, answer.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // no destructors, no test framework, no leak report of the parent's memory
    }
    ::close(pipe_fds[1]);
    std::string answer;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child ended abnormally: " + answer;
    }
    return answer;
}

// A user id and a group id that no account uses, from `from` on.
inline uid_t unused_uid(uid_t from) {
    while (::getpwuid(from) != nullptr) {
        ++from;
    }
    return from;
}
inline gid_t unused_gid(gid_t from) {
    while (::getgrgid(from) != nullptr) {
        ++from;
    }
    return from;
}

// In the child: gives up root for `uid`, primary group `gid` and the supplementary `groups`.
// Empty on success, else why not (as a skip answer).
inline std::string become_user(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    if (::geteuid() != 0) {
        return std::string(kSkip) + "an ordinary user cannot take another user's ids";
    }
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 ||
        ::setuid(uid) != 0) {
        return std::string(kSkip) + "cannot take another user's ids: " + std::strerror(errno);
    }
    return {};
}

// In the child: mounts a tmpfs at `folder` with `options` in a mount namespace of its own, which
// goes with the child. Empty on success, else why not (as a skip answer).
inline std::string mount_private_tmpfs(const std::string& folder, const std::string& options) {
    if (::unshare(CLONE_NEWNS) != 0) {
        return std::string(kSkip) + "no mount namespace here: " + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string(kSkip) + "cannot mount a tmpfs here: " + std::strerror(errno);
    }
    return {};
}

}  // namespace common::testing
