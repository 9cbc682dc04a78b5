#pragma once
// What the text viewer shows: a file's bytes with every line feed made CR LF, the warning it
// keeps when the file is missing, the fixed file names it is used for, and the hidden credits
// started by typing a phrase.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace algselect {

// The widest line the program shows in its viewer: a row of the learning log's matrix, nine
// numbers of nine characters, each followed by a blank.
inline constexpr int kViewerColumns = 9 * (9 + 1);

// The viewer's text until a file is loaded, UTF-8 with CR LF between its three lines.
inline constexpr std::string_view kViewerWarningText =
    "   Входной файл испорчен! Возможно, \r\nнекоторые файлы удалены. Восстановите \r\nих.";

// Files beside the program.
inline constexpr std::string_view kNoneHelpFile = "NoneHelp";
inline constexpr std::string_view kStartHelpFile = "Help1.txt";
inline constexpr std::string_view kDecisionHelpFile = "Help2.txt";
inline constexpr std::string_view kCaseBaseHelpFile = "Help3.txt";
inline constexpr std::string_view kManualFile = "Readme_3.doc";

// The bytes with every LF appended as CR LF and every other byte as it stands (so CR LF on disk
// becomes CR CR LF).
std::string ViewerText(std::string_view bytes);

// ViewerText of the file's bytes; nullopt when the file cannot be opened.
std::optional<std::string> LoadTextFile(const std::filesystem::path& path);

// Code page 1251 bytes as UTF-8 for display; the one byte the code page leaves undefined shows
// as a question mark.
std::string ViewerTextToUtf8(std::string_view cp1251);

// True when the file is a regular one that opens for reading; a folder, FIFO or device is not,
// and none of them is waited on.
bool FileOpensForReading(const std::filesystem::path& path);

// The help pop-ups are skipped while a file named NoneHelp can be opened in the program's folder.
bool HelpSuppressed(const std::filesystem::path& program_folder);

inline constexpr std::u32string_view kCreditsTrigger = U"mark wev";

// Watches typed characters for the trigger phrase. A mismatching character resets the match and
// is not tried again as a first character.
class CreditsTrigger {
  public:
    // True when `key` completes the phrase.
    bool Feed(char32_t key);
    void Reset() { position_ = 0; }
    std::size_t position() const { return position_; }

  private:
    std::size_t position_ = 0;
};

// The credits, 710 characters in 14 lines separated by CR LF.
std::u32string_view CreditsText();

// Types the credits out one character per tick.
class CreditsTyper {
  public:
    // The next character, or nullopt (and back to the start) when all have been typed.
    std::optional<char32_t> Tick();
    void Reset() { position_ = 0; }
    std::size_t position() const { return position_; }

  private:
    std::size_t position_ = 0;
};

}  // namespace algselect
