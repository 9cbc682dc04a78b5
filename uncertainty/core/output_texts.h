#pragma once
// Texts of the output step that do not depend on a window: the usage text of the about form, the
// report as the screen view and the printer read it and the width the screen view needs, the
// failure of a report that cannot be read, the print job's name and the printer's line step.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uncertainty {

// The fourteen lines of the about form, each one string with its blanks as they stand.
inline constexpr std::array<const char*, 14> kAboutLines = {
    "     Программа предназначена для поддержки принятия проектных  решений на основе  "
    "прогнозирования  метрических  и  топологических параметров модуля ЭВА в условии "
    "неопределенности входной информации (например технологиче- ских параметров).",
    "     На первом этапе необходимо  задать исходные конструктивно-технологиче- ские параметры  "
    "модуля,  воспользовавшись  пунктом  меню  \"Ввод  данных\". Параметры должны быть  в  "
    "диапазоне  допустимых  значений.  Для  каждого ",
    "указан свой диапазон, например, tx[18;28].  По умолчанию  заданы  минималь-",
    "ные  допустимые  значения.    Принятие   проектного   решения  происходит  в условии   "
    "неопределенности,  поэтому  входные  данные  подразделяются   на   проектные  решения   и  "
    "сочетания  неопределенных   факторов.   Конкретное",
    "содержание и количество наборов задает пользователь.",
    "     После ввода исходных данных необходимо произвести оценку взаимосвязи параметров модуля. "
    "Для этого предназначен пункт меню \"Оценка взаимосвя- зи\". На этом этапе вводятся "
    "дополнительно по  семь значений  для  каждого",
    "параметра, по которым программа строит графики зависимостей косвенных критериев  качества  "
    "проектного  решения  от  выбранного  параметра.   Для построения графиков от других "
    "переменных нужно воспользоваться кнопкой ",
    "\"Назад\". При построении зависимостей изменяются значения только текуще- го параметра. Все "
    "остальные, участвующие в вычислениях, берутся равными первым значениям, которые были занесены "
    "при вводе наборов значений для построения графиков.",
    "     После оценки  взаимосвязи, пользователю  может перейти к следующему пункту - \"Принятие "
    "проектного решения\".  На  первом этапе необходимо подт- вердить  исходные  значения.   Если  "
    "их  необходимо  корректировать, то для ",
    "этого можно воспользоваться клавишами \"Изменить Х\" и \"Изменить Y\". Следующий  шаг  -  "
    "выбор  критерия  или  критериев  для  расчета  платежной матрицы. После выбора критерия, "
    "производиться расчет платежной матрицы",
    "(матриц)  и  выделяется  по  четыре  проектных  решения  на каждую матрицу, соответствующих "
    "критериям Вальда, Лапласа, Сэвиджа и Гурвица. Эксперты   из  введенных  ранее  наборов  "
    "исходных  данных  выбирают те, которые по их ",
    "мнению наиболее приемлемы в данной ситуации. Количество экспертов опре- деляет пользователь. "
    "Так образуется подмножество (четыре плюс количество проектных решений отобранных экспертами) "
    "проектных  решений  из которых",
    "экспертным путем выбирается одно базовое проектное решение.",
    "      Воспользовавшись   пунктом  меню   \"Вывод  результатов\",  пользователь может "
    "посмотреть результаты работы на экране, либо вывести их на печать.",
};

// The lines of a report file, split at CR, LF or CR LF and converted from code page 1251; nullopt
// when the file cannot be read.
std::optional<std::vector<std::string>> ReadReportLines(const std::filesystem::path& path);
// The same for the file's bytes.
std::vector<std::string> ReportLinesOf(std::string_view bytes);

// The report as the screen view shows it: its lines joined by CR LF, with no empty line after
// the last one.
std::string ReportScreenText(const std::vector<std::string>& lines);
// The characters across that the screen view needs: those of the widest line, and at least
// kReportColumns.
int ReportScreenColumns(const std::vector<std::string>& lines);

// The failure of a report that cannot be read, naming the file.
std::string CannotOpenReportText(const std::string& report_file);

// The print job's name in the printer's queue: the report file's name and the program's.
std::string PrintJobName(const std::string& report_file_name);

// The vertical distance between printed lines: a sixtieth of the page height, rounded down.
int PrintLineStep(int page_height);

}  // namespace uncertainty
