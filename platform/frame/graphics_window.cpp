/*
 * Keeps a picture whose size is independent of the widget's and paints it with the texts fitted to
 * the widget's width. `image_` holds drawing and text together; from the first text after a clear,
 * `graphics_` holds the drawing alone and `texts_` remembers each text with its place, colours and
 * row width. Painting copies `image_` while the widget is wide enough, and otherwise lays the
 * remembered texts over `graphics_` in narrower rows. Changes of size or text go through
 * refit_text, which decides whether a scroll bar is needed.
 */
#include "platform/frame/graphics_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/frame/palette.h"
#include "platform/frame/typeface.h"
#include "platform/text/utf8_text.h"

namespace platform {

namespace {

// The text font: a fixed-pitch face as large as fits a cell of 8 by 16 pixels, so the text grid
// stays the same whatever face is installed.
QFont fixed_cell_font() {
    FontRequest request;
    request.face = "Courier New";
    request.fixed_pitch = true;
    request.best_fit = true;
    request.height = 16;
    QFont font = *font_for(request);
    // One letter is enough to measure a fixed-pitch face. The last size tried is 7 pixels, and it
    // stays even if the letter is still too wide.
    for (int pixels = font.pixelSize(); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(QLatin1Char('M')) <= 8) {
            break;
        }
    }
    return font;
}

}  // namespace

GraphicsWindow::GraphicsWindow(QSize default_size, QWidget* parent)
    : QWidget(parent), default_size_(default_size.isValid() ? default_size : QSize(640, 480)) {
    // Must be set before reset_drawing_state, which takes the viewport from it.
    image_size_ = default_size_;
    blank_colour_ = colour_of(background_);
    reset_drawing_state();
    // paintEvent fills the whole widget itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& GraphicsWindow::image() const {
    // After a clear the window is just a flag and a colour; the pixels are made when something
    // first draws on the image or asks for it.
    if (blank_) {
        image_ = QImage(image_size_, QImage::Format_RGB32);
        image_.fill(blank_colour_);
        blank_ = false;
    }
    return image_;
}

QImage& GraphicsWindow::canvas() {
    image();
    return image_;
}

const QFont& GraphicsWindow::graphic_font() {
    if (!graphic_font_) {
        FontRequest request;
        request.face = "Arial";
        request.best_fit = true;
        request.height = 14;
        graphic_font_ = font_for(request);
    }
    return *graphic_font_;
}

// Also sets `text_ascent_`, which draw_cell needs for the baseline, so this has to be called
// before cells are drawn.
const QFont& GraphicsWindow::text_font() {
    if (!text_font_) {
        text_font_ = fixed_cell_font();
        text_ascent_ = QFontMetrics(*text_font_).ascent();
    }
    return *text_font_;
}

QColor GraphicsWindow::colour_of(int index) const {
    return palette_colour(index);
}

void GraphicsWindow::reset_drawing_state() {
    // Right and bottom are inclusive: an image of 640 by 480 gives 639 and 479.
    viewport_ = PixelRect{0, 0, image_size_.width() - 1, image_size_.height() - 1};
    viewport_origin_x_ = 0;
    viewport_origin_y_ = 0;
    viewport_right_ = image_size_.width() - 1;
    viewport_bottom_ = image_size_.height() - 1;
    window_set_ = false;
    cur_x_ = 0;
    cur_y_ = 0;
    text_row_ = 1;
    text_column_ = 1;
}

bool GraphicsWindow::configure(WindowConfig& config) {
    if (!settle_window_config(config, cell_width_, cell_height_)) {
        return false;
    }
    const QSize size(config.width == -1 ? image_size_.width() : config.width,
                     config.height == -1 ? image_size_.height() : config.height);
    if (size != image_size_) {
        // With nothing drawn and the blank colour still equal to the background, there are no
        // pixels to keep. A blank area of another colour has to become a real image, or the added
        // margin could not differ from it.
        if (blank_ && blank_colour_ == colour_of(background_)) {
            image_size_ = size;
        } else {
            const auto resized = [this, size](const QImage& old) {
                QImage image(size, QImage::Format_RGB32);
                image.fill(colour_of(background_));
                QPainter painter(&image);
                painter.drawImage(0, 0, old);
                painter.end();
                return image;
            };
            // Has to run before `image_size_` changes, because image() may still have to create
            // the blank picture at its old size. `graphics_` is resized alike so that both
            // pictures keep matching.
            image_ = resized(image());
            if (!graphics_.isNull()) {
                graphics_ = resized(graphics_);
            }
            image_size_ = size;
        }
    }
    // Follows the size change even when the size stayed the same, so a successful configuration
    // sets back the viewport, the window mapping and both output positions.
    reset_drawing_state();
    updateGeometry();
    refit_text();
    return true;
}

