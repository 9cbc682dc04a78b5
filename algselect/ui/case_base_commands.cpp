// Reading a case database into the window, which then browses it, and saving it.

#include <QAction>

#include "algselect/core/case_base_file.h"
#include "algselect/core/text_viewer.h"
#include "algselect/ui/main_window.h"

namespace algselect {

namespace {

std::filesystem::path ChosenPath(const platform::FileDialog& dialog) {
    return std::filesystem::path(dialog.FileName.toStdString());
}

}  // namespace

void TForm1::Teach_OpenBDClick() {
    if (!OpenDialog1.Execute(this)) {
        return;
    }
    CaseBaseRead read = ReadCaseBaseFile(ChosenPath(OpenDialog1));
    switch (read.status) {
        case FileReadStatus::BadHeader:
            ShowError("Неправильный формат файла");
            return;
        case FileReadStatus::ReadError:
            ShowError("Ошибка при чтении файла");
            return;
        case FileReadStatus::Ok:
            break;
    }
    Cases = std::move(read.base);
    Teach_SaveBD->setEnabled(true);
    Teach_calc->setEnabled(true);
    ShowHelp(kCaseBaseHelpFile);
    ShowBrowseMode();
    Edit16->setText("1");
    ShowRecord();
    FocusFirstField();
}

void TForm1::Teach_SaveBDClick() {
    if (!SaveDialog1.Execute(this)) {
        return;
    }
    // A file that cannot be created is reported like any other failed write; the old file stays.
    if (!WriteCaseBaseFile(ChosenPath(SaveDialog1), Cases).ok()) {
        ShowError("Ошибка при записи файла");
    }
}

}  // namespace algselect
