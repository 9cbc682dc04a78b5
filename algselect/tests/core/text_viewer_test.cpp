/*
 * Checks what the text viewer loads and shows, when help is suppressed, and how the hidden credits
 * are started and typed out. The file tests work on real files in a temporary folder and compare
 * raw bytes, since loading changes line ends only and decoding to Unicode is a separate step. The
 * credits tests drive two small state machines one character or tick at a time and check the
 * position each keeps between calls.
 */
#include "algselect/core/text_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp1251.h"
#include "common/testing/fifo.h"
#include "common/testing/temp_folder.h"

namespace algselect {
namespace {

class ViewerFiles : public ::testing::Test {
  protected:
    // Binary mode keeps the stored line ends exactly as given. The stream is a temporary, so the
    // file is flushed and closed before the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }

    common::testing::TempFolder run{"viewer_test"};
    const std::filesystem::path folder = run.path();
};

// A carriage return goes before each line feed even where one already stands, so "\r\n" loads as
// "\r\r\n". The last case gives its lengths, 5 and 6, because a plain literal would end at the
// zero byte.
TEST_F(ViewerFiles, LineFeedsBecomeCrLfAndOtherBytesStay) {
    const struct {
        std::string stored;
        std::string loaded;
    } cases[] = {
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"one\r\ntwo\r\nthree\r\n", "one\r\r\ntwo\r\r\nthree\r\r\n"},
        {"no end", "no end"},
        {"", ""},
        {std::string("\xcf\xee\n\0z", 5), std::string("\xcf\xee\r\n\0z", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadTextFile(Write("t.txt", c.stored)), c.loaded);
    }
}

TEST_F(ViewerFiles, MissingFileOrFolderLoadsNothing) {
    EXPECT_EQ(LoadTextFile(folder / "Help1.txt"), std::nullopt);
    EXPECT_EQ(LoadTextFile(folder), std::nullopt);
    // The warning that then stays on screen has three lines.
    EXPECT_EQ(std::string(kViewerWarningText).find("Входной файл испорчен!"), 3u);
    EXPECT_EQ(std::count(kViewerWarningText.begin(), kViewerWarningText.end(), '\n'), 2);
}

TEST_F(ViewerFiles, NoneHelpSuppressesTheHelpOnlyAsAFile) {
    EXPECT_FALSE(HelpSuppressed(folder));
    std::filesystem::create_directory(folder / "NoneHelp");
    EXPECT_FALSE(HelpSuppressed(folder));
    // The folder has to go first, or the file of the same name could not be created. An empty file
    // is enough to suppress the help.
    std::filesystem::remove(folder / "NoneHelp");
    Write("NoneHelp", "");
    EXPECT_TRUE(HelpSuppressed(folder));
}

// A plain open of a FIFO for reading blocks until a writer comes, which would freeze the window.
// The assertion on made() matters because the results expected below would also hold for missing
// files.
TEST_F(ViewerFiles, AFifoIsAFileThatCannotBeOpenedAndIsNeverWaitedOn) {
    common::testing::Fifo none_help(folder / "NoneHelp");
    common::testing::Fifo help(folder / "Help2.txt");
    ASSERT_TRUE(none_help.made() && help.made());
    EXPECT_FALSE(HelpSuppressed(folder));
    EXPECT_EQ(LoadTextFile(folder / "Help2.txt"), std::nullopt);
    EXPECT_FALSE(FileOpensForReading(folder / "Help2.txt"));
    EXPECT_FALSE(none_help.waited_on());
    EXPECT_FALSE(help.waited_on());
}

TEST(ViewerText, CodePage1251IsShownAsUnicode) {
    EXPECT_EQ(ViewerTextToUtf8("\xcf\xee\xec\xee\xf9\xfc:\r\r\n"), "Помощь:\r\r\n");
    // Byte 0x98 has no character in code page 1251 and is shown as a question mark.
    EXPECT_EQ(ViewerTextToUtf8("a\x98z"), "a?z");
}

std::size_t FeedAll(CreditsTrigger& trigger, std::u32string_view keys) {
    std::size_t completions = 0;
    for (char32_t k : keys) {
        completions += trigger.Feed(k) ? 1 : 0;
    }
    return completions;
}

// A mismatch drops the progress and is itself used up. In "mmark wev" the second m fails against a
// and resets the position to 0, so the remaining "ark wev" never begins a match; in "mark wexmark
// wev" the x takes the reset and the following m starts afresh.
TEST(CreditsTrigger, ThePhraseTypedInARowStartsTheCredits) {
    const struct {
        std::u32string keys;
        std::size_t completions;
    } cases[] = {
        {U"mark wev", 1},
        {U"mark wexmark wev", 1},
        // The mismatching character is not tried as a first character again.
        {U"mmark wev", 0},
        {U"Mark wev", 0},
        {U"mark wevmark wev", 2},
        {U"mark we\x1bmark wev", 1},
    };
    for (const auto& c : cases) {
        CreditsTrigger trigger;
        EXPECT_EQ(FeedAll(trigger, c.keys), c.completions);
    }
    CreditsTrigger trigger;
    FeedAll(trigger, U"mark");
    EXPECT_EQ(trigger.position(), 4u);
}

TEST(CreditsText, FourteenLinesOf710CharactersTypedOutOneByOne) {
    const std::u32string_view text = CreditsText();
    EXPECT_EQ(text.size(), 710u);
    std::size_t breaks = 0;
    // Writing i + 1 < size() avoids size() - 1, which would wrap round on an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        breaks += text.substr(i, 2) == U"\r\n" ? 1 : 0;
    }
    EXPECT_EQ(breaks, 13u);
    EXPECT_FALSE(text.ends_with(U"\r\n"));

    CreditsTyper typer;
    std::u32string typed;
    // The loop tests whether a character came, not its value. The empty result marks the end once
    // and rewinds the typer, so the next tick gives the first character again.
    while (const std::optional<char32_t> c = typer.Tick()) {
        typed += *c;
    }
    EXPECT_EQ(typed, text);
    EXPECT_EQ(typer.position(), 0u);
    EXPECT_EQ(typer.Tick(), text[0]);
}

}  // namespace
}  // namespace algselect
