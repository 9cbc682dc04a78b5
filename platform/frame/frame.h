#pragma once
// The multi-window frame: a frame window with a menu bar, a status bar and a client area that holds
// the program's main window and the child windows opened as output units. Menu routines run on the
// user-interface thread, one at a time; the drawing calls go to the current window.

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/frame/graphics_window.h"
#include "platform/frame/menu_table.h"
#include "platform/frame/message_box.h"
#include "platform/frame/window_config.h"

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

namespace platform {

enum class MouseEventKind { LeftButtonDown, RightButtonDown };

// The base name of the running executable, without folder and extension.
std::string executable_base_name();

class Frame {
  public:
    explicit Frame(std::string caption = executable_base_name());
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // Before start: show the frame window and the main window maximised.
    void request_maximised(bool frame_window, bool main_window);

    // The menu bar; a change shows at once.
    bool delete_menu(int menu, int item);
    bool insert_menu(int menu, int item, MenuItemKind kind, std::string text, MenuRoutine routine);
    const MenuTable& menus() const { return menus_; }
    // The routines the layer brings: nothing, close the frame (ends the program without a
    // question), arrange the child windows side by side.
    static MenuRoutine empty_routine();
    MenuRoutine exit_routine();
    MenuRoutine tile_routine();

    // Runs the routine of an entry as a click on it does; false (and nothing runs) for a separator,
    // an unknown entry, or while another routine runs.
    bool run_menu_routine(int menu, int item);
    bool routine_running() const { return routine_running_; }

    // Shows the frame and runs the main program once, like a routine; `settings_ok` false (the menu
    // set-up failed) is reported to the designer and start-up goes on.
    void start(bool settings_ok, const std::function<void()>& main_program);

    // Every event of `kind` in the main window goes to `handler`, for the rest of the run. This
    // stands in for a program thread that waits for such events for ever: the waiting costs nothing
    // and the user-interface thread never blocks.
    void wait_mouse_events(MouseEventKind kind, std::function<void()> handler);

    void toggle_status_bar();
    bool status_bar_visible() const;

    // Output units: a child window of the frame with a short title; it becomes the current window.
    // Opening a unit that is open makes it current. Closing a unit that is not open does nothing;
    // when the current window closes, the main window is current again.
    bool open_unit(int unit, std::string_view short_title);
    void close_unit(int unit);
    bool unit_open(int unit) const;
    GraphicsWindow* unit_window(int unit) const;

    GraphicsWindow& main_window() { return *main_; }
    // The target of the configuration and drawing calls.
    GraphicsWindow& current();
    // The title the current window shows.
    std::string window_title(const GraphicsWindow& window) const;

    // Configures the current window (see WindowConfig); on refusal `config` holds what would be
    // honoured.
    bool configure(WindowConfig& config);

    void tile();
    void exit();

    void message_box(std::string_view text, std::string_view caption,
                     MessageIcon icon = MessageIcon::None);

    QMainWindow* window() const { return window_.get(); }
    QMenuBar* menu_bar() const;
    QWidget* client_area() const;

  private:
    // Before the frame is shown, the menu bar is built once from the whole table, not once for
    // every change of the menu set-up.
    void menus_changed();
    void rebuild_menu_bar();
    QMdiSubWindow* host_of(const GraphicsWindow& window) const;
    QSize default_window_size() const;
    void cascade(QMdiSubWindow* host);
    // Moves the window to the cascade's place `slot`, or to the top-left corner when it would
    // leave the client area there, first cutting it to the area's size if it is larger.
    void place_inside(QMdiSubWindow* host, int slot);
    int cascade_slot_of(QMdiSubWindow* host) const;
    QPoint cascade_place(const QMdiSubWindow* host, int slot) const;
    // After the client area changed size: a window keeps to the area, cut where the area is
    // smaller than the size it was given, and takes that size again when the area holds it.
    void refit_windows();

    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    QMdiSubWindow* main_host_ = nullptr;
    GraphicsWindow* main_ = nullptr;
    std::map<int, QPointer<QMdiSubWindow>> units_;
    // The cascade's place of the last new unit window, and of each open one.
    int cascade_slot_ = 0;
    std::map<const QMdiSubWindow*, int> slots_;
    // The size each window was given by its configuration and the size the frame left it at; a
    // window the designer sized or the tile command arranged since keeps the size it has.
    struct GivenSize {
        QPointer<QMdiSubWindow> host;
        QSize given;
        QSize kept;
    };
    std::map<const QMdiSubWindow*, GivenSize> given_sizes_;
    // The hook on the client area's size, ended before the members it refits go.
    QObject* area_watch_ = nullptr;
    QPointer<QMdiSubWindow> newest_unit_;
    QPointer<GraphicsWindow> current_;
    MenuTable menus_;
    bool shown_ = false;
    bool menu_bar_stale_ = false;
    bool frame_maximised_ = false;
    bool main_maximised_ = false;
    bool routine_running_ = false;
    MouseEventKind wait_kind_ = MouseEventKind::RightButtonDown;
    std::function<void()> wait_handler_;
};

}  // namespace platform
