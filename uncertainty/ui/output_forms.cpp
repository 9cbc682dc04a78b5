#include "uncertainty/ui/output_forms.h"

#include <QPushButton>

#include "uncertainty/core/output_texts.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/report_printing.h"

namespace uncertainty {

TScreenF::TScreenF(Program& program, QWidget* owner)
    : platform::Form("ScreenF", "Результаты проектирования", 571, 415, owner), program_(program) {
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->setGeometry(8, 8, 555, 349);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = platform::FixedPitchFont("Fixedsys");
    font.setPixelSize(16);
    Memo1->setFont(font);
    Button1 = MakeButton(this, "Button1", "OK", 230, 364);
    OnClick(Button1, this, [this] { Button1Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TScreenF::FormCreate() {
    Memo1->SetText(Utf8(ReportText(program_.report_path)));
}

void TScreenF::Button1Click() {
    close();
}

TAboutF::TAboutF(Program&, QWidget* owner)
    : platform::Form("AboutF", "О программе", 452, 405, owner) {
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->setGeometry(8, 8, 435, 339);
    Memo1->setFont(platform::FormFont());
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, kNavy);
    Memo1->setPalette(palette);
    Button1 = MakeButton(this, "Button1", "OK", 170, 356);
    OnClick(Button1, this, [this] { Button1Click(); });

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
