// The code page conversion both ways, judged by the C library's converter: code page 1251 bytes
// come back whole from their UTF-8, and a UTF-8 text converts exactly when it is strict UTF-8 of
// characters the code page carries, to bytes that give the same text back.

#include <cstdint>

#include "common/cp1251.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);

    // As code page 1251: it converts exactly when the C library's converter has a character for
    // every byte (all but 0x98).
    const auto utf8 = common::cp1251_to_utf8(bytes);
    bool all_carried = true;
    for (const char c : bytes) {
        all_carried = all_carried && fuzz::LibcCp1251Table()[static_cast<unsigned char>(c)];
    }
    FUZZ_CHECK(utf8.has_value() == all_carried);
    if (utf8) {
        FUZZ_CHECK(fuzz::ExpectedCp1251(*utf8) == bytes);
        FUZZ_CHECK(common::utf8_to_cp1251(*utf8) == bytes);
    }

    // As UTF-8: overlong forms and surrogates are no text (regression/cp1251_fuzz/overlong-*).
    const auto cp1251 = common::utf8_to_cp1251(bytes);
    FUZZ_CHECK(cp1251 == fuzz::ExpectedCp1251(bytes));
    if (cp1251) {
        FUZZ_CHECK(common::cp1251_to_utf8(*cp1251) == bytes);
    }
    return 0;
}
