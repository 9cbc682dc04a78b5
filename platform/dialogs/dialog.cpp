/*
 * Builds a modal QDialog from a table of controls and drives it by control id. build() creates the
 * widgets and fills the maps that the setters and getters look ids up in. The designer's clicks
 * and edits go through push() or notify() to the callback attached to the id. run() places the
 * dialog and blocks until close() ends it, called by a callback or by a push button that has none.
 * The Qt widgets belong to widget_, so the maps hold plain pointers that are good only while it
 * lives.
 */
#include "platform/dialogs/dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <exception>

#include "platform/app/radio_keys.h"
#include "platform/app/refused_control.h"
#include "platform/frame/message_box.h"
#include "platform/frame/typeface.h"
#include "platform/text/utf8_text.h"
#include "platform/window/caption_room.h"

namespace platform {

namespace {

// An edit field that selects its text whenever the keyboard or its window's activation brings
// the focus to it, so that typing replaces what it shows; a click places the cursor.
class DialogEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // A closing popup, such as the field's context menu, gives the focus back with
        // PopupFocusReason; selecting everything then would destroy the selection the menu was
        // opened on.
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
            selectAll();
        }
    }
};

// The dialogs have no cancel control, so neither Escape nor the close box ends them.
class ResourceDialog : public QDialog {
  public:
    using QDialog::QDialog;
    // QDialog sends both Escape and the close box through reject(). done(), which close() calls,
    // does not pass through it and so still ends the dialog.
    void reject() override {}
};

Qt::Alignment alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Breaks a button text into lines of at most `width` pixels at blanks, keeping its own breaks.
QString wrap(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word goes to a new line only if the current one has text, so a word wider than
            // `width` stays whole on its own line. At width 50, with "Save all" 40 wide and "Save
            // all files" 62, the lines are "Save all" and "files".
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The owner is read once, so a later set_owner on the module does not reach this dialog. An
// unknown number leaves widget_ null and the maps empty: run() gives -1 and the setters false.
Dialog::Dialog(const DialogModule& module, int number) : number_(number), owner_(module.owner()) {
    if (const DialogResource* resource = module.find(number)) {
        build(*resource);
    }
}

// Defined here because the header only declares QDialog, and unique_ptr needs the complete type to
// delete it.
Dialog::~Dialog() = default;

void Dialog::build(const DialogResource& resource) {
    QWidget* parent = owner_ != nullptr ? owner_->window() : nullptr;
    widget_ = std::make_unique<ResourceDialog>(parent);
    QDialog* dialog = widget_.get();
    dialog->setObjectName(QStringLiteral("dialog%1").arg(resource.number));
    dialog->setWindowTitle(to_qstring(resource.caption));
    dialog->setModal(true);
    // The font comes first, as the dialog units that size the dialog and place its controls are
    // measured from it.
    const QFont font = dialog_font(resource.font_face, resource.font_points);
    dialog->setFont(font);
    const QFontMetrics metrics(font);
    const DialogBaseUnits units = base_units(font);
    dialog->setFixedSize(
        to_pixels(DialogRect{0, 0, resource.width, resource.height}, units).size());
    // Wider than its resource where its caption needs it, so that it is placed at that width.
    WidenForCaption(*dialog);
    centred_ = resource.placement == DialogPlacement::Centred;

    std::vector<QWidget*> frames;
    for (const ControlSpec& entry : resource.controls) {
        const QRect rect = to_pixels(entry.rect, units);
        const QString text = display_text(entry.text);
        QWidget* widget = nullptr;
        switch (entry.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = new QPushButton(text, dialog);
                button->setDefault(entry.kind == ControlKind::DefaultPushButton);
                // The handler keeps a copy of the number, not a reference into the resource, which
                // the dialog does not own.
                const int id = entry.id;
                QObject::connect(button, &QPushButton::clicked, dialog, [this, id] { push(id); });
                widget = button;
                break;
            }
            case ControlKind::Text: {
                auto* label = new QLabel(text, dialog);
                // Otherwise QLabel would render a text that looks like markup as rich text.
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setAlignment(alignment(entry.align));
                widget = label;
                break;
            }
            case ControlKind::Edit: {
                auto* edit = new DialogEdit(text, dialog);
                const int id = entry.id;
                // textEdited comes from the designer only, never from setText.
                QObject::connect(edit, &QLineEdit::textEdited, dialog,
                                 [this, id] { notify(id, CallbackKind::Changed); });
                widget = edit;
                break;
            }
            case ControlKind::CheckBox:
            case ControlKind::RadioButton: {
                QAbstractButton* button = nullptr;
                if (entry.kind == ControlKind::CheckBox) {
                    button = new QCheckBox(dialog);
                } else {
                    auto* radio = new QRadioButton(dialog);
                    // A reference into the map: the first radio button of a group number finds a
                    // null entry, and the group made for it is stored through the reference.
                    QButtonGroup*& group = groups_[entry.group];
                    if (group == nullptr) {
                        group = new QButtonGroup(dialog);
                        group->setExclusive(true);
                    }
                    group->addButton(radio);
                    button = radio;
                }
                if (entry.text_left) {
                    button->setLayoutDirection(Qt::RightToLeft);
                }
                // Kept on the widget for set_text, which has no ControlSpec and must wrap a new
                // text the same way.
                button->setProperty("multiline", entry.multiline);
                // The width comes from rect because the button gets its geometry only after the
                // switch. A rect 120 pixels wide wraps at 100.
                button->setText(entry.multiline ? wrap(text, metrics, rect.width() - 20) : text);
                const int id = entry.id;
                // clicked comes from the designer only, never from setChecked.
                QObject::connect(button, &QAbstractButton::clicked, dialog,
                                 [this, id] { notify(id, CallbackKind::Clicked); });
                widget = button;
                break;
            }
            case ControlKind::Frame: {
                auto* frame = new QGroupBox(text, dialog);
                frame->setAlignment(Qt::AlignLeft);
                frames.push_back(frame);
                widget = frame;
                break;
            }
        }
        // Every ControlKind sets `widget` above; a new kind needs its own case, or this is a null
        // pointer.
        widget->setGeometry(rect);
        // A control without an id is shown but cannot be looked up. If two controls share an id,
        // the maps keep the later one.
        if (entry.id != kNoId) {
            widget->setObjectName(QString::number(entry.id));
            controls_[entry.id] = widget;
            texts_[entry.id] = entry.text;
        }
    }
    // Frames lie behind the controls they surround.
    for (QWidget* frame : frames) {
        // Each call goes beneath the one before, so the frame listed last ends at the very bottom.
        frame->lower();
    }
    // Only now are the groups complete, and UseRadioKeys serves just the buttons it finds at the
    // call.
    for (const auto& [number, group] : groups_) {
        UseRadioKeys(group);
    }
}

