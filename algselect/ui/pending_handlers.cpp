// Commands of the main window whose work is not written yet: each does nothing for now. The
// parameter file reader is here already because the start-up runs it.

#include <QAction>

#include "algselect/core/param_file.h"
#include "algselect/ui/main_window.h"

namespace algselect {

void TForm1::Teach_OpenBDClick() {}
void TForm1::Teach_SaveBDClick() {}
void TForm1::Teach_calcClick() {}
void TForm1::Teach_SaveParamClick() {}
void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}
void TForm1::ShowRecord() {}

void TForm1::Work_OpenParamClick() {
    // At start-up the preset name is taken without showing the dialog.
    if (!StartupFlag && !OpenDialog2.Execute(this)) {
        return;
    }
    const ParamFileLoad load = ReadParamFile(OpenDialog2.FileName.toStdString());
    if (!load.opened) {
        return;
    }
    switch (load.read.status) {
        case FileReadStatus::BadHeader:
            ShowError("Неправильный формат файла");
            StartupFlag = false;
            return;
        case FileReadStatus::ReadError:
            ShowError("Ошибка при чтении файла");
            StartupFlag = false;
            return;
        case FileReadStatus::Ok:
            break;
    }
    Teach_SaveParam->setEnabled(true);
    Tables = load.read.tables;
}

}  // namespace algselect
