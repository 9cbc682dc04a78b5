// Opening a parameter file (also once at start-up, without its dialog) and saving the parameters
// in memory.

#include <QAction>
#include <exception>

#include "algselect/core/param_file.h"
#include "algselect/ui/main_window.h"

namespace algselect {

void TForm1::Work_OpenParamClick() {
    // At start-up the preset name is taken without showing the dialog.
    if (!StartupFlag && !OpenDialog2.Execute(this)) {
        return;
    }
    ParamFileLoad load;
    try {
        load = ReadParamFile(OpenDialog2.FileName.toStdString());
    } catch (const std::exception&) {
        // Whatever else goes wrong while the file is read counts as a failed read.
        load.opened = true;
        load.read = ParamFileRead{};
    }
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

void TForm1::Teach_SaveParamClick() {
    // A file of the zeros the tables hold before any learning would read back as parameters and
    // let the decision name class 1 of every group; nothing is offered for saving then.
    if (!Tables.filled) {
        ShowError(
            "Параметры не рассчитаны и не загружены: сохранять нечего.\n"
            "Рассчитайте параметры или откройте файл параметров.");
        return;
    }
    if (!SaveDialog2.Execute(this)) {
        return;
    }
    if (!WriteParamFile(SaveDialog2.FileName.toStdString(), Tables).ok()) {
        ShowError("Ошибка при записи файла");
    }
}

}  // namespace algselect
