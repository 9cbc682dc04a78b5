#pragma once
// Test aid: runs a piece of a test in a forked child, so it can give up root for an ordinary
// user's rights or mount a file system of its own without touching the test process or the
// machine. The child answers with a text; an answer starting with "skip: " says the machine could
// not do what the test needs. Also runs another program as a child of the test.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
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

// A program started by fork and exec: its arguments reach it as they are, with no shell to read
// quotes or blanks in them, and its output and errors are appended to `log`. Its process id is
// cleared as soon as it is reaped, so no later signal can reach another process given that number.
class ChildProgram {
  public:
    ChildProgram(const std::vector<std::string>& argv, const std::string& log) {
        if (argv.empty()) {
            return;
        }
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        if (pid_ < 0) {
            pid_ = 0;
        }
        started_ = pid_ > 0;
    }
    ~ChildProgram() { Stop(); }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return started_; }
    // The running program's process id; 0 once it has ended and been reaped, or never started.
    pid_t Pid() const { return pid_; }

    // Reaps the program if it has ended, without waiting.
    bool Running() {
        if (pid_ > 0) {
            const pid_t reaped = ::waitpid(pid_, &status_, WNOHANG);
            // ECHILD: reaped elsewhere already, so the number is no longer the program's.
            if (reaped < 0 && errno == ECHILD) {
                status_ = kNoStatus;
                pid_ = 0;
            } else if (reaped == pid_) {
                pid_ = 0;
            }
        }
        return pid_ > 0;
    }

    // Waits for the program's end: its exit status, or -1 when it was ended by a signal, never
    // started, or ended unseen (reaped by the system where SIGCHLD is ignored).
    int Wait() {
        if (pid_ > 0) {
            pid_t reaped = -1;
            while ((reaped = ::waitpid(pid_, &status_, 0)) < 0 && errno == EINTR) {
            }
            if (reaped != pid_) {
                status_ = kNoStatus;
            }
            pid_ = 0;
        }
        return started_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    // Asks the program to end, and after `grace` ends it.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5)) {
        if (!Running()) {
            return;
        }
        ::kill(pid_, SIGTERM);
        for (auto waited = std::chrono::milliseconds(0); waited < grace;
             waited += std::chrono::milliseconds(50)) {
            if (!Running()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        Wait();
    }

  private:
    // A status that no exit leaves: the program's end was not learnt.
    static constexpr int kNoStatus = -1;

    pid_t pid_ = 0;
    bool started_ = false;
    int status_ = kNoStatus;
};

// Runs a program to its end (see ChildProgram); true when it exits with status 0.
inline bool run_program(const std::vector<std::string>& argv, const std::string& log) {
    ChildProgram program(argv, log);
    return program.Wait() == 0;
}

}  // namespace common::testing
