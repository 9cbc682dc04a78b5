/*
 * Turns a compact font text into a QFont in two steps: parse_font_text reads the options into a
 * FontRequest, and font_for resolves its face against the installed families and fits its height.
 * installed_family does the face lookup for both font_for and dialog_font, and reports a miss as
 * an empty string. What a miss means is up to the caller: font_for fails unless best fit was asked
 * for, while dialog_font falls back to the system's general font.
 */
#include "platform/frame/typeface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/text/utf8_text.h"

namespace platform {

namespace {

// `asked` must be written in lower case, because installed_family compares it with a lowered key.
struct FaceMapping {
    std::string_view asked;
    const char* installed;
};

// Faces the programs name, mapped to installed faces of the same metrics (or, for the old dialog
// face, the nearest sans serif).
constexpr std::array<FaceMapping, 9> kFaceMap{{
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
}};

// The parameter is unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII UTF-8 can be where char is signed.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Accepts 0 to 1000 and moves `pos` past the digits only on success: for "h14pb" with `pos` at the
// 1, it yields 14 and leaves `pos` at the p. from_chars would take a minus sign, so negatives are
// refused by the range check. `value` may already be overwritten when this returns false.
bool read_number(std::string_view text, std::size_t& pos, int& value) {
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == first || value < 0 || value > 1000) {
        return false;
    }
    pos += static_cast<std::size_t>(end - first);
    return true;
}

QString fallback_family(bool fixed_pitch) {
    return QFontDatabase::systemFont(fixed_pitch ? QFontDatabase::FixedFont
                                                 : QFontDatabase::GeneralFont)
        .family();
}

}  // namespace

// Reads one option letter per pass, in either case, and a repeated option overrides the earlier
// one. "t'Arial'h14pb" gives face Arial, height 14, variable pitch and best fit. One unknown
// letter or malformed value rejects the whole text; an empty text yields the default request.
std::optional<FontRequest> parse_font_text(std::string_view text) {
    FontRequest request;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char option = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
        ++pos;
        switch (option) {
            case 't': {
                if (pos >= text.size() || text[pos] != '\'') {
                    return std::nullopt;
                }
                const std::size_t close = text.find('\'', pos + 1);
                if (close == std::string_view::npos) {
                    return std::nullopt;
                }
                request.face = std::string(text.substr(pos + 1, close - pos - 1));
                pos = close + 1;
                break;
            }
            case 'h':
                if (!read_number(text, pos, request.height)) {
                    return std::nullopt;
                }
                break;
            case 'w':
                if (!read_number(text, pos, request.width)) {
                    return std::nullopt;
                }
                break;
            case 'f':
                request.fixed_pitch = true;
                break;
            case 'p':
                request.fixed_pitch = false;
                break;
            case 'e':
                request.bold = true;
                break;
            case 'i':
                request.italic = true;
                break;
            case 'u':
                request.underline = true;
                break;
            case 'b':
                request.best_fit = true;
                break;
            // Accepted without effect, so texts that carry these letters or blanks still parse.
            case 'v':
            case 'r':
            case ' ':
                break;
            default:
                return std::nullopt;
        }
    }
    return request;
}

// The mapping wins over a face installed under its own name: "Arial" resolves to Liberation Sans
// whenever that is present. Otherwise the name is matched regardless of case and returned in the
// font database's spelling.
QString installed_family(std::string_view face) {
    const std::string key = lower(face);
    const QStringList families = QFontDatabase::families();
    for (const FaceMapping& m : kFaceMap) {
        if (m.asked == key && families.contains(QString::fromLatin1(m.installed))) {
            return QString::fromLatin1(m.installed);
        }
    }
    const QString asked = to_qstring(face);
    for (const QString& family : families) {
        if (family.compare(asked, Qt::CaseInsensitive) == 0) {
            return family;
        }
    }
    return {};
}

// An empty face goes straight to the system font of the requested pitch, so nullopt is returned
// only when a named face is not found and best fit is off.
std::optional<QFont> font_for(const FontRequest& request) {
    QString family = request.face.empty() ? fallback_family(request.fixed_pitch)
                                          : installed_family(request.face);
    if (family.isEmpty()) {
        if (!request.best_fit) {
            return std::nullopt;
        }
        family = fallback_family(request.fixed_pitch);
    }
    QFont font(family);
    font.setBold(request.bold);
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setFixedPitch(request.fixed_pitch);
    // Aliased glyphs keep every drawn pixel in a palette colour.
    font.setStyleStrategy(QFont::NoAntialias);
    if (request.height > 0) {
        // The asked height is the whole character cell, so shrink the em until the cell fits.
        int pixels = request.height;
        font.setPixelSize(pixels);
        // Metrics are built anew in each pass because a QFontMetrics keeps the size its font had
        // at construction. If a request for 14 measures 16 at 14 pixels and 14 at 12, the loop
        // ends at 12. It stops at 1 pixel even if the cell is still too tall, since setPixelSize
        // needs a positive size.
        while (pixels > 1 && QFontMetrics(font).height() > request.height) {
            --pixels;
            font.setPixelSize(pixels);
        }
    }
    return font;
}

QFont dialog_font(std::string_view face, int points) {
    QString family = installed_family(face);
    if (family.isEmpty()) {
        family = fallback_family(false);
    }
    QFont font(family);
    // Qt refuses point sizes of zero or below, so these become 8.
    font.setPointSize(points > 0 ? points : 8);
    return font;
}

}  // namespace platform
