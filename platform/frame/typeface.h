#pragma once
// Fonts asked for by a font text such as "t'Arial'h14pb" and the installed typefaces that stand in
// for the typefaces the programs name.

#include <QFont>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a font text asks for: t'face' the typeface, hN the cell height and wN the mean character
// width in pixels, f fixed or p proportional pitch, e bold, i italic, u underline, b the closest
// match when the face is not installed; v (vector) and r (raster) are accepted and make no
// difference here.
struct FontRequest {
    std::string face;
    int height = 0;  // 0: the typeface's default
    int width = 0;
    bool fixed_pitch = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool best_fit = false;
};

// nullopt for a malformed font text (an unknown option letter, an unclosed face name, a bad
// number).
std::optional<FontRequest> parse_font_text(std::string_view text);

// The installed family that stands for `face`: a metric-compatible one for the common faces,
// the face itself when it is installed, otherwise empty.
QString installed_family(std::string_view face);

// The font for a request whose character cell (ascent plus descent) is at most `height` pixels, as
// large as fits; nullopt when the face is missing and no closest match was asked for.
std::optional<QFont> font_for(const FontRequest& request);

// The dialog font: `face` at `points` points, mapped like every other face, any sans serif at
// worst.
QFont dialog_font(std::string_view face, int points);

}  // namespace platform
