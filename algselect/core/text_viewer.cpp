/*
 * Prepares file texts for the viewer and runs the hidden credits. A file goes from LoadTextFile
 * through ViewerText, which leaves it in its own code page; ViewerTextToUtf8 is a separate step
 * for display. CreditsTrigger and CreditsTyper each keep a position between calls, so one object
 * serves one stream of keys or one run of the text.
 */
#include "algselect/core/text_viewer.h"

#include "common/cp1251.h"
#include "common/text_file.h"

namespace algselect {

std::optional<std::string> LoadTextFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = common::read_file(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ViewerText(*bytes);
}

std::string ViewerText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return text;
}

std::string ViewerTextToUtf8(std::string_view cp1251) {
    std::string bytes(cp1251);
    for (char& c : bytes) {
        // Replaced before the conversion, whose failure would turn the whole text into an empty
        // string.
        if (static_cast<unsigned char>(c) == 0x98) {
            c = '?';
        }
    }
    return common::cp1251_to_utf8(bytes).value_or(std::string());
}

bool FileOpensForReading(const std::filesystem::path& path) {
    return common::opens_for_reading(path);
}

bool HelpSuppressed(const std::filesystem::path& program_folder) {
    return FileOpensForReading(program_folder / kNoneHelpFile);
}

bool CreditsTrigger::Feed(char32_t key) {
    // After "m", a second "m" resets the match and is used up, so "mmark wev" does not fire.
    if (key != kCreditsTrigger[position_]) {
        position_ = 0;
        return false;
    }
    ++position_;
    if (position_ == kCreditsTrigger.size()) {
        // Back to 0 before returning, or the next key would be compared past the end of the
        // phrase.
        position_ = 0;
        return true;
    }
    return false;
}

std::u32string_view CreditsText() {
    static constexpr std::u32string_view text =
        U"      Программа выбора рациональных алгоритмов\r\n"
        U"  решения коммутационно-монтажных задач на основе\r\n"
        U"  предварительно рассчитанных оценок технологических\r\n"
        U"  параметров в САПР ЗАРН ЭВА.               Версия 1.2\r\n"
        U"  ------------------------------------------------\r\n"
        U"  Постановка задачи, классификация алгоритмов\r\n"
        U"  и подбор прецедентов: коллектив разработчиков ZOK.\r\n"
        U"  Интерфейс, база прецедентов, обучение по методу\r\n"
        U"  кластеров и модуль принятия решения: группа ZOK.\r\n"
        U"  Проверка на задачах компоновки, размещения и\r\n"
        U"  трассировки печатных плат: тот же коллектив.\r\n"
        U"  Благодарим проектировщиков, чьи решенные задачи\r\n"
        U"  вошли в базу прецедентов и помогли обучить ее.\r\n"
        U"      Спасибо, что пользуетесь нашей программой!";
    return text;
}

std::optional<char32_t> CreditsTyper::Tick() {
    const std::u32string_view text = CreditsText();
    if (position_ < text.size()) {
        return text[position_++];
    }
    // The tick after this one starts the credits again, so a caller wanting a single run has to
    // stop at nullopt.
    position_ = 0;
    return std::nullopt;
}

}  // namespace algselect
