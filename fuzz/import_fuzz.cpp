// A result file of the other programs from outside, as the import reads it: the fields it sets
// get number texts that read back as numbers, every other field keeps its text, and a value that
// does not read forms no derived field.

#include <cmath>
#include <cstdint>

#include "algselect/core/import.h"
#include "algselect/core/number_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace algselect;

// Fields the import forms from two values; no label fills them directly.
constexpr int kDerivedFields[] = {0, 12, 18};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ImportResult result = ImportResultFile(fuzz::Bytes(data, size));
    if (result.read_error) {
        for (int field : kDerivedFields) {
            FUZZ_CHECK(!result.fields[static_cast<std::size_t>(field)]);
        }
    }
    for (const char dec_sep : {',', '.'}) {
        FieldTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = "was " + std::to_string(i);
        }
        ApplyImport(result, dec_sep, texts);
        for (int i = 0; i < kFieldCount; ++i) {
            const std::string& text = texts[static_cast<std::size_t>(i)];
            if (text == "was " + std::to_string(i)) {
                continue;
            }
            // Set by the import, or by an equal field of the same quantity.
            const auto value = FieldTextToNumber(text, dec_sep);
            FUZZ_CHECK(value);
            FUZZ_CHECK(std::isfinite(*value));
        }
    }
    return 0;
}
