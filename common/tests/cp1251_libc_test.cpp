// The code page table judged by the C library's own converter, which the suite itself never uses.

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/cp1251.h"
#include "common/testing/utf8_of.h"

namespace {

// One conversion by the C library; nullopt where it refuses the text.
class LibcConverter {
  public:
    LibcConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~LibcConverter() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    LibcConverter(const LibcConverter&) = delete;
    LibcConverter& operator=(const LibcConverter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> operator()(std::string_view text) const {
        std::string in(text);
        char out[16];
        char* in_at = in.data();
        char* out_at = out;
        std::size_t in_left = in.size();
        std::size_t out_left = sizeof out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(out, sizeof out - out_left);
    }

  private:
    iconv_t cd_;
};

TEST(Cp1251AgainstLibc, EveryByteReadsAsTheCLibraryReadsIt) {
    const LibcConverter to_utf8("UTF-8", "CP1251");
    ASSERT_TRUE(to_utf8.ok());
    int carried = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto expected = to_utf8(byte);
        EXPECT_EQ(common::cp1251_to_utf8(byte), expected) << "byte " << b;
        carried += expected ? 1 : 0;
    }
    // Only 0x98 has no character.
    EXPECT_EQ(carried, 255);
}

// Every character the programs could ever write: each scalar value of Unicode.
TEST(Cp1251AgainstLibc, EveryCharacterWritesAsTheCLibraryWritesIt) {
    const LibcConverter to_cp1251("CP1251", "UTF-8");
    ASSERT_TRUE(to_cp1251.ok());
    int carried = 0;
    int mismatches = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        const std::string utf8 = common::testing::Utf8Of(cp);
        auto expected = to_cp1251(utf8);
        // The C library passes over Unicode's tag characters (U+E0000 to U+E007F) and writes no
        // byte for them: the code page carries none of them.
        if (expected && expected->empty()) {
            EXPECT_TRUE(cp >= 0xE0000 && cp <= 0xE007F) << std::hex << static_cast<unsigned>(cp);
            expected.reset();
        }
        const auto got = common::utf8_to_cp1251(utf8);
        if (got != expected && ++mismatches <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
        }
        carried += expected ? 1 : 0;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(carried, 255);
}

}  // namespace
