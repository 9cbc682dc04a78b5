/*
 * Builds the frame of a choice dialog: the constructor makes the column, a derived dialog fills it
 * and then calls AddOkPanel, which appends the button panel below.
 */
#include "algselect/ui/choice_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/button_keys.h"
#include "platform/window/caption_room.h"

namespace algselect {

ChoiceDialog::ChoiceDialog(const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
    platform::EnterPressesFocusedButton(this);
    platform::KeepCaptionWhole(*this);
    column_ = new QVBoxLayout(this);
}

void ChoiceDialog::AddOkPanel() {
    Panel1 = new platform::Panel("Panel1", this);
    auto* row = new QHBoxLayout(Panel1);
    Button1 = new QPushButton("OK", Panel1);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    row->addStretch(1);
    row->addWidget(Button1);
    row->addStretch(1);
    column_->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void ChoiceDialog::Button1Click() {
    // QDialog treats close() as a rejection, so callers read the controls after exec() and not its
    // result.
    close();
}

}  // namespace algselect
