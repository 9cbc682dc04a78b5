#include "platform/frame/frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "platform/text/utf8_text.h"
#include "platform/window/caption_room.h"
#include "platform/window/event_hook.h"
namespace platform {

namespace {

// The main window lives as long as the frame: its close box does nothing.
class MainHost : public QMdiSubWindow {
  public:
    using QMdiSubWindow::QMdiSubWindow;

  protected:
    // An ignored close event leaves the sub-window in place, so main_ and main_host_ can be plain
    // pointers that are used without a null check.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

std::string executable_base_name() {
    // completeBaseName cuts off just the last suffix: "tool.v2.exe" gives "tool.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

Frame::Frame(std::string caption) : window_(std::make_unique<QMainWindow>()) {
    window_->setObjectName(QStringLiteral("frame"));
    window_->setWindowTitle(to_qstring(caption));
    KeepCaptionWhole(*window_);
    area_ = new QMdiArea(window_.get());
    area_->setObjectName(QStringLiteral("client area"));
    window_->setCentralWidget(area_);
    // The layer shows the status bar at start; a program may hide it.
    window_->statusBar()->show();

    main_ = new GraphicsWindow(default_window_size());
    main_->setObjectName(QStringLiteral("main window"));
    main_host_ = new MainHost();
    main_host_->setWidget(main_);
    main_host_->setWindowTitle(to_qstring(caption));
    area_->addSubWindow(main_host_);
    main_->on_mouse_press([this](Qt::MouseButton button) {
        const bool wanted =
            (button == Qt::RightButton && wait_kind_ == MouseEventKind::RightButtonDown) ||
            (button == Qt::LeftButton && wait_kind_ == MouseEventKind::LeftButtonDown);
        if (wanted && wait_handler_) {
            wait_handler_();
        }
    });
    current_ = main_;
    area_watch_ = OnEvent(*area_->viewport(), QEvent::Resize, [this](QEvent&) {
        refit_windows();
        return false;
    });
}

Frame::~Frame() {
    delete area_watch_;
}

QSize Frame::default_window_size() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(800, 600);
}

void Frame::request_maximised(bool frame_window, bool main_window) {
    // The wishes are just stored; start reads them once, so a call after start changes nothing on
    // screen.
    frame_maximised_ = frame_window;
    main_maximised_ = main_window;
}

bool Frame::delete_menu(int menu, int item) {
    const bool done = menus_.remove(menu, item);
    if (done) {
        menus_changed();
    }
    return done;
}

bool Frame::insert_menu(int menu, int item, MenuItemKind kind, std::string text,
                        MenuRoutine routine) {
    const bool done = menus_.insert(menu, item, kind, std::move(text), std::move(routine));
    if (done) {
        menus_changed();
    }
    return done;
}

MenuRoutine Frame::empty_routine() {
    // This is a callable that does nothing, not an empty std::function: run_menu_routine refuses
    // an empty function and returns false, while this one counts as run.
    return [](bool) {};
}

MenuRoutine Frame::exit_routine() {
    // The returned routine captures this frame by pointer and must not be called after the frame
    // is gone.
    return [this](bool) { exit(); };
}

MenuRoutine Frame::tile_routine() {
    return [this](bool) { tile(); };
}

QMenuBar* Frame::menu_bar() const {
    // The bar a caller looks at shows the table as it stands; building it is no change of state.
    if (menu_bar_stale_) {
        const_cast<Frame*>(this)->rebuild_menu_bar();
    }
    return window_->menuBar();
}

QWidget* Frame::client_area() const {
    return area_;
}

void Frame::menus_changed() {
    if (shown_) {
        rebuild_menu_bar();
    } else {
        menu_bar_stale_ = true;
    }
}

void Frame::rebuild_menu_bar() {
    menu_bar_stale_ = false;
    QMenuBar* bar = window_->menuBar();
    bar->clear();
    const auto& menus = menus_.menus();
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const int menu = static_cast<int>(m) + 1;
        const QString name = QStringLiteral("menu%1.").arg(menu);
        // A click is handled after the menu has closed, outside the menu's own event handling.
        auto bind = [this, menu](QAction* action, int item) {
            QObject::connect(action, &QAction::triggered, window_.get(), [this, menu, item] {
                QTimer::singleShot(0, window_.get(),
                                   [this, menu, item] { run_menu_routine(menu, item); });
            });
        };
        if (menus[m].items.empty()) {
            QAction* action = bar->addAction(to_qstring(menus[m].title.text));
            action->setObjectName(name + QLatin1Char('0'));
            bind(action, 0);
            continue;
        }
        QMenu* popup = bar->addMenu(to_qstring(menus[m].title.text));
        popup->menuAction()->setObjectName(name + QLatin1Char('0'));
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            const MenuEntry& entry = menus[m].items[i];
            QAction* action = entry.kind == MenuItemKind::Separator
                                  ? popup->addSeparator()
                                  : popup->addAction(to_qstring(entry.text));
            action->setObjectName(name + QString::number(i + 1));
            if (entry.kind == MenuItemKind::Command) {
                bind(action, static_cast<int>(i) + 1);
            }
        }
    }
}

bool Frame::run_menu_routine(int menu, int item) {
    const MenuEntry* entry = menus_.find(menu, item);
    if (entry == nullptr || entry->kind == MenuItemKind::Separator || !entry->routine ||
        routine_running_) {
        return false;
    }
    // A copy: the routine may change the menu table it came from.
    const MenuRoutine routine = entry->routine;
    // If a routine runs an event loop of its own, another click's timer may fire inside it; with
    // the flag set that click is refused and lost, not queued.
    routine_running_ = true;
    // Catching here keeps exceptions out of Qt's event handling and lets control reach the reset
    // of the flag; the call still returns true, as the routine was run.
    try {
        routine(false);
    } catch (const std::exception& e) {
        report_failure(window_.get(), e.what());
    } catch (...) {
        report_failure(window_.get(), "unknown failure");
    }
    routine_running_ = false;
    return true;
}

void Frame::start(bool settings_ok, const std::function<void()>& main_program) {
    shown_ = true;
    if (menu_bar_stale_) {
        rebuild_menu_bar();
    }
    // The main window takes its state before the frame shows, so the frame is laid out once.
    if (main_maximised_) {
        main_host_->showMaximized();
    } else {
        main_host_->show();
    }
    if (frame_maximised_) {
        window_->showMaximized();
    } else {
        window_->show();
    }
    if (!settings_ok) {
        platform::message_box(window_.get(), "Не удалось построить меню программы.",
                              window_->windowTitle().toStdString(), MessageIcon::Error);
    }
    if (main_program) {
        routine_running_ = true;
        try {
            main_program();
        } catch (const std::exception& e) {
            report_failure(window_.get(), e.what());
        }
        routine_running_ = false;
    }
}

void Frame::wait_mouse_events(MouseEventKind kind, std::function<void()> handler) {
    // There is one slot: a second call replaces both the kind and the handler of the first.
    wait_kind_ = kind;
    wait_handler_ = std::move(handler);
}

void Frame::toggle_status_bar() {
    QStatusBar* bar = window_->statusBar();
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // while the frame is not yet shown.
    bar->setVisible(bar->isHidden());
}

bool Frame::status_bar_visible() const {
    return !window_->statusBar()->isHidden();
}

bool Frame::open_unit(int unit, std::string_view short_title) {
    if (unit <= 0) {
        return false;
    }
    if (const auto it = units_.find(unit); it != units_.end() && it->second) {
        current_ = static_cast<GraphicsWindow*>(it->second->widget());
        return true;
    }
    auto* window = new GraphicsWindow(default_window_size());
    window->setObjectName(QStringLiteral("unit %1").arg(unit));
    auto* host = new QMdiSubWindow();
    host->setAttribute(Qt::WA_DeleteOnClose);
    host->setWidget(window);
    host->setWindowTitle(to_qstring(short_title));
    area_->addSubWindow(host);
    units_[unit] = host;
    host->show();
    newest_unit_ = host;
    cascade(host);
    current_ = window;
    return true;
}

// Each new child window stands one title bar lower and to the right of the one opened before it,
// so that every title bar shows, counted from the client area's top-left corner whatever the
// windows were moved or tiled to since; the cascade starts there again with the first window
// after all were closed, and with a window that would cross the area's right or bottom edge.
void Frame::cascade(QMdiSubWindow* host) {
    const bool others_open = std::any_of(units_.begin(), units_.end(), [host](const auto& unit) {
        return unit.second && unit.second != host;
    });
    const int slot = others_open ? cascade_slot_ + 1 : 1;
    // The size comes with the configuration that follows; until then the window shows what fits
    // of it from its place.
    const QPoint place = cascade_place(host, slot);
    const QRect room = area_->viewport()->rect();
    if (room.contains(QRect(place, QSize(1, 1)))) {
        host->resize(std::min(host->width(), room.right() + 1 - place.x()),
                     std::min(host->height(), room.bottom() + 1 - place.y()));
        host->move(place);
        slots_[host] = slot;
        cascade_slot_ = slot;
    } else {
        place_inside(host, 0);
    }
}

QPoint Frame::cascade_place(const QMdiSubWindow* host, int slot) const {
    const int step = host->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, host) +
                     host->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, host);
    return area_->viewport()->rect().topLeft() + QPoint(slot * step, slot * step);
}

