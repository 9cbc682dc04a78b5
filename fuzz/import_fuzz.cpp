// A result file of the other programs from outside, as the import reads it: the fields it sets
// get number texts that read back as numbers, every other field keeps its text, and a value that
// does not read, or is negative, forms no derived field.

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
    for (int field : kDerivedFields) {
        const std::optional<double>& formed = result.fields[static_cast<std::size_t>(field)];
        FUZZ_CHECK(!result.read_error || !formed);
        // Formed only from two values that are not negative, so never negative itself
        // (regression/import_fuzz/negative-pairs.txt).
        FUZZ_CHECK(!formed || *formed >= 0);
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
