// Any file in the text viewer: what it shows holds every byte of the file, each line feed after a
// carriage return of its own, and shows as UTF-8 that converts back to those bytes.

#include <cstdint>

#include "algselect/core/text_viewer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const std::string shown = algselect::ViewerText(bytes);

    // Taking out the carriage return put before each line feed gives the file back.
    std::string file;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') {
            file += '\n';
            ++i;
            continue;
        }
        FUZZ_CHECK(shown[i] != '\n');
        file += shown[i];
    }
    // A CR LF in the file shows as CR CR LF, so the loop above reads it back as CR LF.
    FUZZ_CHECK(file == bytes);

    const std::string utf8 = algselect::ViewerTextToUtf8(shown);
    std::string expected = shown;
    for (char& c : expected) {
        if (static_cast<unsigned char>(c) == 0x98) {
            c = '?';  // the one byte without a character
        }
    }
    FUZZ_CHECK(fuzz::ExpectedCp1251(utf8) == expected);
    return 0;
}