void Frame::place_inside(QMdiSubWindow* host, int slot) {
    const QRect room = area_->viewport()->rect();
    // A window larger than the area keeps what fits of it.
    if (host->width() > room.width() || host->height() > room.height()) {
        host->resize(std::min(host->width(), room.width()),
                     std::min(host->height(), room.height()));
    }
    if (!room.contains(QRect(cascade_place(host, slot), host->size()))) {
        slot = 0;
    }
    host->move(cascade_place(host, slot));
    if (host != main_host_) {
        slots_[host] = slot;
        if (host == newest_unit_) {
            cascade_slot_ = slot;
        }
    }
}

void Frame::refit_windows() {
    const QRect room = area_->viewport()->rect();
    for (auto it = given_sizes_.begin(); it != given_sizes_.end();) {
        QMdiSubWindow* host = it->second.host;
        if (host == nullptr || host->size() != it->second.kept || host->isMaximized() ||
            host->isMinimized()) {
            it = given_sizes_.erase(it);
            continue;
        }
        const QSize size = it->second.given.boundedTo(room.size());
        if (size != host->size()) {
            host->resize(size);
            // Where the new size crosses the area's edge the window moves back inside.
            host->move(
                std::max(room.left(), std::min(host->x(), room.right() + 1 - size.width())),
                std::max(room.top(), std::min(host->y(), room.bottom() + 1 - size.height())));
            it->second.kept = host->size();
        }
        ++it;
    }
}

