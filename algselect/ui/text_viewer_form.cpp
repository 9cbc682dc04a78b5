#include "algselect/ui/text_viewer_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "algselect/core/text_viewer.h"
#include "algselect/ui/credits_picture.h"
#include "platform/forms/button_keys.h"
#include "platform/text/utf8_text.h"
#include "platform/window/caption_room.h"

namespace algselect {

namespace {

// Shared by every viewer of the run, so a phrase begun in one viewer can be finished in the next.
struct CreditsState {
    CreditsTrigger trigger;
    CreditsTyper typer;
};

CreditsState& Credits() {
    static CreditsState state;
    return state;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle("Помощь:");
    platform::EnterPressesFocusedButton(this);
    // The caller may give the viewer another caption before showing it.
    platform::KeepCaptionWhole(*this);
    resize(435, 300);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);

    Panel2 = new platform::Panel("Panel2", this);
    auto* picture_column = new QVBoxLayout(Panel2);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName("Image1");
    // The picture is drawn when the credits end, not for every help and report shown.
    Image1->setFixedSize(kCreditsPictureWidth, kCreditsPictureHeight);
    picture_column->addWidget(Image1);
    picture_column->addStretch(1);
    Panel2->hide();
    row->addWidget(Panel2);

    Memo1 = new platform::Memo("Memo1", this);
    // The substitute fixed-pitch face is wider than the designer's: the memo takes the program's
    // widest line and whole lines of about the design height, and keeps that size when the
    // credits picture comes beside it, the window growing instead.
    Memo1->setFixedSize(Memo1->SizeFor(kViewerColumns, 1).width(),
                        Memo1->WholeLineHeight(300 - 44));
    Memo1->SetText(platform::to_qstring(kViewerWarningText));
    Memo1->on_key_press = [this](QChar& key) { Memo1KeyPress(key); };
    row->addWidget(Memo1, 1);

    Panel1 = new platform::Panel("Panel1", this);
    auto* buttons = new QHBoxLayout(Panel1);
    Button1 = new QPushButton("OK", Panel1);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    column->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Typing reaches the memo from the start, so the phrase can be typed at once.
    Memo1->setFocus();
}

bool TForm2::LoadTextFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = algselect::LoadTextFile(path);
    if (!text) {
        return false;
    }
    Memo1->SetText(platform::to_qstring(ViewerTextToUtf8(*text)));
    return true;
}

void TForm2::Button1Click() {
    close();
}

void TForm2::Memo1KeyPress(QChar& key) {
    if (Credits().trigger.Feed(key.unicode())) {
        StartCreditsText();
    }
    if (key.unicode() == 27) {
        close();
    }
}

void TForm2::StartCreditsText() {
    Credits().trigger.Reset();
    Memo1->SetText("");
    Credits().typer.Reset();
    Timer1->start();
}

void TForm2::Timer1Timer() {
    if (const std::optional<char32_t> c = Credits().typer.Tick()) {
        const char32_t ch = *c;
        Memo1->AppendText(QString::fromUcs4(&ch, 1));
        return;
    }
    Timer1->stop();
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(CreditsPicture());
    }
    Panel2->show();
}

}  // namespace algselect
