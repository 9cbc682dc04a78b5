// Start-up of the main window, its exit, and the help and about commands.

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "algselect/core/text_viewer.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/text_viewer_form.h"
#include "platform/app/user_locale.h"
#include "platform/forms/handler_guard.h"
#include "platform/forms/message_box.h"

namespace algselect {

namespace {

// The user's decimal separator: the second character of the user's locale's text for 1.1 (Qt's
// own default locale is Russian whatever the user's is).
char LocaleDecimalSeparator() {
    const QString text = platform::UserLocale().toString(1.1);
    if (text.size() >= 2 && text[1].unicode() < 128 && !text[1].isDigit()) {
        return static_cast<char>(text[1].unicode());
    }
    return '.';
}

}  // namespace

std::filesystem::path TForm1::ProgramFile(std::string_view name) const {
    return program_folder_ / std::filesystem::path(std::string(name));
}

void TForm1::FormCreate() {
    DecSep = LocaleDecimalSeparator();
    // Relative names the program writes ("znach3.txt", "log.txt") and the import paths then
    // resolve against the program's folder.
    std::error_code error;
    std::filesystem::current_path(program_folder_, error);
    Tables = ClassTables();

    // Each step runs to its end or shows why it did not, and the start-up goes on: whatever a step
    // throws, the flag comes down and the help follows, so later commands find a defined state.
    StartupFlag = true;
    bool read_through = false;
    platform::RunHandler(this, [this, &read_through] {
        Work_OpenParamClick();
        read_through = true;
    });
    if (StartupFlag && read_through) {
        N2->setEnabled(true);
        Teach_SaveParam->setEnabled(true);
    }
    StartupFlag = false;

    platform::RunHandler(this, [this] { ShowHelp(kStartHelpFile); });
}

void TForm1::File_ExitClick() {
    close();
}

void TForm1::ShowTextFile(std::string_view name, const QString& caption) {
    TForm2 viewer;
    viewer.LoadTextFile(ProgramFile(name));
    if (!caption.isEmpty()) {
        viewer.setWindowTitle(caption);
    }
    viewer.exec();
}

void TForm1::ShowHelp(std::string_view name) {
    if (!HelpSuppressed(program_folder_)) {
        ShowTextFile(name);
    }
}

void TForm1::N5Click() {
    // The manual goes to the desktop's opener for its type, by its full path and never through
    // a shell; a missing manual shows nothing.
    const std::filesystem::path manual = ProgramFile(kManualFile);
    if (!FileOpensForReading(manual)) {
        return;
    }
    const QString path = QDir(QString::fromStdString(manual.string())).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TForm1::N7Click() {
    platform::ShowMessage(this,
                          "     Данная программа реализует выбор рациональных\n"
                          "алгоритмов решения комутационно-монтажных задач на\n"
                          "основе преварительно посчитанных оценок технологических\n"
                          "параметров в САПР ЗАРН ЭВА.\n"
                          "\n"
                          "                                           Версия 1.2\n",
                          "О программе");
}

}  // namespace algselect
