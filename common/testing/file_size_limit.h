#pragma once
// Test aid: while alive, files this process writes cannot grow past a few bytes, so a write fails
// the way a full or forbidden disk makes it fail, whatever the user's rights. The signal the kernel
// sends at the limit is set aside too, unless the test is about who sets it aside.

#include <sys/resource.h>

#include <csignal>

namespace common::testing {

class FileSizeLimit {
  public:
    enum class Signal { SetAside, LeftAsItIs };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::SetAside) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        if (signal == Signal::SetAside) {
            old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
            handler_set_ = true;
        }
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        if (handler_set_) {
            std::signal(SIGXFSZ, old_handler_);
        }
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
    bool handler_set_ = false;
};

}  // namespace common::testing
