#pragma once
// A graphics window: a retained image that every drawing goes into, so the window repaints itself
// after it was covered, resized or tiled, and the drawing state of that one window. A window
// narrower than its image lays its text rows out again for the width it has.

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/line_raster.h"
#include "platform/frame/text_flow.h"
#include "platform/frame/window_config.h"

class QPainter;
class QScrollBar;

namespace platform {

inline constexpr std::uint16_t kSolidLine = 0xFFFF;

class GraphicsWindow : public QWidget {
    Q_OBJECT

  public:
    // `default_size`: the image size when a configuration leaves the size to the layer.
    explicit GraphicsWindow(QSize default_size, QWidget* parent = nullptr);

    const QImage& image() const;
    QSize sizeHint() const override { return image_size_; }
    int text_cell_width() const { return cell_width_; }
    int text_cell_height() const { return cell_height_; }

    // Settles and applies `config` (see settle_window_config); a new configuration starts with the
    // whole window as viewport, no window coordinates and the text position at row 1, column 1.
    // The title and the size on screen are the host's to apply.
    bool configure(WindowConfig& config);

    // Colours by palette index; an index outside 0..15 is refused and changes nothing.
    bool set_background_colour(int index);
    bool set_colour(int index);
    bool set_text_colour(int index);
    int colour() const { return colour_; }

    // Fills the whole window with the background colour; the text position goes back to 1, 1.
    void clear();

    void set_line_style(std::uint16_t mask) { line_style_ = mask; }

    // The viewport: pixel positions are counted from its upper left corner and drawing is clipped
    // to it. Edges are included; they are put in order and cut to the window.
    void set_viewport(int left, int top, int right, int bottom);
    // Window coordinates over the viewport: x1..x2 left to right, y1..y2 bottom to top when
    // `y_upwards`, else top to bottom. False (nothing changed) for an empty range.
    bool set_window(bool y_upwards, double x1, double y1, double x2, double y2);

    // Current point, in viewport pixels or in window coordinates.
    void move_to(int x, int y);
    void move_to_w(double x, double y);
    // A line in the drawing colour and line style from the current point, which moves to its end.
    void line_to_w(double x, double y);

    // Selects the graphic-text font from a font text ("t'Arial'h14pb"); false keeps the font.
    bool select_font(std::string_view font_text);
    // Graphic text in the drawing colour with its upper left corner at the current point, which
    // moves to the text's right end.
    void out_gtext(std::string_view utf8);

    // Text in the window's text font at a row and column counted from 1.
    void set_text_position(int row, int column);
    int text_row() const { return text_row_; }
    int text_column() const { return text_column_; }
    // Writes at the text position and moves it behind the text; '\n' starts the next row, and so
    // does reaching the window's right edge, between words: a word the rest of the row cannot
    // hold begins the next row, and only a word longer than a row is parted.
    void out_text(std::string_view utf8);
    // Writes one record at the text position and moves to column 1 of the next row.
    void write_record(std::string_view utf8);

    // The text the window shows at its size now, row by row (rows counted from 1 and from the top
    // of the text, whatever is scrolled): where the window is narrower than its image the texts
    // run again through rows of the columns it shows, between entries as at the right edge, and
    // the rows below a text that takes more rows move down by as many. Rows taller than the
    // window are reached by a scroll bar at its right edge.
    std::map<int, std::string> shown_text_rows() const;
    int shown_text_columns() const;
    bool text_scroll_bar_shown() const;

    // Called for every mouse button pressed inside the window.
    void on_mouse_press(std::function<void(Qt::MouseButton)> handler) {
        mouse_press_ = std::move(handler);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // One text as written: where it began, the columns of the image then, and its colours.
    struct WrittenText {
        TextCursor at;
        int columns = 1;
        QString text;
        int colour = 15;
        int background = 0;
    };
    using CellHandler = std::function<void(const WrittenText&, TextCursor, QChar)>;
    // Lays every written text out for `columns` (a text never gets more than it was written
    // with) and returns the last row that holds a character.
    int lay_out_texts(int columns, const CellHandler& put) const;
    bool laid_out_again(int columns) const;
    void draw_cell(QPainter& painter, TextCursor at, QChar ch, int colour, int background, int top);
    // Shows the scroll bar when the text rows need more height than the window has.
    void refit_text();
    int scroll_bar_width() const;
    // The text columns that `width` pixels hold, at least one.
    int columns_in(int width) const;
    // Draws into the image and into the drawing without its text.
    void draw_graphics(const std::function<void(QImage&)>& draw);

    QColor colour_of(int index) const;
    void reset_drawing_state();
    // The fonts are looked up at their first text, not when the window is made: a window that
    // shows no text never waits for the font database.
    const QFont& graphic_font();
    const QFont& text_font();
    // Window coordinates to pixels of the image.
    double pixel_x(double x) const;
    double pixel_y(double y) const;

    // The image is made at the first drawing into it: until then, and after every clear, the
    // window is one colour, painted without an image of the whole window.
    QImage& canvas();

    QSize default_size_;
    QSize image_size_;
    mutable QImage image_;
    mutable bool blank_ = true;
    QColor blank_colour_;
    int background_ = 0;
    int colour_ = 15;
    int text_colour_ = 15;
    std::uint16_t line_style_ = kSolidLine;
    PixelRect viewport_;  // the clip: the viewport cut to the image
    int viewport_origin_x_ = 0, viewport_origin_y_ = 0, viewport_right_ = 0, viewport_bottom_ = 0;
    bool window_set_ = false;
    bool y_upwards_ = true;
    double wx1_ = 0, wy1_ = 0, wx2_ = 1, wy2_ = 1;
    double cur_x_ = 0, cur_y_ = 0;  // image pixels
    std::optional<QFont> graphic_font_;
    std::optional<QFont> text_font_;
    int cell_width_ = 8;
    int cell_height_ = 16;
    int text_ascent_ = 12;
    int text_row_ = 1;
    int text_column_ = 1;
    std::vector<WrittenText> texts_;
    // The drawing without its text, kept from the first text on, under texts laid out again.
    QImage graphics_;
    QScrollBar* scroll_ = nullptr;  // made when first needed
    std::function<void(Qt::MouseButton)> mouse_press_;
};

}  // namespace platform
