#include "uncertainty/ui/output_forms.h"

#include <QPushButton>
#include <algorithm>

#include "platform/forms/button_keys.h"
#include "platform/window/screen_room.h"
#include "uncertainty/core/output_texts.h"
#include "uncertainty/core/report.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/report_printing.h"

namespace uncertainty {

TScreenF::TScreenF(Program& program, QWidget* owner)
    : platform::Form("ScreenF", "Результаты проектирования", 571, 415, owner), program_(program) {
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = platform::FixedPitchFont("Fixedsys");
    font.setPixelSize(16);
    Memo1->setFont(font);
    // The substitute fixed-pitch face is wider than the designer's, so the box takes the widest
    // report line and as many whole lines as its design height holds; the form grows with it.
    // A line still too wide scrolls rather than breaking the table's columns.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = MakeButton(this, "Button1", "OK", 0, 0);
    PlaceControls(kReportColumns);
    OnClick(Button1, this, [this] { Button1Click(); });
    platform::EscapePresses(Button1);

    RunGuarded(this, [this] { FormCreate(); });
}

void TScreenF::PlaceControls(int columns) {
    // The design's box of 555 x 349 at 8, 8 in a form of 571 x 415: its margins and the room below
    // it for the button stay as they were. The form grows no further than the screen holds it;
    // what the box then cannot show, its scroll bars reach.
    constexpr int kMargin = 8;
    constexpr int kBelowBox = 415 - kMargin - 349;
    const QSize room = platform::ScreenRoom(this);
    const int box_width =
        std::min(std::max(555, Memo1->SizeFor(columns, 1).width()), room.width() - 2 * kMargin);
    const int box_height = std::min(349, room.height() - kMargin - kBelowBox);
    Memo1->setGeometry(kMargin, kMargin, box_width, Memo1->WholeLineHeight(box_height));
    resize(Memo1->width() + 2 * kMargin, Memo1->y() + Memo1->height() + kBelowBox);
    Button1->move((width() - Button1->width()) / 2, Memo1->geometry().bottom() + kMargin);
}

void TScreenF::FormCreate() {
    const std::vector<std::string> lines = ReadReport(program_.report_path);
    Memo1->SetText(Utf8(ReportScreenText(lines)));
    // A report whose table columns grew for long values is wider than the usual widest line.
    const int columns = ReportScreenColumns(lines);
    if (columns > kReportColumns) {
        PlaceControls(columns);
    }
}

void TScreenF::Button1Click() {
    close();
}

TAboutF::TAboutF(Program&, QWidget* owner)
    : platform::Form("AboutF", "О программе", 452, 405, owner) {
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->setFont(platform::FormFont());
    // The visible area ends on a whole line of the form's font.
    Memo1->setGeometry(8, 8, 435, Memo1->WholeLineHeight(339));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, kNavy);
    Memo1->setPalette(palette);
    Button1 = MakeButton(this, "Button1", "OK", 170, 356);
    OnClick(Button1, this, [this] { Button1Click(); });
    platform::EscapePresses(Button1);

    RunGuarded(this, [this] { FormCreate(); });
}

void TAboutF::FormCreate() {
    QStringList lines;
    for (const char* line : kAboutLines) {
        lines << Utf8(line);
    }
    Memo1->SetText(lines.join("\r\n"));
}

void TAboutF::Button1Click() {
    close();
}

}  // namespace uncertainty
