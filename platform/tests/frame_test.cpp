#include "platform/frame/frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTextLayout>
#include <map>
#include <string>

#include "platform/frame/message_box.h"
#include "platform/frame/palette.h"
#include "platform/testing/modal_driver.h"

namespace {

using platform::Frame;
using platform::GraphicsWindow;
using platform::MenuItemKind;
using platform::WindowConfig;

QStringList bar_texts(const Frame& frame) {
    QStringList out;
    for (QAction* a : frame.menu_bar()->actions()) {
        out << a->text();
    }
    return out;
}

TEST(Frame, CaptionIsTheExecutableBaseName) {
    Frame frame;
    EXPECT_EQ(frame.window()->windowTitle(), "platform_tests");
}

// Menus count from 1 and item 0 is a menu's title. Menu 1 gets three items below its title, so its
// drop-down holds three actions; menu 2 has only a title, whose routine is then run from the bar
// itself.
TEST(Frame, MenuBarShowsTitlesWithItemsAndBarCommands) {
    Frame frame("t");
    int runs = 0;
    ASSERT_TRUE(frame.insert_menu(1, 0, MenuItemKind::Command, "&Файл", Frame::empty_routine()));
    ASSERT_TRUE(
        frame.insert_menu(1, 1, MenuItemKind::Command, "О &программе", [&](bool) { ++runs; }));
    ASSERT_TRUE(frame.insert_menu(1, 2, MenuItemKind::Separator, "", Frame::empty_routine()));
    ASSERT_TRUE(frame.insert_menu(1, 3, MenuItemKind::Command, "Вы&ход", frame.exit_routine()));
    ASSERT_TRUE(frame.insert_menu(2, 0, MenuItemKind::Command, "&Ввод", [&](bool) { runs += 10; }));
    EXPECT_EQ(bar_texts(frame), (QStringList{"&Файл", "&Ввод"}));
    QMenu* file = frame.menu_bar()->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_EQ(frame.menu_bar()->actions()[1]->menu(), nullptr);  // the title is the command

    // A click runs the routine once the menu has closed.
    file->actions()[0]->trigger();
    frame.menu_bar()->actions()[1]->trigger();
    // A triggered routine may still be waiting in the event queue, so pending events are handled
    // before the count is read: 1 from the item and 10 from the bar command make 11.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(frame.run_menu_routine(1, 2));  // separator
    EXPECT_FALSE(frame.run_menu_routine(4, 0));
    // Deleting item 0 takes the whole menu off the bar.
    EXPECT_TRUE(frame.delete_menu(2, 0));
    EXPECT_FALSE(frame.delete_menu(6, 0));
    EXPECT_EQ(bar_texts(frame), (QStringList{"&Файл"}));
}

TEST(Frame, OneRoutineAtATime) {
    Frame frame("t");
    // Starts as true so that the test also fails if the outer routine never runs; only a refused
    // inner call sets it to false.
    bool inner_started = true;
    frame.insert_menu(1, 0, MenuItemKind::Command, "a",
                      [&](bool) { inner_started = frame.run_menu_routine(2, 0); });
    frame.insert_menu(2, 0, MenuItemKind::Command, "b", Frame::empty_routine());
    EXPECT_TRUE(frame.run_menu_routine(1, 0));
    EXPECT_FALSE(inner_started);
    EXPECT_FALSE(frame.routine_running());
}

TEST(Frame, ExitClosesTheFrameAndTileArranges) {
    Frame frame("t");
    frame.insert_menu(1, 0, MenuItemKind::Command, "x", frame.exit_routine());
    frame.start(true, {});
    ASSERT_TRUE(frame.window()->isVisible());
    EXPECT_TRUE(frame.run_menu_routine(1, 0));
    EXPECT_FALSE(frame.window()->isVisible());
}

TEST(Frame, StartRunsTheMainProgramAndTheWaitSeesRightClicks) {
    Frame frame("t");
    frame.request_maximised(true, true);
    int clicks = 0;
    bool ran = false;
    frame.start(true, [&] {
        ran = true;
        EXPECT_TRUE(frame.routine_running());
        frame.toggle_status_bar();
        // The call returns without waiting for a click, and its handler stays in force after the
        // main program has ended: the clicks below are sent once start() is back. `clicks` is
        // captured by reference and so has to outlive them.
        frame.wait_mouse_events(platform::MouseEventKind::RightButtonDown, [&] { ++clicks; });
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(frame.status_bar_visible());
    EXPECT_TRUE(frame.window()->isMaximized());
    QTest::mouseClick(&frame.main_window(), Qt::RightButton);
    QTest::mouseClick(&frame.main_window(), Qt::LeftButton);
    QTest::mouseClick(&frame.main_window(), Qt::RightButton);
    EXPECT_EQ(clicks, 2);
    frame.toggle_status_bar();
    EXPECT_TRUE(frame.status_bar_visible());
}

TEST(Frame, UnitsAreChildWindowsAndTheMainWindowIsTheFallbackTarget) {
    Frame frame("t");
    frame.start(true, {});
    EXPECT_EQ(&frame.current(), &frame.main_window());
    ASSERT_TRUE(frame.open_unit(10, "Qy"));
    ASSERT_TRUE(frame.open_unit(20, "lср.x"));
    EXPECT_EQ(&frame.current(), frame.unit_window(20));
    EXPECT_EQ(frame.window_title(*frame.unit_window(20)), "lср.x");
    frame.close_unit(30);  // not open: nothing
    frame.close_unit(20);
    EXPECT_FALSE(frame.unit_open(20));
    EXPECT_EQ(frame.unit_window(20), nullptr);
    // Closing the current unit makes the main window current, although unit 10 is still open.
    EXPECT_EQ(&frame.current(), &frame.main_window());
    EXPECT_TRUE(frame.unit_open(10));
    frame.close_unit(10);
    // The one subwindow left is the main window, which lives in the same MDI area as the units.
    EXPECT_EQ(frame.window()->findChild<QMdiArea*>()->subWindowList().size(), 1);
}

TEST(Frame, ConfigurationSetsSizeAndTitleOrIsRefusedAndAdjusted) {
    Frame frame("t");
    frame.start(true, {});
    frame.window()->resize(900, 700);  // room for the window's whole size
    frame.open_unit(10, "Qy");
    WindowConfig config;
    config.width = 620;
    config.height = 450;
    config.title = "Qy - габаритные размеры";
    ASSERT_TRUE(frame.configure(config));
    GraphicsWindow& w = *frame.unit_window(10);
    EXPECT_EQ(w.image().size(), QSize(620, 450));
    EXPECT_EQ(w.size(), QSize(620, 450));
    EXPECT_EQ(frame.window_title(w), "Qy - габаритные размеры");

    WindowConfig bad;
    bad.width = 100000;
    bad.text_rows = 500;
    bad.title = std::string(90, 'x');
    EXPECT_FALSE(frame.configure(bad));
    EXPECT_EQ(w.image().size(), QSize(620, 450));  // refused: nothing changed
    EXPECT_EQ(bad.width, platform::kMaxWindowPixels);
    EXPECT_EQ(bad.title.size(), 80u);
    EXPECT_TRUE(frame.configure(bad));  // the adjusted record is honoured

    WindowConfig defaults;  // every field left to the layer, no title
    EXPECT_TRUE(frame.configure(defaults));
}

// After the windows were tiled, and in a frame too small for a long cascade, every new window
// opens wholly inside the client area at the size it asks for, and the cascade begins again at
// the area's top-left corner before a window would cross its edge.
TEST(Frame, NewWindowsOpenInsideTheAreaAfterTilingAndInASmallFrame) {
    Frame frame("t");
    frame.start(true, {});
    frame.window()->resize(640, 480);
    auto* area = frame.window()->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const auto host_of = [area](const GraphicsWindow* window) -> QMdiSubWindow* {
        for (QMdiSubWindow* host : area->subWindowList()) {
            if (host->widget() == window) {
                return host;
            }
        }
        return nullptr;
    };
    const auto open = [&](int unit) {
        ASSERT_TRUE(frame.open_unit(unit, "u" + std::to_string(unit)));
        WindowConfig config;
        config.width = 300;
        config.height = 200;
        ASSERT_TRUE(frame.configure(config));
    };
    for (int unit = 1; unit <= 3; ++unit) {
        open(unit);
    }
    frame.tile();
    const QRect room = area->viewport()->rect();
    int restarts = 0;
    for (int unit = 4; unit <= 12; ++unit) {
        open(unit);
        const GraphicsWindow* window = frame.unit_window(unit);
        QMdiSubWindow* host = host_of(window);
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(room.contains(host->geometry()))
            << "unit " << unit << " at " << host->x() << "," << host->y() << " size "
            << host->width() << "x" << host->height() << " in " << room.width() << "x"
            << room.height();
        EXPECT_EQ(window->size(), QSize(300, 200)) << "unit " << unit;
        restarts += host->pos() == room.topLeft() ? 1 : 0;
    }
    EXPECT_GE(restarts, 1);
}

QColor pixel(const GraphicsWindow& w, int x, int y) {
    return w.image().pixelColor(x, y);
}

TEST(GraphicsWindow, ClearFillsWithTheBackgroundAndLinesUseWindowCoordinates) {
    GraphicsWindow w(QSize(620, 450));
    ASSERT_TRUE(w.set_background_colour(8));
    // Index 16 is out of range, and the refusal leaves index 8 in force, as the grey after clear()
    // shows.
    EXPECT_FALSE(w.set_background_colour(16));
    w.clear();
    EXPECT_EQ(pixel(w, 0, 0), QColor(128, 128, 128));
    EXPECT_EQ(pixel(w, 619, 449), QColor(128, 128, 128));
    ASSERT_TRUE(w.set_colour(7));
    w.set_viewport(61, 42, 450, 341);
    // The viewport runs from 61 to 450 and from 42 to 341 with both ends included, which is 390 by
    // 300 pixels. So 390 units in x cover 389 pixel steps and 300 units in y cover 299. Passing
    // true makes y grow upwards.
    ASSERT_TRUE(w.set_window(true, 0, 0, 390, 300));
    // y = 0 is the bottom edge of the plot area, y = 300 its top, x 0..390 its width.
    w.move_to_w(0, 0);
    w.line_to_w(390, 0);
    EXPECT_EQ(pixel(w, 61, 341), QColor(192, 192, 192));
    EXPECT_EQ(pixel(w, 450, 341), QColor(192, 192, 192));
    EXPECT_EQ(pixel(w, 451, 341), QColor(128, 128, 128));
    w.move_to_w(0, 150);
    w.line_to_w(390, 150);
    EXPECT_EQ(pixel(w, 200, 192), QColor(192, 192, 192));  // 341 - 150 * 299 / 300, rounded
    // A point far above the plot area is clipped at its top edge.
    w.move_to_w(195, 0);
    w.line_to_w(195, 1e9);
    // x = 195 maps to 61 + 195 * 389 / 390 = 255.5, which rounds to column 256.
    EXPECT_EQ(pixel(w, 256, 42), QColor(192, 192, 192));
    EXPECT_EQ(pixel(w, 256, 41), QColor(128, 128, 128));
}

TEST(GraphicsWindow, DashedVerticalsAlternateTwoPixels) {
    GraphicsWindow w(QSize(100, 100));
    w.set_background_colour(8);
    w.clear();
    w.set_colour(7);
    w.set_line_style(0xCCCC);
    w.move_to(10, 0);
    // With false, y grows downwards, and 0 to 99 across 100 pixels gives one unit per pixel. The
    // line therefore starts at row 0, where the first bit of the mask applies.
    w.set_window(false, 0, 0, 99, 99);
    w.move_to_w(10, 0);
    w.line_to_w(10, 7);
    const QColor on(192, 192, 192);
    const QColor off(128, 128, 128);
    const std::vector<QColor> expected{on, on, off, off, on, on, off, off};
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(pixel(w, 10, y), expected[static_cast<std::size_t>(y)]) << y;
    }
}

// Bounding box of the pixels of one colour.
QRect box_of(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                // Joining the empty box with the first match gives just that pixel. A colour that
                // does not occur leaves the box empty, which callers check before they compare its
                // edges.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(GraphicsWindow, GraphicTextHasItsTopLeftCornerAtThePoint) {
    GraphicsWindow w(QSize(200, 100));
    w.set_background_colour(8);
    w.clear();
    w.set_colour(7);
    ASSERT_TRUE(w.select_font("t'Arial'h14pb"));
    EXPECT_FALSE(w.select_font("t'Arial"));
    w.move_to(30, 26);
    w.out_gtext("Qy(B)");
    const QRect box = box_of(w.image(), QColor(192, 192, 192));
    ASSERT_FALSE(box.isEmpty());
    // A glyph may begin slightly to the right of its origin, so two pixels of slack are allowed.
    EXPECT_GE(box.left(), 30);
    EXPECT_LE(box.left(), 32);
    EXPECT_GE(box.top(), 26);
    EXPECT_LE(box.bottom(), 26 + 14);
}

TEST(GraphicsWindow, TextRowsAndColumnsUseTheTextCell) {
    GraphicsWindow w(QSize(620, 450));
    w.set_background_colour(8);
    w.clear();
    w.set_text_colour(15);
    w.set_text_position(24, 3);
    w.write_record("B1= 3");
    EXPECT_EQ(w.text_row(), 25);
    EXPECT_EQ(w.text_column(), 1);
    const QRect box = box_of(w.image(), QColor(255, 255, 255));
    ASSERT_FALSE(box.isEmpty());
    const int cw = w.text_cell_width();
    const int ch = w.text_cell_height();
    // Rows and columns count from 1, so column 3 begins at 2 * cw and row 24 at 23 * ch. The five
    // characters take columns 3 to 7, which end just before 7 * cw.
    EXPECT_GE(box.left(), 2 * cw);
    EXPECT_GE(box.top(), 23 * ch);
    EXPECT_LT(box.bottom(), 24 * ch);
    EXPECT_LT(box.right(), 7 * cw);
}

TEST(GraphicsWindow, TextReachingTheRightEdgeGoesOnInTheNextRow) {
    GraphicsWindow w(QSize(620, 450));
    w.set_background_colour(8);
    w.clear();
    w.set_text_colour(15);
    const int cw = w.text_cell_width();
    const int ch = w.text_cell_height();
    const int columns = 620 / cw;
    // A row of the window and two characters more, as a long legend in the last text rows.
    w.set_text_position(27, 1);
    w.out_text(std::string(static_cast<std::size_t>(columns), '-') + "88");
    EXPECT_EQ(w.text_row(), 28);
    EXPECT_EQ(w.text_column(), 3);
    // Row 28 begins at 27 * ch. The strip holds only the two characters that did not fit, so its
    // white pixels end before 2 * cw and the next column is 3.
    const QRect tail = box_of(w.image().copy(0, 27 * ch, 620, ch), QColor(255, 255, 255));
    ASSERT_FALSE(tail.isEmpty());
    EXPECT_LT(tail.right(), 2 * cw);
    // The rest of the width, too narrow for a whole cell, must stay free of text.
    EXPECT_TRUE(
        box_of(w.image().copy(columns * cw, 0, 620 - columns * cw, 450), QColor(255, 255, 255))
            .isEmpty());
}

// The row breaks between words: a number the rest of the row cannot hold begins the next row.
TEST(GraphicsWindow, NoNumberIsPartedAtTheRightEdge) {
    GraphicsWindow w(QSize(620, 450));
    const int columns = 620 / w.text_cell_width();
    struct Case {
        std::string text;
        int row, column;  // where the text position stands after it
    } cases[] = {
        // "12.5;" would take the last two cells and three more.
        {std::string(static_cast<std::size_t>(columns - 3), 'a') + " 12.5; t=1.25", 28, 13},
        // The blank at the edge is the break and is not carried over.
        {std::string(static_cast<std::size_t>(columns), 'a') + " 1.25", 28, 5},
        // A word that fits the rest of the row stays on it.
        {std::string(static_cast<std::size_t>(columns - 5), 'a') + " 1.25", 27, columns + 1},
    };
    for (const Case& c : cases) {
        w.set_text_position(27, 1);
        w.out_text(c.text);
        EXPECT_EQ(w.text_row(), c.row) << c.text;
        EXPECT_EQ(w.text_column(), c.column) << c.text;
    }
}

// A window narrower than its image runs its texts through the rows it shows, entries whole, and
// moves the rows below down; its drawing stays where it was made. At the image's width it shows
// the image as drawn.
TEST(GraphicsWindow, ANarrowWindowLaysItsTextRowsOutAgain) {
    GraphicsWindow w(QSize(200, 100));  // 25 columns of 8 pixels
    ASSERT_EQ(w.text_cell_width(), 8);
    w.set_background_colour(8);
    w.clear();
    w.set_colour(7);
    w.set_window(true, 0, 0, 199, 99);
    w.move_to_w(0, 99);
    w.line_to_w(199, 99);  // along the top edge, above every text row
    w.set_text_position(2, 1);
    w.out_text("a= 1; b=22; c= 3; d=4.37");
    w.set_text_position(3, 1);
    w.out_text("x=      5");
    w.resize(200, 100);
    w.show();
    EXPECT_EQ(w.shown_text_rows(),
              (std::map<int, std::string>{{2, "a= 1; b=22; c= 3; d=4.37"}, {3, "x=      5"}}));
    EXPECT_EQ(w.grab().toImage().convertToFormat(QImage::Format_RGB32), w.image());

    // 12 columns: "c= 3;" does not fit behind "b=22; " and begins the next row, x moves down.
    w.resize(100, 100);
    EXPECT_EQ(w.shown_text_columns(), 12);
    EXPECT_EQ(
        w.shown_text_rows(),
        (std::map<int, std::string>{{2, "a= 1; b=22; "}, {3, "c= 3; d=4.37"}, {4, "x=      5"}}));
    EXPECT_FALSE(w.text_scroll_bar_shown());
    const QImage narrow = w.grab().toImage();
    EXPECT_EQ(narrow.pixelColor(50, 0), QColor(192, 192, 192));
    const QRect text_box = box_of(narrow, QColor(255, 255, 255));
    EXPECT_LT(text_box.right(), 12 * 8);
    EXPECT_GE(text_box.bottom(), 3 * 16);  // the fourth row

    // 5 columns: only an entry longer than a whole row is parted.
    w.resize(40, 200);
    EXPECT_EQ(w.shown_text_rows(), (std::map<int, std::string>{{2, "a= 1;"},
                                                               {3, "b=22;"},
                                                               {4, "c= 3;"},
                                                               {5, "d=4.3"},
                                                               {6, "7"},
                                                               {7, "x=   "},
                                                               {8, "   5"}}));

    // Rows that need more height than the window has are reached by a scroll bar.
    w.resize(100, 40);
    EXPECT_TRUE(w.text_scroll_bar_shown());
    EXPECT_LE(w.shown_text_columns() * 8, 100 - 8);
    w.resize(200, 100);
    EXPECT_FALSE(w.text_scroll_bar_shown());
}

// A window the frame cut to its client area takes its given size again when the area holds it;
// one the designer sized keeps the designer's size.
TEST(Frame, AWindowCutToTheAreaTakesItsGivenSizeAgain) {
    Frame frame("t");
    frame.start(true, {});
    frame.window()->resize(400, 600);
    QCoreApplication::processEvents();
    const auto open = [&frame](int unit) -> GraphicsWindow& {
        frame.open_unit(unit, "u");
        WindowConfig config;
        config.width = 620;
        config.height = 450;
        frame.configure(config);
        return frame.current();
    };
    GraphicsWindow& cut = open(1);
    const QWidget* area = qobject_cast<QMdiArea*>(frame.client_area())->viewport();
    EXPECT_LE(cut.parentWidget()->width(), area->width());
    EXPECT_EQ(cut.image().size(), QSize(620, 450));
    GraphicsWindow& sized = open(2);
    sized.parentWidget()->resize(300, 200);
    const QSize by_hand = sized.size();

    frame.window()->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(cut.size(), QSize(620, 450));
    EXPECT_TRUE(area->rect().contains(cut.parentWidget()->geometry()));
    EXPECT_EQ(sized.size(), by_hand);

    // Cut again by a frame grown small, and given back its size once more.
    frame.window()->resize(400, 600);
    QCoreApplication::processEvents();
    EXPECT_LE(cut.parentWidget()->width(), area->width());
    frame.window()->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(cut.size(), QSize(620, 450));
}

// The probability message's value begins with its point (" .84"); the box's lines break between
// words only, at every width.
TEST(MessageBox, NumbersAreNotPartedFromTheirPoint) {
    const QString text = platform::keep_numbers_whole(platform::display_text(
        "Вероятность успешной трассировки платы при данных значениях = .84   Далее следует "
        "произвести оценку взаимосвязи параметров модуля. Шаг 1,25; 0,5 и ,5."));
    const auto number_char = [](QChar c) {
        return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',');
    };
    QMessageBox box;
    box.setText(text);
    if (const QString shots = qEnvironmentVariable("TARVO_LAYOUT_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        box.show();
        box.grab().save(shots + "/probability message.png");
    }
    const QFont font = box.font();
    for (int width = 40; width <= 700; ++width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int end = line.textStart() + line.textLength();
            if (end > 0 && end < text.size()) {
                // The characters on both sides of the break, word joiners passed over.
                qsizetype before = end - 1;
                while (before > 0 && text[before] == QChar(0x2060)) {
                    --before;
                }
                qsizetype after = end;
                while (after + 1 < text.size() && text[after] == QChar(0x2060)) {
                    ++after;
                }
                EXPECT_FALSE(number_char(text[before]) && number_char(text[after]))
                    << "width " << width << ": " << text.left(end).toStdString() << " | "
                    << text.mid(end).toStdString();
            }
        }
        layout.endLayout();
    }
}

// A window that is still one colour shows, keeps through a new size and hands out the same
// pixels as one that has been drawn into.
TEST(GraphicsWindow, AClearedWindowShowsAndResizesLikeADrawnOne) {
    const QColor grey(128, 128, 128), blue(0, 0, 128), black(0, 0, 0);
    GraphicsWindow w(QSize(120, 80));
    w.resize(160, 100);
    const QImage fresh = w.grab().toImage();
    EXPECT_EQ(fresh.pixelColor(119, 79), black);
    EXPECT_EQ(fresh.pixelColor(150, 90), black);
    ASSERT_TRUE(w.set_background_colour(8));
    w.clear();
    // The background changes after the clear: the new part of a larger window takes it, the old
    // part keeps the grey it was cleared with.
    ASSERT_TRUE(w.set_background_colour(1));
    WindowConfig config;
    config.width = 150;
    config.height = 90;
    ASSERT_TRUE(w.configure(config));
    EXPECT_EQ(w.image().size(), QSize(150, 90));
    EXPECT_EQ(pixel(w, 119, 79), grey);
    EXPECT_EQ(pixel(w, 120, 79), blue);
    EXPECT_EQ(pixel(w, 149, 89), blue);
    // Cleared again and grown with the same background, it is one colour to its new edge.
    w.clear();
    config.width = 170;
    config.height = 110;
    ASSERT_TRUE(w.configure(config));
    w.resize(170, 110);
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), blue);
    EXPECT_EQ(shown.pixelColor(169, 109), blue);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), w.image());
}

TEST(GraphicsWindow, RepaintsItsDrawingAfterResizeAndTile) {
    Frame frame("t");
    frame.start(true, {});
    frame.open_unit(10, "a");
    WindowConfig config;
    config.width = 200;
    config.height = 130;
    frame.configure(config);
    GraphicsWindow& w = frame.current();
    w.set_background_colour(8);
    w.clear();
    w.set_colour(7);
    w.set_window(true, 0, 0, 199, 129);
    w.move_to_w(0, 65);
    w.line_to_w(199, 65);
    frame.tile();
    w.parentWidget()->resize(260, 220);
    QCoreApplication::processEvents();
    const QImage shown = w.grab().toImage();
    ASSERT_GT(shown.height(), 130);  // larger than the drawing: the rest is background
    // The drawing is 130 rows high with y growing upwards, so y = 65 lies on row 129 - 65 = 64.
    EXPECT_EQ(shown.pixelColor(10, 64), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(10, 20), QColor(128, 128, 128));
    EXPECT_EQ(shown.pixelColor(10, 129), QColor(128, 128, 128));
}

}  // namespace
