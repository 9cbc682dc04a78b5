/*
 * Builds the resources of five input dialogs, from the module settings to the choice of the varied
 * input, and hands them to the dialog module. The builders only assemble data: fixed labels and
 * geometry are set here, while controls with an id and an empty text are left to be filled through
 * that id. One input order, B, tx, ty, nx, ny, C, Hx, Hy, Bz, Bp, t, n, runs through the label
 * tables, the edit ids and the ids counted up from a first one, so index 3 means nx in each of
 * them.
 */
#include "forecast/ui/input_dialogs.h"

#include <string>
#include <vector>

namespace forecast::ui {

using platform::DialogPlacement;
using platform::DialogResource;
using platform::kNoId;
using platform::TextAlign;

// Same order as the radio buttons in settings_dialog: entries 0 and 1 are the module kinds, 2 to 4
// the pin layouts, 5 and 6 the placement criteria. The buttons are built without text, so a
// reordering here must be matched there.
const std::array<std::string_view, 7> kSettingsCaptions{
    "модули 1-го уровня - интегральные микросхемы",
    "модули 2-го уровня - печатные платы",
    "область внешних выводов расположена по одной стороне модуля",
    "области внешних выводов расположены по двум противоположным сторонам модуля",
    "внешние выводы расположены  равномерно по периметру коммутационного поля модуля",
    "минимальной суммарной длины сигнальных соединений",
    "связанные между собой элементы располагаются случайным образом",
};

// Rows are inputs and columns are the values 2 to 8, so value v of an input sits at index v - 2.
// The ids must be looked up, not computed: the first four rows jump, as in 1031, 1004, 1005, 1018
// for B, and only from the fifth row on do they run without a gap, 1044 to 1099.
const std::array<std::array<int, kValuesPerInput - 1>, kInputCount> kVariationEditIds{{
    {1028, 1029, 1030, 1031, 1004, 1005, 1018},
    {1032, 1033, 1034, 1035, 1019, 1020, 1021},
    {1036, 1037, 1038, 1039, 1022, 1023, 1024},
    {1040, 1041, 1042, 1043, 1025, 1026, 1027},
    {1044, 1045, 1046, 1047, 1048, 1049, 1050},
    {1051, 1052, 1053, 1054, 1055, 1056, 1057},
    {1058, 1059, 1060, 1061, 1062, 1063, 1064},
    {1065, 1066, 1067, 1068, 1069, 1070, 1071},
    {1072, 1073, 1074, 1075, 1076, 1077, 1078},
    {1079, 1080, 1081, 1082, 1083, 1084, 1085},
    {1086, 1087, 1088, 1089, 1090, 1091, 1092},
    {1093, 1094, 1095, 1096, 1097, 1098, 1099},
}};

const std::string_view kVariedHeading =
    "Вывести зависимость выходных параметров конструктивно-функционального модуля ЭВА от:";

// Entry k belongs to the radio button kVariedFirstRadioId + k, so the nx caption goes to the first
// id plus 3.
const std::array<std::string_view, kInputCount> kVariedCaptions{
    "B - коэффициент связности элементов",
    "tx - шаг размещения элементов по оси X",
    "ty - шаг размещения элементов по оси Y",
    "nx - количество элементов по оси X",
    "ny - количество элементов по оси Y",
    "C - среднее количество активных выводов элемента",
    "Hx - количество соединений, блокируемых внешним выводом эл-та по оси X",
    "Hy - количество соединений, блокируемых внешним выводом эл-та по оси Y",
    "Bz - количество каналов трассировки, блокируемых шинами ЗЕМЛЯ",
    "Bp - количество каналов  трассировки, блокируемых шинами ПИТАНИЕ",
    "t - шаг сетки трассировки  сигнальных соединений",
    "n - средний размер цепи активных выводов элементов",
};

namespace {

using namespace dialog_controls;

// The ranges in brackets are label text only; changing one here changes no check of the entered
// values.
constexpr std::array<std::string_view, kInputCount> kBaseValueLabels{
    "Коэффициент связности элементов: B [2; 96]",
    "Шаг размещения элементов по X: tx [18; 28]",
    "Шаг размещения элементов по Y: ty [25; 38]",
    "Количество элементов по оси X: nx",
    "Количество элементов по оси Y: ny",
    "Среднее количество активных выводов элемента: C [7; 14]",
    "Количество соединений, блокируемых внешним выводом элемента по X: Hx [1; 3]",
    "Количество соединений, блокируемых внешним выводом элемента по Y: Hy [1; 3]",
    "Количество каналов трассировки, блокируемых шинами \"Земля\": Bz [3; 5]",
    "Количество каналов трассировки, блокируемых шинами \"Питание\": Bp [3; 5]",
    "Шаг сетки трассировки сигнальных соединений: t [1.25; 2.5]",
    "Средний размер цепи активных выводов элементов: n [2..3; 3]",
};

// A \r forces the line break. The label boxes in confirm_dialog are 17 units high, room for two
// lines, so a longer text must not need a third.
constexpr std::array<std::string_view, kInputCount> kConfirmInputLabels{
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

// Lsrx, Lsry, V, Lsum, Psum, Ssum, Qx, Qy, Q.
constexpr std::array<std::string_view, 9> kConfirmOutputLabels{
    "Средняя длина межэлементных связей \rпо оси X: lср.x = ",
    "Средняя длина межэлементных связей \rпо оси Y: lср.y = ",
    "Количество внешних выводов модуля: \rV =",
    "Суммарная длина межэлементных \rсвязей: Lsum = ",
    "Суммарная длина полупериметров зон \rреализации цепей: Psum = ",
    "Суммарная площадь зон реализации \rцепей: Ssum = ",
    "Габаритные размеры коммутационного \rполя по оси X: Qx = ",
    "Габаритные размеры коммутационного \rполя по оси Y: Qy = ",
    "Количество межслойных переходов, \rобразующихся при трассировке \rсигнальных соединений: Q = ",
};

// Shorter wordings than in the other tables, since the label column of variations_dialog is only
// 160 units wide and ends just before the first value column at 168.
constexpr std::array<std::string_view, kInputCount> kVariationRowLabels{
    "Коэффициент связности эл-тов B [2; 96]",
    "Шаг размещения эл-тов по X tx [18; 28]",
    "Шаг размещения эл-тов по Y ty [25; 38]",
    "Количество эл-тов по оси X nx",
    "Количество эл-тов по оси Y ny",
    "Среднее количество активных выводов \rэлемента C [7; 14]",
    "Количество соединений, блокируемых внешним выводом эл-та по X Hx [1; 3]",
    "Количество соединений, блокируемых внешним выводом эл-та по Y Hy [1; 3]",
    "Количество каналов трассировки, блокируемых шинами \"Земля\" Bz [3; 5]",
    "Количество каналов трассировки, блокир. шинами \"Питание\" Bp [ 3; 5]",
    "Шаг сетки трассировки сигнальных \rсоединений t [1.25; 2.5]",
    "Средний размер цепи активных выводов \rэлемента n [2.3; 3]",
};

DialogResource settings_dialog() {
    DialogResource d = resource(kSettingsDialog, "Ввод данных", 370, 225, DialogPlacement::Centred);
    // Three framed blocks, each with its own radio group number, so that choosing a pin layout
    // does not release the module kind or the placement. The pin and placement buttons are
    // multiline because their captions may wrap.
    d.controls = {
        frame({5, 3, 360, 60}),
        text(kNoId,
             "Прогностическая оценка метрических и топологических параметров\r "
             "конструктивно-функциональных модулей",
             {10, 10, 350, 18}, TextAlign::Centre),
        radio(kKindMicrocircuit, 1, {20, 32, 330, 11}),
        radio(kKindBoard, 1, {20, 46, 330, 11}),
        frame({5, 66, 360, 80}),
        text(kNoId, "Расположение внешних выводов модуля:", {10, 72, 350, 10}, TextAlign::Centre),
        radio(kPinsOneSide, 2, {20, 84, 330, 18}, true),
        radio(kPinsTwoSides, 2, {20, 104, 330, 18}, true),
        radio(kPinsPerimeter, 2, {20, 124, 330, 18}, true),
        frame({5, 149, 360, 52}),
        text(kNoId, "Размещение элементов по критерию:", {10, 155, 350, 10}, TextAlign::Centre),
        radio(kPlacementMinLength, 3, {20, 167, 330, 14}, true),
        radio(kPlacementRandom, 3, {20, 183, 330, 14}, true),
        ok_button({160, 206, 50, 14}),
    };
    return d;
}

DialogResource base_values_dialog() {
    DialogResource d =
        resource(kBaseValuesDialog, "Ввод данных", 346, 279, DialogPlacement::TopLeftOfOwner);
    for (int row = 0; row < kInputCount; ++row) {
        // Rows are 20 units apart and frames 19 high, which leaves a gap of one. The last row, 11,
        // starts at 223 and its frame ends at 242, above the OK button at 256. Another input would
        // need a taller dialog and a lower button.
        const int y = 3 + 20 * row;
        d.controls.push_back(frame({4, y, 338, 19}));
        d.controls.push_back(
            text(kNoId, kBaseValueLabels[static_cast<std::size_t>(row)], {8, y + 5, 282, 10}));
        d.controls.push_back(
            edit(kBaseEditIds[static_cast<std::size_t>(row)], {296, y + 4, 40, 12}));
    }
    d.controls.push_back(ok_button({148, 256, 50, 14}));
    return d;
}

// Wider than its first design, so that the two-line labels of the substitute font keep their
// second line; the columns stand as in the solution viewers.
DialogResource confirm_dialog() {
    DialogResource d =
        resource(kConfirmDialog, "Подтверждение значений", 420, 274, DialogPlacement::Centred);
    d.controls.push_back(frame({4, 3, 204, 244}, "Входные параметры модуля"));
    for (int row = 0; row < kInputCount; ++row) {
        // The twelfth row starts at 16 + 19 * 11 = 225 and its label ends at 242, inside the frame
        // that ends at 247.
        const int y = 16 + 19 * row;
        d.controls.push_back(text(kNoId, kConfirmInputLabels[static_cast<std::size_t>(row)],
                                  {8, y, 158, 17}, TextAlign::Right));
        d.controls.push_back(text(kConfirmFirstInputId + row, "", {170, y, 34, 9}));
    }
    d.controls.push_back(frame({212, 3, 204, 244}, "Выходные параметры модуля"));
    // Only the first eight outputs share this spacing: row 7 starts at 170 and ends at 187, just
    // above the inner frame at 192. The ninth is placed separately below.
    for (int row = 0; row < 8; ++row) {
        const int y = 16 + 22 * row;
        d.controls.push_back(text(kNoId, kConfirmOutputLabels[static_cast<std::size_t>(row)],
                                  {216, y, 140, 17}, TextAlign::Right));
        // The value stands 8 units below the label's top, level with its second line, where the
        // equals sign is.
        d.controls.push_back(text(kConfirmFirstOutputId + row, "", {360, y + 8, 52, 9}));
    }
    // The ninth output, Q, has a frame of its own, titled as applying to printed boards. Its label
    // has three lines, so the value sits 16 units down, beside the last one. It still takes the
    // next id in sequence, first output id + 8, so the outputs can be filled in one loop.
    d.controls.push_back(frame({215, 192, 198, 53}, "для печатных плат"));
    d.controls.push_back(
        text(kNoId, kConfirmOutputLabels[8], {218, 205, 138, 26}, TextAlign::Right));
    d.controls.push_back(text(kConfirmFirstOutputId + 8, "", {360, 221, 50, 9}));
    d.controls.push_back(ok_button({185, 254, 50, 14}));
    return d;
}

DialogResource variations_dialog() {
    DialogResource d = resource(kVariationsDialog, "Ввод дополнительных значений", 393, 270,
                                DialogPlacement::TopLeftOfOwner);
    // Columns count from 1 and are 28 units apart: column 1 starts at 168, column 8 at 364 and
    // ends at 389, within the dialog width of 393.
    const auto column_x = [](int column) { return 168 + 28 * (column - 1); };
    for (int column = 1; column <= kValuesPerInput; ++column) {
        d.controls.push_back(
            text(kNoId, std::to_string(column), {column_x(column), 4, 25, 9}, TextAlign::Centre));
    }
    for (int row = 0; row < kInputCount; ++row) {
        const int y = 16 + 18 * row;
        const auto r = static_cast<std::size_t>(row);
        d.controls.push_back(
            text(kNoId, kVariationRowLabels[r], {4, y, 160, 17}, TextAlign::Right));
        // Column 1 is plain text rather than an edit field, so the base value can be shown here
        // but not changed; only columns 2 to 8 take input.
        d.controls.push_back(
            text(kVariationBaseLabelId + row, "", {column_x(1), y + 2, 25, 9}, TextAlign::Centre));
        for (int column = 2; column <= kValuesPerInput; ++column) {
            d.controls.push_back(edit(kVariationEditIds[r][static_cast<std::size_t>(column - 2)],
                                      {column_x(column), y, 25, 12}));
        }
    }
    d.controls.push_back(ok_button({171, 240, 50, 14}));
    return d;
}

DialogResource varied_input_dialog() {
    DialogResource d =
        resource(kVariedInputDialog, "Выбор вида графика", 348, 202, DialogPlacement::Centred);
    // The heading gets an id and no text, unlike the fixed headings of the settings dialog, so
    // kVariedHeading has to be put in through that id.
    d.controls.push_back(text(kVariedHeadingId, "", {10, 5, 328, 18}, TextAlign::Centre));
    // All twelve buttons share group 1, so a single input is varied at a time. The last one starts
    // at 26 + 12 * 11 = 158 and ends at 169, above the OK button at 181.
    for (int k = 0; k < kInputCount; ++k) {
        d.controls.push_back(radio(kVariedFirstRadioId + k, 1, {20, 26 + 12 * k, 318, 11}));
    }
    d.controls.push_back(ok_button({149, 181, 50, 14}));
    return d;
}

}  // namespace

// Each resource is built afresh and stored under its own dialog number, by which a dialog is later
// opened. The order of these calls carries no dependency, as no builder uses another's result.
void register_input_dialogs(platform::DialogModule& module) {
    module.add(settings_dialog());
    module.add(base_values_dialog());
    module.add(confirm_dialog());
    module.add(variations_dialog());
    module.add(varied_input_dialog());
}

}  // namespace forecast::ui
