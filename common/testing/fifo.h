#pragma once
// Test aid: a FIFO at a path, and a watch that tells whether anything waited in open() for a
// writer. A waiting reader is let go after a few seconds (a writer opens and closes the other end),
// so a test that would hang fails instead.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace common::testing {

class Fifo {
  public:
    explicit Fifo(std::filesystem::path path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        watch_ = std::thread([this] { Watch(); });
    }
    ~Fifo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        watch_.join();
        if (made_) {
            ::unlink(path_.c_str());
        }
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }
    // True once a reader held the FIFO open, which only one stuck waiting for a writer does.
    bool waited_on() const { return waited_on_; }

  private:
    void Watch() {
        if (!made_) {
            return;  // whatever stands at the path is not ours to open
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return stop_; })) {
            return;
        }
        while (!stop_) {
            // Opening the writing end without waiting succeeds only while a reader has it open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                waited_on_ = true;
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; });
        }
    }

    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> waited_on_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread watch_;
};

}  // namespace common::testing