// Existing pixels keep their colour, and a blank picture keeps `blank_colour_`. The new colour
// serves later clears, text cells and enlargements, and the part of the widget outside the
// picture.
bool GraphicsWindow::set_background_colour(int index) {
    if (!colour_of(index).isValid()) {
        return false;
    }
    background_ = index;
    return true;
}

bool GraphicsWindow::set_colour(int index) {
    if (!colour_of(index).isValid()) {
        return false;
    }
    colour_ = index;
    return true;
}

bool GraphicsWindow::set_text_colour(int index) {
    if (!colour_of(index).isValid()) {
        return false;
    }
    text_colour_ = index;
    return true;
}

void GraphicsWindow::clear() {
    blank_ = true;
    blank_colour_ = colour_of(background_);
    image_ = QImage();
    // A null `graphics_` means that no text has been written since the clear, so drawing goes to
    // one picture again. The viewport and the graphic position are left as they are.
    graphics_ = QImage();
    texts_.clear();
    text_row_ = 1;
    text_column_ = 1;
    refit_text();
}

void GraphicsWindow::set_viewport(int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    // This is the clipping area, kept apart from the origin. With left at -10 clipping starts at
    // 0, yet move_to(10, 0) lands on pixel column 0.
    viewport_ =
        PixelRect{std::max(left, 0), std::max(top, 0), std::min(right, image_size_.width() - 1),
                  std::min(bottom, image_size_.height() - 1)};
    // The unclipped corner stays the origin, as the caller counts from it.
    viewport_origin_x_ = left;
    viewport_origin_y_ = top;
    viewport_right_ = right;
    viewport_bottom_ = bottom;
    // The window mapping belonged to the former viewport, so set_window must be called after
    // set_viewport.
    window_set_ = false;
    cur_x_ = left;
    cur_y_ = top;
}

// Equal edges would make pixel_x or pixel_y divide by zero; a refusal leaves the former mapping in
// force. Edges in descending order are accepted and mirror the axis.
bool GraphicsWindow::set_window(bool y_upwards, double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        x1 == x2 || y1 == y2) {
        return false;
    }
    window_set_ = true;
    y_upwards_ = y_upwards;
    wx1_ = x1;
    wy1_ = y1;
    wx2_ = x2;
    wy2_ = y2;
    return true;
}

double GraphicsWindow::pixel_x(double x) const {
    if (!window_set_) {
        return viewport_origin_x_ + x;
    }
    // With a viewport from 100 to 300 and a window from 0 to 10, x = 5 gives 100 + 5 * 200 / 10 =
    // 200.
    return viewport_origin_x_ + (x - wx1_) * (viewport_right_ - viewport_origin_x_) / (wx2_ - wx1_);
}

double GraphicsWindow::pixel_y(double y) const {
    if (!window_set_) {
        return viewport_origin_y_ + y;
    }
    const double span = viewport_bottom_ - viewport_origin_y_;
    const double part = (y - wy1_) * span / (wy2_ - wy1_);
    // Upwards, `wy1_` lies on the bottom edge. For a viewport from 0 to 400 and a window from 0 to
    // 10, y = 2.5 gives a part of 100, so pixel 300 upwards and 100 downwards.
    return y_upwards_ ? viewport_bottom_ - part : viewport_origin_y_ + part;
}

// Counts pixels from the viewport's corner even when a window mapping is set; move_to_w is the one
// that goes through the mapping.
void GraphicsWindow::move_to(int x, int y) {
    cur_x_ = viewport_origin_x_ + x;
    cur_y_ = viewport_origin_y_ + y;
}

void GraphicsWindow::move_to_w(double x, double y) {
    cur_x_ = pixel_x(x);
    cur_y_ = pixel_y(y);
}

void GraphicsWindow::line_to_w(double x, double y) {
    const double to_x = pixel_x(x);
    const double to_y = pixel_y(y);
    const QRgb rgb = colour_of(colour_).rgb();
    draw_graphics([&](QImage& target) {
        raster_line(cur_x_, cur_y_, to_x, to_y, viewport_, line_style_,
                    [&target, rgb](int px, int py) { target.setPixel(px, py, rgb); });
    });
    // The end is stored unrounded, so rounding errors do not add up along a chain of lines. It is
    // stored after drawing because the callback reads the start point and may run twice.
    cur_x_ = to_x;
    cur_y_ = to_y;
    update();
}

