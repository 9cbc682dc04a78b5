#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// One text, what it counts as, its first two characters, and whether it is strict UTF-8.
struct Utf8Case {
    std::string_view name;
    std::string_view text;
    std::size_t length;
    std::string_view first_two;
    bool valid;
};

const Utf8Case kCases[] = {
    {"empty", "", 0, "", true},
    {"ascii", "abc", 3, "ab", true},
    {"cyrillic, two bytes each", "Ввод", 4, "Вв", true},
    {"mixed widths", "a\xD0\x92\xE2\x84\x96\xF0\x9F\x98\x80", 4, "a\xD0\x92", true},
    {"three-byte sign first", "\xE2\x84\x96z", 2, "\xE2\x84\x96z", true},
    {"four-byte character", "\xF0\x9F\x98\x80!", 2, "\xF0\x9F\x98\x80!", true},
    {"shorter than the cut", "\xD0\x92", 1, "\xD0\x92", true},
    // A sequence cut short still counts as a character and is never split further.
    {"two-byte sequence cut", "a\xD0", 2, "a\xD0", false},
    {"three-byte sequence cut", "\xE2\x84z", 2, "\xE2\x84z", false},
    {"four-byte sequence cut at the end", "ab\xF0\x9F\x98", 3, "ab", false},
    // Bytes that continue nothing at the start count as no character and stay with the first.
    {"stray continuation first", "\x80\x80xy", 2, "\x80\x80xy", false},
    {"stray continuation inside", "x\xBFy", 2, "x\xBFy", false},
    {"lead byte never used", "\xFFxy", 3, "\xFFx", false},
    {"overlong w", "\xC1\xB7", 1, "\xC1\xB7", false},
    {"overlong nul", "\xC0\x80", 1, "\xC0\x80", false},
    {"overlong three bytes", "\xE0\x80\xAF", 1, "\xE0\x80\xAF", false},
    {"encoded surrogate", "\xED\xA0\x80", 1, "\xED\xA0\x80", false},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 1, "\xF4\x90\x80\x80", false},
    {"highest code point", "\xF4\x8F\xBF\xBF", 1, "\xF4\x8F\xBF\xBF", true},
    {"lead byte followed by a lead byte", "\xD0\xD0\x92", 2, "\xD0\xD0\x92", false},
};

TEST(Utf8, CountCutAndCheckEveryCase) {
    for (const Utf8Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(common::utf8_length(c.text), c.length);
        EXPECT_EQ(common::utf8_first(c.text, 2), c.first_two);
        EXPECT_EQ(common::is_utf8(c.text), c.valid);
    }
}

TEST(Utf8, CutAtEveryCountKeepsWholeCharacters) {
    const std::string_view text = "Шаг 1,5";
    EXPECT_EQ(common::utf8_first(text, 0), "");
    EXPECT_EQ(common::utf8_first(text, 1), "Ш");
    EXPECT_EQ(common::utf8_first(text, 3), "Шаг");
    EXPECT_EQ(common::utf8_first(text, 7), text);
    EXPECT_EQ(common::utf8_first(text, 100), text);
    // Leading bytes that continue nothing are kept even by a cut to no character.
    EXPECT_EQ(common::utf8_first("\x80z", 0), "\x80");
}

TEST(Utf8, CharacterAtAPosition) {
    const std::string_view text = "a\xD0\x92\xE2\x84\x96\xF0\x9F\x98\x80";
    const auto a = common::utf8_char_at(text, 0);
    const auto ve = common::utf8_char_at(text, 1);
    const auto numero = common::utf8_char_at(text, 3);
    const auto smile = common::utf8_char_at(text, 6);
    ASSERT_TRUE(a && ve && numero && smile);
    EXPECT_EQ(a->code, U'a');
    EXPECT_EQ(a->bytes, 1u);
    EXPECT_EQ(ve->code, U'\u0412');
    EXPECT_EQ(ve->bytes, 2u);
    EXPECT_EQ(numero->code, U'\u2116');
    EXPECT_EQ(numero->bytes, 3u);
    EXPECT_EQ(smile->code, U'\U0001F600');
    EXPECT_EQ(smile->bytes, 4u);
    // A continuation byte starts no character; a sequence cut by the end of the text is none.
    EXPECT_FALSE(common::utf8_char_at(text, 2));
    EXPECT_FALSE(common::utf8_char_at(text.substr(0, 9), 6));
}

}  // namespace
