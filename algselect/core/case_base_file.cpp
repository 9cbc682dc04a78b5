#include "algselect/core/case_base_file.h"

#include <cmath>

#include "algselect/core/number_text.h"
#include "common/cp1251.h"

namespace algselect {

bool MatchHeaderLine(std::string_view bytes, std::string_view header_utf8,
                     std::size_t& body_start) {
    const std::string header = common::to_cp1251(header_utf8);
    if (bytes.substr(0, header.size()) != header) {
        return false;
    }
    std::string_view rest = bytes.substr(header.size());
    if (rest.starts_with("\r\n")) {
        body_start = header.size() + 2;
        return true;
    }
    if (rest.starts_with("\n")) {
        body_start = header.size() + 1;
        return true;
    }
    return false;
}

namespace {

// Old bases stored the item numbers 1, 2 and 3 where today's codes stand. Any other value is kept
// as the stray code it is, so reading and saving a base again never multiplies it once more. A
// value is judged by the text the program would save it as: one that is saved as "2" must already
// be taken as 2 here, or the next reading would upgrade it. Only values within six-digit rounding
// of 1, 2 or 3 can be saved as such, so every other value is turned away before any text is made.
bool IsOldItemNumber(double value) {
    if (!(value > 0.999 && value < 3.001) || std::fabs(value - std::round(value)) > 0.001) {
        return false;
    }
    const std::string text = SixDigitText(value);
    return text == "1" || text == "2" || text == "3";
}

}  // namespace

CaseBaseRead ParseCaseBase(std::string_view bytes) {
    CaseBaseRead result;
    std::size_t body = 0;
    if (!MatchHeaderLine(bytes, kCaseBaseHeader, body)) {
        result.status = FileReadStatus::BadHeader;
        return result;
    }
    NumberCursor cursor(bytes.substr(body));
    try {
        while (!cursor.AtEnd()) {
            int file_class = 0;
            if (!cursor.ReadInt(file_class) || file_class < 1 || file_class > kClassCount) {
                throw Failure(kStreamFailed);
            }
            ParamVector v = ReadMatrix(cursor, 1, 9);
            if (IsOldItemNumber(v.data[8])) {
                v.data[8] *= 5;
            }
            // The routing classes keep element 7: there it is a measured width, not an item.
            if (file_class < 15 && IsOldItemNumber(v.data[7])) {
                v.data[7] *= 7;
            }
            result.base.lists[static_cast<std::size_t>(file_class - 1)].push_back(std::move(v));
        }
    } catch (const Failure&) {
        result.base = CaseBase{};
        result.status = FileReadStatus::ReadError;
        return result;
    }
    result.status = FileReadStatus::Ok;
    return result;
}

CaseBaseRead ReadCaseBaseFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = common::read_file(path);
    if (!bytes) {
        return CaseBaseRead{};
    }
    return ParseCaseBase(*bytes);
}

std::string CaseBaseText(const CaseBase& base) {
    std::string text = common::to_cp1251(kCaseBaseHeader);
    text += "\r\n";
    for (int c = 0; c < kClassCount; ++c) {
        const std::string number = std::to_string(c + 1);
        for (const ParamVector& v : base.lists[static_cast<std::size_t>(c)]) {
            text += number;
            text += ' ';
            AppendMatrixText(text, v);
        }
    }
    return text;
}

common::WriteOutcome WriteCaseBaseFile(const std::filesystem::path& path, const CaseBase& base) {
    return common::write_file_atomic(path, CaseBaseText(base));
}

}  // namespace algselect