bool GraphicsWindow::select_font(std::string_view font_text) {
    const std::optional<FontRequest> request = parse_font_text(font_text);
    if (!request) {
        return false;
    }
    const std::optional<QFont> font = font_for(*request);
    if (!font) {
        return false;
    }
    // Reached once the text has parsed and a font was found, so a failed call keeps the font in
    // use.
    graphic_font_ = font;
    return true;
}

void GraphicsWindow::out_gtext(std::string_view utf8) {
    if (!std::isfinite(cur_x_) || !std::isfinite(cur_y_)) {
        return;
    }
    const QString text = to_qstring(utf8);
    const QFont& font = graphic_font();
    const QFontMetrics metrics(font);
    const QPointF corner(std::round(cur_x_), std::round(cur_y_));
    draw_graphics([&](QImage& target) {
        QPainter painter(&target);
        painter.setClipRect(QRect(QPoint(viewport_.left, viewport_.top),
                                  QPoint(viewport_.right, viewport_.bottom)));
        painter.setFont(font);
        painter.setPen(colour_of(colour_));
        // The position is the text's top left corner, while drawText expects the baseline, hence
        // the added ascent.
        painter.drawText(corner + QPointF(0, metrics.ascent()), text);
    });
    // The next text continues where this one ended; the vertical position does not change.
    cur_x_ += metrics.horizontalAdvance(text);
    update();
}

void GraphicsWindow::set_text_position(int row, int column) {
    text_row_ = std::max(row, 1);
    text_column_ = std::max(column, 1);
}

void GraphicsWindow::out_text(std::string_view utf8) {
    const QString text = to_qstring(utf8);
    // A text that reaches the right edge goes on in the next row, so no character of a long
    // legend is cut away, and no number is parted.
    const int columns = columns_in(image_size_.width());
    QImage& target = canvas();
    // Must happen before the painter touches the target, or the text would get into the picture
    // that is meant to hold the drawing alone.
    if (graphics_.isNull()) {
        graphics_ = target;  // shares the pixels until the text is drawn
    }
    // The starting cell and the row width are stored so that lay_out_texts can repeat the same
    // flow later, or a narrower one.
    texts_.push_back(
        WrittenText{{text_row_, text_column_}, columns, text, text_colour_, background_});
    QPainter painter(&target);
    painter.setFont(text_font());
    const TextCursor end = flow_text(
        text, {text_row_, text_column_}, columns,
        [&](TextCursor at, QChar ch) { draw_cell(painter, at, ch, text_colour_, background_, 0); });
    painter.end();
    text_row_ = end.row;
    text_column_ = end.column;
    refit_text();
}

void GraphicsWindow::draw_cell(QPainter& painter, TextCursor at, QChar ch, int colour,
                               int background, int top) {
    // Each character fills its own cell, so columns line up whatever the glyph widths.
    const QRect cell((at.column - 1) * cell_width_, top + (at.row - 1) * cell_height_, cell_width_,
                     cell_height_);
    painter.fillRect(cell, colour_of(background));
    painter.setPen(colour_of(colour));
    painter.drawText(QPointF(cell.left(), cell.top() + text_ascent_), QString(ch));
}

// `draw` runs twice once text has been written, so it must give the same result each time and must
// not move the current position.
void GraphicsWindow::draw_graphics(const std::function<void(QImage&)>& draw) {
    draw(canvas());
    if (!graphics_.isNull()) {
        draw(graphics_);
    }
    update();
}

// Runs the remembered texts through rows of at most `columns` cells, hands each cell to `put` if
// there is one, and returns the lowest row used, or 0 if no cell was filled. Texts are taken in
// writing order, so later ones cover earlier ones.
int GraphicsWindow::lay_out_texts(int columns, const CellHandler& put) const {
    // The rows a text takes beyond those it took as written, which move the later rows down.
    std::vector<int> extra(texts_.size(), 0);
    int last_row = 0;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const WrittenText& written = texts_[i];
        int shift = 0;
        for (std::size_t j = 0; j < i; ++j) {
            // A text that ended one row below its start as written and now ends two below has an
            // extra of 1, and later texts that began on a lower row move down by one. Texts begun
            // on the same row stay level.
            shift += texts_[j].at.row < written.at.row ? extra[j] : 0;
        }
        // A wider widget does not join rows: a text is never laid out wider than it was written.
        const int own = std::min(columns, written.columns);
        const TextCursor at{written.at.row + shift, written.at.column};
        const TextCursor end = flow_text(written.text, at, own, [&](TextCursor cell, QChar ch) {
            last_row = std::max(last_row, cell.row);
            if (put) {
                put(written, cell, ch);
            }
        });
        if (own < written.columns) {
            const TextCursor as_written = flow_text(written.text, written.at, written.columns, {});
            extra[i] = std::max(0, (end.row - at.row) - (as_written.row - written.at.row));
        }
    }
    return last_row;
}