int Frame::cascade_slot_of(QMdiSubWindow* host) const {
    const auto it = slots_.find(host);
    return it != slots_.end() ? it->second : 0;
}

void Frame::close_unit(int unit) {
    const auto it = units_.find(unit);
    if (it == units_.end()) {
        return;
    }
    QPointer<QMdiSubWindow> host = it->second;
    units_.erase(it);
    slots_.erase(host.data());
    given_sizes_.erase(host.data());
    if (host) {
        area_->removeSubWindow(host);
        delete host.data();
    }
}

bool Frame::unit_open(int unit) const {
    const auto it = units_.find(unit);
    // An entry stays in the map after the user closes its window, so finding the key is not
    // enough.
    return it != units_.end() && it->second;
}

GraphicsWindow* Frame::unit_window(int unit) const {
    const auto it = units_.find(unit);
    if (it == units_.end() || !it->second) {
        return nullptr;
    }
    return static_cast<GraphicsWindow*>(it->second->widget());
}

GraphicsWindow& Frame::current() {
    // A unit window the designer closed, or one the program closed, hands over to the main window.
    if (!current_ || !current_->isVisibleTo(area_)) {
        current_ = main_;
    }
    return *current_;
}

QMdiSubWindow* Frame::host_of(const GraphicsWindow& window) const {
    if (&window == main_) {
        return main_host_;
    }
    // A hosted graphics window has its sub-window as parent; for another parent or none the cast
    // gives null, and callers handle that.
    return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

std::string Frame::window_title(const GraphicsWindow& window) const {
    const QMdiSubWindow* host = host_of(window);
    return host != nullptr ? host->windowTitle().toStdString() : std::string();
}

bool Frame::configure(WindowConfig& config) {
    GraphicsWindow& window = current();
    if (!window.configure(config)) {
        return false;
    }
    QMdiSubWindow* host = host_of(window);
    if (host == nullptr) {
        return true;
    }
    if (!config.title.empty()) {
        host->setWindowTitle(to_qstring(config.title));
    }
    if (config.width != -1 || config.height != -1) {
        host->showNormal();
        host->adjustSize();
        // The size the program asks for, where the area holds it: a unit window at its place in
        // the cascade, the main window where it stands unless that leaves the area.
        const QSize given = host->size();
        if (host == main_host_) {
            if (!area_->viewport()->rect().contains(host->geometry())) {
                place_inside(host, 0);
            }
        } else {
            place_inside(host, cascade_slot_of(host));
        }
        given_sizes_[host] = GivenSize{host, given, host->size()};
    }
    return true;
}

void Frame::tile() {
    area_->tileSubWindows();
}

void Frame::exit() {
    window_->close();
}

void Frame::message_box(std::string_view text, std::string_view caption, MessageIcon icon) {
    platform::message_box(window_.get(), text, caption, icon);
}

}  // namespace platform
