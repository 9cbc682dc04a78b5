/*
 * Describes five dialogs as lists of controls and adds them to the dialog module. The three
 * viewers take their main part from solution_page, which places the same labels and empty value
 * fields at a given height, so one routine can fill them all by id. Around that page each viewer
 * puts its own header, save box or buttons. The ranking dialog is generated from the criterion
 * labels and the shared table of field ids, so both must keep the same criterion order.
 */
#include "forecast/ui/ranking_dialogs.h"

#include <array>
#include <string>
#include <string_view>

#include "forecast/core/ranking_fields.h"
#include "forecast/ui/dialog_controls.h"
#include "forecast/ui/input_dialogs.h"

namespace forecast::ui {

namespace {

using namespace dialog_controls;
using platform::ControlSpec;
using platform::DialogResource;
using platform::kNoId;
using platform::TextAlign;

// Dialog 116, by criterion.
constexpr std::array<std::string_view, 10> kCriterionLabels{
    "Средняя длина межэлементных связей по оси Х",
    "Средняя длина межэлементных связей по оси Y",
    "Количество внешних выводов модуля",
    "Суммарная длина межэлементных связей",
    "Суммарная длина полупериметров зон реализации цепей",
    "Суммарная площадь зон реализации цепей",
    "Габаритные размеры коммутационного поля по оси X",
    "Габаритные размеры коммутационного поля по оси Y",
    "Количество межслойных переходов при трассировке (для печатной платы)",
    "Вероятность успешной трассировки",
};

// The solution page: the labels of the twelve inputs (values 1006..1017).
constexpr std::array<std::string_view, 12> kInputLabels{
    "Коэффициент связности элементов ",
    "Шаг размещения элементов по оси X",
    "Шаг размещения элементов по оси Y",
    "Количество элементов по оси X",
    "Количество элементов по оси Y",
    "Среднее количество активных выводов \rэлемента",
    "Количество соединений, блокируемых внешним выводом элемента по оси X",
    "Количество соединений, блокируемых внешним выводом элемента по оси Y",
    "Количество каналов трассировки, блокируемых шинами \"Земля\"",
    "Количество каналов трассировки, блокируемых шинами \"Питание\"",
    "Шаг сетки трассировки сигнальных \rсоединений",
    "Средний размер цепи активных выводов \rэлемента",
};

// The labels of the outputs Lsrx, Lsry, V, Lsum, Psum, Ssum, Qx, Qy (values 1018..1025); the
// probability's label stands apart, Q's label is the variable text 1117.
constexpr std::array<std::string_view, 8> kOutputLabels{
    "Средняя длина межэлементных связей \rпо оси X: lср.x = ",
    "Средняя длина межэлементных связей \rпо оси Y: lср.y = ",
    "Количество внешних выводов модуля: \rV =",
    "Суммарная длина межэлементных \rсвязей: Lsum = ",
    "Суммарная длина полупериметров зон \rреализации цепей: Psum = ",
    "Суммарная площадь зон реализации \rцепей: Ssum = ",
    "Габаритные размеры коммутационного \rполя по оси X: Qx = ",
    "Габаритные размеры коммутационного \rполя по оси Y: Qy = ",
};
constexpr std::string_view kProbabilityLabel = "Вероятность успешной трассировки \rмодуля =";

// The controls the three viewers share, below a band of `top` dialog units for their header.
std::vector<ControlSpec> solution_page(int top) {
    std::vector<ControlSpec> c;
    // The rectangles read as left, top, width and height. Texts with kNoId are fixed; the empty
    // ones carry an id so that their text can be set at run time.
    c.push_back(frame({4, top, 412, 38}));
    c.push_back(text(kNoId, "Модуль ЭВА -", {8, top + 4, 70, 9}));
    c.push_back(text(1114, "", {80, top + 4, 330, 9}));
    c.push_back(text(kNoId, "Области внешних выводов расположены", {8, top + 14, 150, 9}));
    c.push_back(text(1115, "", {160, top + 14, 250, 9}));
    c.push_back(text(1116, "", {8, top + 24, 404, 9}));

    // The header frame is 38 units high, and 4 more separate it from the columns. With top 16 the
    // columns start at 58 and their frames end at 302.
    const int columns = top + 42;
    // The first rows stand below the frame titles and the last above the frame lines.
    c.push_back(frame({4, columns, 204, 244}, "Входные параметры модуля"));
    for (int row = 0; row < 12; ++row) {
        // The last row starts at 13 + 19 * 11 = 222 below the frame top and its 17-unit label ends
        // at 239, inside the 244 of the frame. A larger pitch would push it over the line.
        const int y = columns + 13 + 19 * row;
        c.push_back(text(kNoId, kInputLabels[static_cast<std::size_t>(row)], {8, y, 158, 17},
                         TextAlign::Right));
        c.push_back(text(1006 + row, "", {170, y, 34, 9}));
    }
    c.push_back(frame({212, columns, 204, 244}, "Выходные параметры модуля"));
    for (int row = 0; row < 8; ++row) {
        const int y = columns + 13 + 21 * row;
        c.push_back(text(kNoId, kOutputLabels[static_cast<std::size_t>(row)], {216, y, 140, 17},
                         TextAlign::Right));
        // The value sits 8 units lower than its label, beside the second line, because each of
        // these labels breaks at \r and ends its second line with the equals sign.
        c.push_back(text(1018 + row, "", {360, y + 8, 52, 9}));
    }
    // The ninth place of the same 21-unit pitch, 181 below the frame top. Its label is 26 units
    // high instead of 17, so the rows from here on are placed by hand.
    const int vias = columns + 13 + 21 * 8;
    c.push_back(text(1117, "", {216, vias, 140, 26}, TextAlign::Right));
    // The ids run on from the loop, with 1026 here and 1027 for the probability. Dialog 103 ends
    // its outputs at 1026, so its numbering cannot be reused for this page.
    c.push_back(text(1026, "", {360, vias + 17, 52, 9}));
    c.push_back(text(kNoId, kProbabilityLabel, {216, vias + 30, 140, 17}, TextAlign::Right));
    c.push_back(text(1027, "", {360, vias + 38, 52, 9}));
    return c;
}

// The base for the button rows and dialog heights. The viewers put their buttons at 332 in a
// dialog 352 high; the initial values, with no header line, put theirs at 318 in one 338 high.
constexpr int kPageHeight = 330;

// A paging viewer: header, the page, optionally the save box, and the three buttons.
DialogResource viewer(int number, std::string_view caption, bool save_box) {
    DialogResource d = resource(number, caption, 420, kPageHeight + 22);
    d.controls.push_back(text(kViewerHeader, "", {4, 4, 412, 10}, TextAlign::Centre));
    // Starting at 16 clears the header text, which ends at 14. The temporary vector lives until
    // the loop ends, so its controls can be moved out.
    for (ControlSpec& c : solution_page(16)) {
        d.controls.push_back(std::move(c));
    }
    const int y = kPageHeight + 2;
    if (save_box) {
        d.controls.push_back(check_box(kSaveBox, "Сохранить", {8, y + 2, 80, 12}));
    }
    // The three buttons span 130 to 290 and so are centred in the width of 420.
    d.controls.push_back(push_button(kPreviousPage, "<<", {130, y, 50, 14}));
    d.controls.push_back(ok_button({185, y, 50, 14}));
    d.controls.push_back(push_button(kNextPage, ">>", {240, y, 50, 14}));
    return d;
}

DialogResource initial_values_dialog() {
    DialogResource d = resource(kInitialValuesDialog, "Начальные значения", 420, kPageHeight + 8);
    for (ControlSpec& c : solution_page(4)) {
        d.controls.push_back(std::move(c));
    }
    const int y = kPageHeight - 12;
    d.controls.push_back(check_box(kSaveBox, "Сохранить", {8, y + 2, 80, 12}));
    d.controls.push_back(ok_button({185, y, 50, 14}));
    return d;
}

DialogResource ranking_dialog() {
    DialogResource d = resource(kRankingDialog, "Упорядочивание решений", 440, 296);
    d.controls.push_back(
        text(kNoId,
             "Введите приоритет для каждого критерия (от 1 до 10) и интервал допустимых значений.",
             {4, 4, 432, 10}, TextAlign::Centre));
    for (int row = 0; row < 10; ++row) {
        // Ten rows of 25 units end at 16 + 225 + 23 = 264, which leaves room for the save box at
        // 276. An eleventh criterion would need a taller dialog.
        const int y = 16 + 25 * row;
        // The column order is fixed by the table: priority first, then the lower and the upper
        // limit of the interval.
        const auto& ids = kRankingFieldIds[static_cast<std::size_t>(row)];
        d.controls.push_back(frame({4, y, 432, 23}));
        d.controls.push_back(edit(ids[0], {8, y + 6, 20, 12}));
        d.controls.push_back(
            text(kNoId, kCriterionLabels[static_cast<std::size_t>(row)], {32, y + 4, 236, 17}));
        d.controls.push_back(text(kNoId, "от:", {272, y + 8, 14, 9}));
        d.controls.push_back(edit(ids[1], {288, y + 6, 56, 12}));
        d.controls.push_back(text(kNoId, "до:", {350, y + 8, 14, 9}));
        d.controls.push_back(edit(ids[2], {366, y + 6, 64, 12}));
    }
    d.controls.push_back(check_box(kSaveBox, "Сохранить настройку", {8, 276, 120, 12}));
    d.controls.push_back(ok_button({195, 275, 50, 14}));
    return d;
}

DialogResource setting_choice_dialog() {
    DialogResource d = resource(kSettingChoiceDialog, "Выбор настройки", 260, 100);
    d.controls.push_back(text(kSettingChoiceText, "", {6, 4, 248, 36}, TextAlign::Centre));
    // Shares its id with the save boxes of the other dialogs but here means loading a setting, so
    // this dialog needs a callback of its own.
    d.controls.push_back(
        check_box(kSaveBox, "Загрузить настройку пользователя", {30, 44, 200, 12}));
    d.controls.push_back(
        check_box(kViewListBox, "Просмотреть выбранные решения", {30, 60, 200, 12}));
    d.controls.push_back(ok_button({105, 80, 50, 14}));
    return d;
}

}  // namespace

void register_ranking_dialogs(platform::DialogModule& module) {
    module.add(initial_values_dialog());
    // The last argument decides on the save box: the ranked solutions can be saved, while the list
    // viewer registered below only pages.
    module.add(viewer(kRankedViewerDialog, "Оптимальные решения", true));
    module.add(ranking_dialog());
    module.add(setting_choice_dialog());
    module.add(viewer(kListViewerDialog, "Решения, добавленные в общий список", false));
}

}  // namespace forecast::ui