// Can be true only when there is a text, and then `graphics_` exists, which paintEvent relies on.
bool GraphicsWindow::laid_out_again(int columns) const {
    return std::any_of(texts_.begin(), texts_.end(),
                       [columns](const WrittenText& t) { return t.columns > columns; });
}

int GraphicsWindow::scroll_bar_width() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int GraphicsWindow::columns_in(int width) const {
    // At least one column, since the width may be less than a cell, or even negative once the
    // scroll bar is taken off.
    return std::max(1, width / cell_width_);
}

int GraphicsWindow::shown_text_columns() const {
    return columns_in(width() - (text_scroll_bar_shown() ? scroll_bar_width() : 0));
}

bool GraphicsWindow::text_scroll_bar_shown() const {
    // isHidden rather than isVisible, because a bar that was shown inside a window not yet on
    // screen does not count as visible.
    return scroll_ != nullptr && !scroll_->isHidden();
}

std::map<int, std::string> GraphicsWindow::shown_text_rows() const {
    std::map<int, QString> rows;
    lay_out_texts(shown_text_columns(), [&rows](const WrittenText&, TextCursor at, QChar ch) {
        QString& row = rows[at.row];
        // Columns count from 1. A character at column 5 of an empty row first fills the row to
        // five blanks, then replaces the one at index 4.
        if (row.size() < at.column) {
            row.resize(at.column, QLatin1Char(' '));
        }
        row[at.column - 1] = ch;
    });
    std::map<int, std::string> out;
    for (const auto& [row, text] : rows) {
        out[row] = text.toStdString();
    }
    return out;
}

void GraphicsWindow::refit_text() {
    // Only a window with text rows scrolls: a drawing alone is cut as it always was.
    const auto content_height = [this](int width) {
        return std::max(image_size_.height(), lay_out_texts(columns_in(width), {}) * cell_height_);
    };
    if (!texts_.empty() && content_height(width()) > height()) {
        // Measured again because the bar takes width from the text, which may then need more rows
        // than the first measure found.
        const int content = content_height(width() - scroll_bar_width());
        if (scroll_ == nullptr) {
            scroll_ = new QScrollBar(Qt::Vertical, this);
            scroll_->setObjectName(QStringLiteral("text rows"));
            connect(scroll_, &QScrollBar::valueChanged, this, [this] { update(); });
        }
        scroll_->setGeometry(width() - scroll_bar_width(), 0, scroll_bar_width(), height());
        // For a content of 800 pixels in a height of 480 the range ends at 320, where the last row
        // meets the bottom edge.
        scroll_->setRange(0, content - height());
        scroll_->setPageStep(height());
        scroll_->setSingleStep(cell_height_);
        scroll_->show();
    } else if (scroll_ != nullptr) {
        // Back to the top, so that the bar does not reappear at an old position.
        scroll_->setValue(0);
        scroll_->hide();
    }
    update();
}

void GraphicsWindow::write_record(std::string_view utf8) {
    out_text(utf8);
    // Counts from the row in which the text ended, so a record that ran over several rows is
    // followed by the row below its last one.
    ++text_row_;
    text_column_ = 1;
}

void GraphicsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_of(background_));
    // Scrolling moves the whole picture up: a bar value of 32 gives a top of -32, and drawing and
    // text shift together.
    const int top = text_scroll_bar_shown() ? -scroll_->value() : 0;
    const int columns = shown_text_columns();
    if (laid_out_again(columns)) {
        // The drawing stays as it was made; only its text runs again through narrower rows.
        painter.drawImage(0, top, graphics_);
        painter.setFont(text_font());
        lay_out_texts(columns, [&](const WrittenText& written, TextCursor at, QChar ch) {
            draw_cell(painter, at, ch, written.colour, written.background, top);
        });
    } else if (blank_) {
        // Painted straight from the colour, so showing a cleared window does not create its image.
        painter.fillRect(QRect(QPoint(0, top), image_size_), blank_colour_);
    } else {
        painter.drawImage(0, top, image_);
    }
}

void GraphicsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit_text();
}

void GraphicsWindow::wheelEvent(QWheelEvent* event) {
    if (text_scroll_bar_shown()) {
        // The bar turns the wheel movement into a new value, and its valueChanged signal repaints
        // the window.
        QCoreApplication::sendEvent(scroll_, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void GraphicsWindow::mousePressEvent(QMouseEvent* event) {
    if (mouse_press_) {
        mouse_press_(event->button());
    }
    event->accept();
}

}  // namespace platform
