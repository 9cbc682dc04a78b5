/*
 * Replaces the process-wide action for SIGXFSZ with an empty handler.
 */
#include "platform/app/file_size_signal.h"

#include <signal.h>

namespace platform {

namespace {

extern "C" void LetTheWriteFail(int) {}

}  // namespace

void SetFileSizeSignalAside() {
    struct sigaction action {};
    // SIG_IGN would stay in force across exec; a handler does not.
    action.sa_handler = LetTheWriteFail;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace platform
