/*
 * Checks how a short font text is parsed into a request and how that request becomes a Qt font.
 * The mapping tests need the Liberation families installed, because the named faces are expected
 * to resolve to them.
 */
#include "platform/frame/typeface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/testing/qt_application.h"

namespace {

using platform::FontRequest;
using platform::parse_font_text;

TEST(FontText, ReadsFaceHeightAndFlags) {
    const auto r = parse_font_text("t'Arial'h14pb");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->face, "Arial");
    EXPECT_EQ(r->height, 14);
    EXPECT_FALSE(r->fixed_pitch);
    // The letter b asks for the closest match, not for bold, which is e.
    EXPECT_TRUE(r->best_fit);
    EXPECT_FALSE(r->bold);

    const auto bold = parse_font_text("t'Courier New'h20w9feiu");
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->face, "Courier New");
    EXPECT_EQ(bold->width, 9);
    EXPECT_TRUE(bold->fixed_pitch && bold->bold && bold->italic && bold->underline);
}

TEST(FontText, RefusesMalformedTexts) {
    // In turn: no closing quote, no opening quote, a height without digits, a height that is no
    // number, an unknown letter, a negative height and one that is too large.
    for (const char* text : {"t'Arial", "tArial'", "h", "hx", "q", "h-3", "t'Arial'h99999"}) {
        EXPECT_FALSE(parse_font_text(text)) << text;
    }
}

TEST(FontText, MapsNamedFacesToMetricCompatibleOnesOfTheAskedCell) {
    EXPECT_EQ(platform::installed_family("Arial"), "Liberation Sans");
    // The face name is matched without regard to case.
    EXPECT_EQ(platform::installed_family("times new roman"), "Liberation Serif");
    EXPECT_EQ(platform::installed_family("Courier New"), "Liberation Mono");

    const auto font = platform::font_for(*parse_font_text("t'Arial'h14pb"));
    ASSERT_TRUE(font);
    EXPECT_EQ(QFontInfo(*font).family(), "Liberation Sans");
    const int cell = QFontMetrics(*font).height();
    // The asked height limits the whole cell, ascent and descent together; up to two pixels less
    // is accepted.
    EXPECT_LE(cell, 14);
    EXPECT_GE(cell, 12);
    EXPECT_TRUE(platform::font_for(*parse_font_text("t'Arial'h14pe"))->bold());
}

TEST(FontText, MissingFaceNeedsTheClosestMatchFlag) {
    EXPECT_FALSE(platform::font_for(*parse_font_text("t'No Such Face 123'h14p")));
    EXPECT_TRUE(platform::font_for(*parse_font_text("t'No Such Face 123'h14pb")));
}

}  // namespace