QWidget* Dialog::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

bool Dialog::set_text(int id, std::string_view utf8) {
    QWidget* widget = control(id);
    if (widget == nullptr) {
        return false;
    }
    const QString text = display_text(utf8);
    // The caller's own text is kept, since the widget may show it converted and wrapped; text()
    // returns this one for everything but edits.
    texts_[id] = std::string(utf8);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const bool multiline = button->property("multiline").toBool();
        button->setText(multiline ? wrap(text, button->fontMetrics(), button->width() - 20) : text);
    }
    return true;
}

std::string Dialog::text(int id) const {
    QWidget* widget = control(id);
    if (widget == nullptr) {
        return {};
    }
    // What the designer types never reaches texts_, so an edit is read from its widget.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

std::string Dialog::text(int id, std::size_t length) const {
    const QString full = QString::fromStdString(text(id));
    // Characters, not bytes: the fixed-length variables hold one byte per character.
    const QList<uint> chars = full.toUcs4();
    // For length 5, "Abcdefg" gives "Abcde" and "Ab" gets three blanks; an id the dialog lacks
    // gives five blanks.
    QList<uint> fixed = chars.mid(0, static_cast<qsizetype>(length));
    while (static_cast<std::size_t>(fixed.size()) < length) {
        fixed.append(U' ');
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(fixed.constData()), fixed.size())
        .toStdString();
}

bool Dialog::set_checked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    // A push button is a QAbstractButton too, but it has no check state to set.
    if (button == nullptr || !button->isCheckable()) {
        return false;
    }
    QButtonGroup* group = button->group();
    // An exclusive group refuses to clear its checked button; the program may.
    if (group != nullptr && !checked) {
        // Exclusivity is off for this one change only. Checking a radio button takes the other
        // branch, where the group itself clears the previous one.
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
    } else {
        button->setChecked(checked);
    }
    return true;
}

bool Dialog::checked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button != nullptr && button->isChecked();
}

bool Dialog::set_enabled(int id, bool enabled) {
    QWidget* widget = control(id);
    if (widget == nullptr) {
        return false;
    }
    widget->setEnabled(enabled);
    return true;
}

bool Dialog::set_callback(int id, DialogCallback callback) {
    if (control(id) == nullptr) {
        return false;
    }
    // An empty function is stored as well and counts as attached: push() then does not close the
    // dialog, and notify() calls nothing.
    callbacks_[id] = std::move(callback);
    return true;
}

void Dialog::notify(int id, CallbackKind kind) {
    const auto it = callbacks_.find(id);
    if (it == callbacks_.end() || !it->second) {
        return;
    }
    // A copy: the callback may attach another one to its own control.
    const DialogCallback callback = it->second;
    // Exceptions stop here because they must not travel through Qt's event delivery. After the
    // report the dialog is still open, unless the callback had closed it.
    try {
        callback(*this, id, kind);
    } catch (const std::exception& e) {
        report_failure(widget_.get(), e.what());
    } catch (...) {
        report_failure(widget_.get(), "unknown failure");
    }
}

void Dialog::push(int id) {
    if (callbacks_.count(id) != 0) {
        notify(id, CallbackKind::Clicked);
        return;
    }
    // The id becomes the result of run(): a button with id 2 and no callback makes it return 2.
    close(id);
}

int Dialog::run() {
    if (!widget_) {
        return -1;
    }
    QDialog* dialog = widget_.get();
    if (owner_ != nullptr) {
        // A top-level window is moved in screen coordinates, hence mapToGlobal. With the owner at
        // (100, 100), 800 by 600, and a frame of 300 by 200, the centred dialog goes to (350,
        // 300). Without an owner the placement is left to Qt.
        const QRect owner_rect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
        if (centred_) {
            QRect frame = dialog->frameGeometry();
            frame.moveCenter(owner_rect.center());
            dialog->move(frame.topLeft());
        } else {
            dialog->move(owner_rect.topLeft());
        }
    }
    // Must precede exec(), which blocks until the dialog ends. While no control has the id in
    // focus_id_, the lookup gives null and Qt's own choice of focus stands.
    FocusRefusedControl(control(focus_id_));
    return dialog->exec();
}

bool Dialog::focus_control(int id) {
    if (control(id) == nullptr) {
        return false;
    }
    // Only remembered here: a call during a run moves no focus until the next one.
    focus_id_ = id;
    return true;
}

void Dialog::close(int result) {
    if (widget_) {
        // This hides the dialog without deleting it, so its texts and states can still be read
        // after run() returns.
        widget_->done(result);
    }
}

}  // namespace platform
