#pragma once
// A saved case base or parameter file read apart from the suite's reader, to judge a round trip:
// the header line, then numbers each followed by one blank, every value written as a standard
// text stream writes a double by default (printf's %g: six significant digits).

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/utf8_oracle.h"

namespace fuzz {

// The text of a value at the files' own precision.
inline std::string StreamText(double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// The value the C library reads from a saved text.
inline double ReadBack(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    FUZZ_CHECK(end == text.c_str() + text.size());
    return value;
}

// The numbers of a saved file after its header line (UTF-8, written in code page 1251 with CR LF),
// in order; nullopt when the file is not the header followed by texts that each end in one blank.
inline std::optional<std::vector<std::string>> SavedTexts(std::string_view file,
                                                          std::string_view header_utf8) {
    const std::optional<std::string> header = ExpectedCp1251(header_utf8);
    FUZZ_CHECK(header);
    if (!file.starts_with(*header + "\r\n")) {
        return std::nullopt;
    }
    file.remove_prefix(header->size() + 2);
    std::vector<std::string> texts;
    std::string text;
    for (const char c : file) {
        if (c == ' ') {
            if (text.empty()) {
                return std::nullopt;
            }
            texts.push_back(text);
            text.clear();
        } else {
            text += c;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return texts;
}

// Walks the saved texts alongside what the program holds, in the file's order.
class SavedWalk {
  public:
    explicit SavedWalk(std::vector<std::string> texts) : texts_(std::move(texts)) {}

    // The next text is exactly this one.
    void Expect(const std::string& text) {
        FUZZ_CHECK(next_ < texts_.size());
        FUZZ_CHECK(texts_[next_] == text);
        ++next_;
    }

    // The next text is the value `saved` at the file's precision, and the value read back from the
    // file is exactly what that text reads as.
    void ExpectValue(double saved, double read_back) {
        const std::string text = StreamText(saved);
        Expect(text);
        FUZZ_CHECK(SameBits(read_back, ReadBack(text)));
    }

    bool AtEnd() const { return next_ == texts_.size(); }

  private:
    std::vector<std::string> texts_;
    std::size_t next_ = 0;
};

}  // namespace fuzz
