/*
 * Turns a failed save's WriteOutcome into the Russian message a designer reads. save_failure_text
 * builds the whole message and takes its middle and last parts from save_failure_reason, which
 * searches a constant table by failure code, and save_failure_old_file, which switches on the old
 * file's fate. Nothing here keeps state or touches the disk, so the texts rest on the outcome
 * alone.
 */
#include "common/save_failure_text.h"

#include <array>

namespace common {
namespace {

struct ReasonWords {
    WriteFailure failure;
    const char* words;
    // The same reason naming the folder, "%" standing for its name; null when the reason is
    // about the file itself.
    const char* naming_folder;
};

// Each text is set between "Причина: " and a full stop, so it starts in lower case and ends
// without one. A failure with no row here, such as Other, gets the fallback text with the system's
// error number.
constexpr std::array kReasons = {
    ReasonWords{WriteFailure::LinkUnusable,
                "символическая ссылка с этим именем не ведёт к файлу (ссылки замкнуты в круг или "
                "не читаются)",
                nullptr},
    ReasonWords{WriteFailure::NameTooLong, "имя файла или путь к нему слишком длинные", nullptr},
    ReasonWords{WriteFailure::NotRegularFile,
                "под этим именем на диске не обычный файл, а папка или устройство", nullptr},
    ReasonWords{WriteFailure::FileReadOnly, "файл защищён от записи (только для чтения)", nullptr},
    ReasonWords{WriteFailure::NoRightToFile, "нет права на запись в этот файл", nullptr},
    ReasonWords{WriteFailure::OnlyOwnerMayReplace,
                "в папке этого файла заменить его может только владелец файла",
                "в папке «%» заменить этот файл может только его владелец"},
    ReasonWords{WriteFailure::NoRightInFolder, "нет права на запись в папку этого файла",
                "нет права на запись в папку «%»"},
    ReasonWords{WriteFailure::FolderMissing,
                "папки, в которой должен лежать файл, нет (она удалена или переименована)",
                "папки «%» нет (она удалена или переименована)"},
    ReasonWords{WriteFailure::ReadOnlyDisk, "диск, на котором лежит файл, открыт только для чтения",
                nullptr},
    ReasonWords{WriteFailure::DiskFull, "на диске нет свободного места", nullptr},
    ReasonWords{WriteFailure::QuotaExceeded,
                "исчерпана дисковая квота: место, отведённое пользователю на диске, занято",
                nullptr},
    ReasonWords{WriteFailure::FileTooLarge, "файл больше, чем система позволяет записать", nullptr},
    ReasonWords{WriteFailure::AttributesNotCarried,
                "не удалось перенести на новый файл список прав доступа и расширенные атрибуты "
                "прежнего файла, а без них файл стал бы доступен тем, кому прежний был закрыт",
                nullptr},
    ReasonWords{WriteFailure::DeviceError, "сбой диска при записи (ошибка ввода-вывода)", nullptr},
};

// One pass over the pattern, and the inserted name is not scanned again, so a folder called "50%"
// comes out whole.
std::string naming(std::string_view pattern, const std::string& name) {
    std::string text;
    for (char c : pattern) {
        if (c == '%') {
            text += name;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

// Meant for a failed outcome: None has no row either and would read as an unexpected error with
// its code.
std::string save_failure_reason(const WriteOutcome& outcome) {
    for (const ReasonWords& reason : kReasons) {
        if (reason.failure != outcome.failure) {
            continue;
        }
        if (reason.naming_folder != nullptr) {
            // The folder can be empty, as when the current folder was removed; the general words
            // then stand in, so the message never shows empty quotes.
            const std::string folder = outcome.folder.string();
            if (!folder.empty()) {
                return naming(reason.naming_folder, folder);
            }
        }
        return reason.words;
    }
    return "непредвиденная ошибка системы (код " + std::to_string(outcome.error) + ")";
}

std::string save_failure_old_file(const WriteOutcome& outcome) {
    switch (outcome.old_file) {
        case OldFile::Unchanged:
            return "Прежний файл оставлен без изменений.";
        case OldFile::MaybeReplaced:
            return "Новое содержимое, возможно, уже записано в файл, но система не подтвердила, "
                   "что оно сохранено на диске.";
        // Listed without a default label, so a compiler that checks enum switches can point out a
        // new OldFile value. The empty text returned below makes save_failure_text leave out the
        // last line.
        case OldFile::None:
            break;
    }
    return {};
}

std::string save_failure_text(const WriteOutcome& outcome, std::string_view line_break) {
    // Through a link, the file named is the one that was to be written.
    const bool linked = !outcome.target.empty() && outcome.target != outcome.file;
    std::string text =
        "Не удалось записать файл «" + (linked ? outcome.target : outcome.file).string() + "»";
    if (linked) {
        text += " (на него указывает ссылка «" + outcome.file.string() + "»)";
    }
    text += ".";
    text += line_break;
    text += "Причина: " + save_failure_reason(outcome) + ".";
    const std::string old_file = save_failure_old_file(outcome);
    // The break is added only together with a sentence, so a message without one has two lines and
    // no trailing break.
    if (!old_file.empty()) {
        text += line_break;
        text += old_file;
    }
    return text;
}

}  // namespace common
