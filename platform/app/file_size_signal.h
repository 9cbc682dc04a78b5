#pragma once
// A write past the file-size limit of the process (ulimit -f) makes the kernel send a signal whose
// default ends the program on the spot, with the save half done; set aside, the write fails
// instead and the save reports it like any other.

namespace platform {

// Catches that signal with a handler that does nothing, so the write fails with its error; a
// program the process starts gets the signal's default back.
void SetFileSizeSignalAside();

}  // namespace platform
