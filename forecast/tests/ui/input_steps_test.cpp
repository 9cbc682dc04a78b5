/*
 * Plays the input menus as scripted conversations: menu 2 asks for the base values, menu 3 for
 * seven further values of the twelve inputs, and item 5 of menu 4 only for the varied input. Each
 * test queues a ModalScript first, one step per expected window in order of appearance, and then
 * runs the menu routine, which brings those windows up. Steps also read the shared ForecastState
 * while a dialog is still open, because several fields change on opening, typing or clicking and
 * not on OK. The tables of initial texts and edit ids serve both as expectations and as the source
 * of what is typed.
 */
#include "forecast/ui/input_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <array>
#include <memory>

#include "forecast/core/state.h"
#include "forecast/tests/ui/program_fixture.h"
#include "forecast/ui/input_dialogs.h"

namespace forecast::ui {
namespace {

using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalScript;
using testing::edit_text;
using testing::expect_message;
using testing::expect_stays_open;
using testing::label_text;
using testing::ProgramTest;
using testing::retype_field;

// Dialogs 103 and 104 refuse with this same text. The space before the line break is part of the
// comparison.
const QString kRefusal = "Некоторые элементы могут быть за пределами \nдопустимых значений";
const QString kRefusalCaption = "Неверный ввод";

bool checked(QWidget* dialog, int id) {
    return control<QAbstractButton>(dialog, id)->isChecked();
}

// The initial values as dialogs 101, 103 and 104 show them, in input order.
const QStringList kInitialTexts{"2", "18", "25", "1", "1", "7", "1", "1", "3", "3", "1.25", "2.30"};

// Dialog 102 with its start choices, optionally switched to a printed board, then OK.
ModalScript::Step settings_step(bool printed_board, ForecastState& s) {
    // The step runs later, inside run_menu_routine, so the state is held by reference and must
    // outlive the script; the flag is copied.
    return [printed_board, &s](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Ввод данных");
        EXPECT_EQ(control<QAbstractButton>(w, 1165)->text(),
                  "модули 1-го уровня - интегральные микросхемы");
        EXPECT_TRUE(checked(w, 1165) && checked(w, 1167) && checked(w, 1170));
        expect_stays_open(w);
        if (printed_board) {
            click(w, 1166);
            // Buttons 1165 and 1166 exclude each other, so choosing the board also clears the
            // microcircuit choice checked below.
            EXPECT_EQ(s.ModuleSettings.ModuleKind, 2);  // at the click, before OK
            EXPECT_FALSE(checked(w, 1165));
        }
        click(w, 1);
    };
}

// The hint that ends the drawing of the graphs after the choice of the varied input.
void detailed_view_hint(QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Подробный вид");
    platform::testing::accept_message(w);
}

// For windows whose contents a test does not look at; id 1 is the OK button in each of these
// dialogs.
ModalScript::Step ok_step() {
    return [](QWidget* w) { click(w, 1); };
}

TEST_F(ProgramTest, InitialValuesPassAtOnceAndAreConfirmed) {
    ModalScript script;
    // Four windows follow one another: settings, base values, confirmation and the closing
    // message. A step only fits the window in its own place.
    script.then(settings_step(false, state()))
        .then([this](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Ввод данных");
            EXPECT_EQ(state().SolutionCount, 1);  // set when the dialog opens
            for (int i = 0; i < kInputCount; ++i) {
                EXPECT_EQ(edit_text(w, kBaseEditIds[static_cast<std::size_t>(i)]),
                          kInitialTexts[i]);
            }
            expect_stays_open(w);
            click(w, 1);
        })
        .then([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Подтверждение значений");
            for (int i = 0; i < kInputCount; ++i) {
                // Labels 1006 to 1017 repeat the twelve inputs in entry order, so i = 11 reads
                // 1017 and expects "2.30".
                EXPECT_EQ(label_text(w, 1006 + i), kInitialTexts[i]) << 1006 + i;
            }
            const QStringList outputs{"10.39", "14.43", "7",     "322.74", "453.",
                                      "8217.", "67.50", "67.50", "0"};
            for (int i = 0; i < 9; ++i) {
                // The nine outputs follow on directly as 1018 to 1026. The last one is "0" here
                // and "2" for a printed board.
                EXPECT_EQ(label_text(w, 1018 + i), outputs[i]) << 1018 + i;
            }
            expect_stays_open(w);
            click(w, 1);
        })
        .then([](QWidget* w) {
            expect_message(w,
                           "Вероятность успешной трассировки платы при данных значениях =1.00"
                           "   Далее следует произвести оценку взаимосвязи параметров модуля.",
                           "Ввод данных закончен");
        });
    EXPECT_TRUE(frame.run_menu_routine(2, 0));
    const ForecastState& s = state();
    EXPECT_EQ(s.ValuesEntered, 1);
    EXPECT_EQ(s.SolutionCount, 1);
    // The lists count from 1, and the base solution takes slot 1 of both the solution list and the
    // output series. The 7 found in V is the third output shown on the confirmation.
    EXPECT_EQ(slot_inputs(s.SolutionList, 1), initial_inputs());
    EXPECT_EQ(s.ModuleInputs, initial_inputs());
    EXPECT_EQ(s.SolutionList.RoutingProbability[1], 1.0f);
    EXPECT_EQ(s.SolutionList.V[1], 7);
    EXPECT_EQ(s.OutputSeries.V[1], 7);
}

TEST_F(ProgramTest, PrintedBoardShowsItsVias) {
    ModalScript script;
    script.then(settings_step(true, state()))
        .then(ok_step())
        .then([](QWidget* w) {
            EXPECT_EQ(label_text(w, 1026), "2");
            click(w, 1);
        })
        .then(platform::testing::accept_message);
    frame.run_menu_routine(2, 0);
    // The same 2 that label 1026 showed has to reach the list, so display and stored result are
    // checked against each other.
    EXPECT_EQ(state().SolutionList.Q[1], 2);
}

// A refused entry comes back as it was typed, not as the stored values' field texts would show it
// ("****" for a t beyond its F4.2 field, "3.00" for an n of 3.0000001), on the refused field.
TEST_F(ProgramTest, RefusedEntryShowsTheSameDialogWithTheTypedText) {
    ModalScript script;
    script.then(settings_step(false, state()))
        .then([](QWidget* w) {
            retype_field(w, 1012, "99999999999");
            // The nearest float to 3.0000001 is exactly 3, so the digits can come back only from
            // the kept text. This entry is within range, and the confirmation later shows it as
            // "3.00".
            retype_field(w, 1013, "3.0000001");
            click(w, 1);
        })
        .then([](QWidget* w) { expect_message(w, kRefusal, kRefusalCaption); })
        .then([this](QWidget* w) {
            EXPECT_EQ(edit_text(w, 1012), "99999999999");
            EXPECT_EQ(edit_text(w, 1013), "3.0000001");
            // Only t is out of range, so the focus must be on 1012 and not on the field edited
            // last. Its whole text is selected, ready to be typed over.
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(w, 1012));
            EXPECT_EQ(control<QLineEdit>(w, 1012)->selectedText(), "99999999999");
            retype_field(w, 1012, "1.2");
            // A value in the state is not yet an accepted one: 1.2 is stored here, and the OK that
            // follows refuses it.
            EXPECT_EQ(state().ParamValues.t[1], 1.2f);  // stored while typing
            click(w, 1);
        })
        .then([](QWidget* w) { expect_message(w, kRefusal, kRefusalCaption); })
        .then([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Ввод данных");
            EXPECT_EQ(edit_text(w, 1012), "1.2");
            expect_stays_open(w);
            // A comma serves as the decimal separator: "1,3" is accepted, confirmed as "1.30" and
            // stored as 1.3f.
            retype_field(w, 1012, "1,3");
            click(w, 1);
        })
        .then([](QWidget* w) {
            EXPECT_EQ(label_text(w, 1016), "1.30");
            EXPECT_EQ(label_text(w, 1017), "3.00");
            click(w, 1);
        })
        .then(platform::testing::accept_message);
    frame.run_menu_routine(2, 0);
    EXPECT_EQ(state().SolutionList.t[1], 1.3f);
    EXPECT_EQ(state().ValuesEntered, 1);
}

TEST_F(ProgramTest, NewBaseInputResetsTheListEvenWhenRefused) {
    // Counts as an earlier, longer session would leave them. Both must be back at 1 by the time
    // the refusal appears, so the reset does not wait for valid values.
    state().SolutionCount = 5;
    state().ValuesEntered = 8;
    ModalScript script;
    script.then(ok_step())
        .then([](QWidget* w) {
            retype_field(w, 1003, "0");  // nx below its range
            click(w, 1);
        })
        .then([this](QWidget* w) {
            EXPECT_EQ(state().SolutionCount, 1);
            EXPECT_EQ(state().ValuesEntered, 1);
            EXPECT_EQ(state().SolutionList.nx[1], 0);  // slot 1 untouched
            expect_message(w, kRefusal, kRefusalCaption);
        })
        .then([](QWidget* w) {
            retype_field(w, 1003, "100000");  // no upper bound
            click(w, 1);
        })
        .then(ok_step())
        .then(platform::testing::accept_message);
    frame.run_menu_routine(2, 0);
    EXPECT_EQ(state().SolutionList.nx[1], 100000);
}

// Every edit of dialog 104 by its id, with the input and the value it stands for.
struct Cell {
    int id;
    // Inputs count from 1 to 12. Values run from 2 to 8, since value 1 is the base value entered
    // in dialog 103.
    int input;
    int value;
};
// The ids follow no single formula. Inputs 1 to 4 keep values 2 to 5 at 1028 + 4 * (input - 1) +
// (value - 2), so input 4, value 5 is 1043, while their values 6 to 8 lie in 1004, 1005 and 1018
// to 1027. From input 5 on it is 1044 + 7 * (input - 5) + (value - 2), which gives 1099 for input
// 12, value 8.
constexpr std::array<Cell, 84> kVariationMap{{
    {1028, 1, 2},  {1029, 1, 3},  {1030, 1, 4},  {1031, 1, 5},  {1004, 1, 6},  {1005, 1, 7},
    {1018, 1, 8},  {1032, 2, 2},  {1033, 2, 3},  {1034, 2, 4},  {1035, 2, 5},  {1019, 2, 6},
    {1020, 2, 7},  {1021, 2, 8},  {1036, 3, 2},  {1037, 3, 3},  {1038, 3, 4},  {1039, 3, 5},
    {1022, 3, 6},  {1023, 3, 7},  {1024, 3, 8},  {1040, 4, 2},  {1041, 4, 3},  {1042, 4, 4},
    {1043, 4, 5},  {1025, 4, 6},  {1026, 4, 7},  {1027, 4, 8},  {1044, 5, 2},  {1045, 5, 3},
    {1046, 5, 4},  {1047, 5, 5},  {1048, 5, 6},  {1049, 5, 7},  {1050, 5, 8},  {1051, 6, 2},
    {1052, 6, 3},  {1053, 6, 4},  {1054, 6, 5},  {1055, 6, 6},  {1056, 6, 7},  {1057, 6, 8},
    {1058, 7, 2},  {1059, 7, 3},  {1060, 7, 4},  {1061, 7, 5},  {1062, 7, 6},  {1063, 7, 7},
    {1064, 7, 8},  {1065, 8, 2},  {1066, 8, 3},  {1067, 8, 4},  {1068, 8, 5},  {1069, 8, 6},
    {1070, 8, 7},  {1071, 8, 8},  {1072, 9, 2},  {1073, 9, 3},  {1074, 9, 4},  {1075, 9, 5},
    {1076, 9, 6},  {1077, 9, 7},  {1078, 9, 8},  {1079, 10, 2}, {1080, 10, 3}, {1081, 10, 4},
    {1082, 10, 5}, {1083, 10, 6}, {1084, 10, 7}, {1085, 10, 8}, {1086, 11, 2}, {1087, 11, 3},
    {1088, 11, 4}, {1089, 11, 5}, {1090, 11, 6}, {1091, 11, 7}, {1092, 11, 8}, {1093, 12, 2},
    {1094, 12, 3}, {1095, 12, 4}, {1096, 12, 5}, {1097, 12, 6}, {1098, 12, 7}, {1099, 12, 8},
}};

TEST(VariationMap, EveryEditIdStandsForItsInputAndValue) {
    for (const Cell& c : kVariationMap) {
        const auto cell = variation_cell(c.id);
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(cell) << c.id;
        EXPECT_EQ(cell->input, c.input) << c.id;
        EXPECT_EQ(cell->value, c.value) << c.id;
    }
    // Ids that are no variation edits: two below the first edit, the first and last label of the
    // base values (1100 and 1111), and the OK button.
    for (int id : {1000, 1003, 1100, 1111, 1}) {
        EXPECT_FALSE(variation_cell(id)) << id;
    }
}

// Walks "&Ввод данных" with the initial values.
void enter_initial_base_values(platform::Frame& frame) {
    // Menu 3 opens nothing until base values have been entered, so the test of the further values
    // starts with this walk.
    ModalScript script;
    script.then(ok_step()).then(ok_step()).then(ok_step()).then(platform::testing::accept_message);
    frame.run_menu_routine(2, 0);
}

// A distinct typed text per cell: integers 10 * input + value, t as 1.value, n as 2.value.
QString typed(const Cell& c) {
    // Input 11, value 2 gives "1.2" and input 12, value 8 gives "2.8"; input 1, value 8 gives 18.
    // As no two cells of an input share a text, a value landing in the wrong cell is noticed.
    return is_real_input(c.input) ? QStringLiteral("%1.%2").arg(c.input - 10).arg(c.value)
                                  : QString::number(10 * c.input + c.value);
}

TEST_F(ProgramTest, FurtherValuesGoToTheirCellsAndARefusalComesBack) {
    enter_initial_base_values(frame);
    // One script at a time: each takes every modal window that appears while it lives.
    auto script = std::make_unique<ModalScript>();
    script
        ->then([this](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Ввод дополнительных значений");
            for (int i = 0; i < kInputCount; ++i) {
                EXPECT_EQ(label_text(w, 1100 + i), kInitialTexts[i]);
            }
            for (const Cell& c : kVariationMap) {
                // Each further cell opens on the base value of its own input; the texts count from
                // 0, the inputs from 1.
                EXPECT_EQ(edit_text(w, c.id), kInitialTexts[c.input - 1]) << c.id;
            }
            expect_stays_open(w);
            ParamValues expected = state().ParamValues;
            for (const Cell& c : kVariationMap) {
                retype_field(w, c.id, typed(c));
                if (is_real_input(c.input)) {
                    real_values(expected, c.input)[c.value] = typed(c).toFloat();
                } else {
                    int_values(expected, c.input)[c.value] = typed(c).toInt();
                }
                // Compares all the values after every single edit, so an edit that also changed
                // another cell fails at once, with its id.
                ASSERT_EQ(state().ParamValues, expected) << c.id;
            }
            click(w, 1);
        })
        .then([](QWidget* w) { expect_message(w, kRefusal, kRefusalCaption); })
        .then([](QWidget* w) {
            // The values as typed are shown again; put every cell back to its start value.
            EXPECT_EQ(edit_text(w, 1099), "2.8");
            EXPECT_EQ(edit_text(w, 1018), "18");
            for (const Cell& c : kVariationMap) {
                retype_field(w, c.id, kInitialTexts[c.input - 1]);
            }
            click(w, 1);
        })
        .then([this](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Выбор вида графика");
            // The series are already computed when the choice of the varied input comes up.
            EXPECT_EQ(state().SeriesReady, 1);
            EXPECT_TRUE(checked(w, 1001));
            EXPECT_EQ(label_text(w, 1112),
                      "Вывести зависимость выходных параметров "
                      "конструктивно-функционального модуля ЭВА от:");
            EXPECT_EQ(control<QAbstractButton>(w, 1010)->text(),
                      "Bp - количество каналов  трассировки, блокируемых шинами ПИТАНИЕ");
            expect_stays_open(w);
            // The radio buttons are numbered 1000 + input: 1004 sets VariedInput to 4, and 1012
            // further down sets it to 12.
            click(w, 1004);
            EXPECT_EQ(state().VariedInput, 4);  // at the click, before OK
            click(w, 1);
        })
        .then(detailed_view_hint);
    frame.run_menu_routine(3, 0);
    // Ends this script before the next one is made, so that two never compete for the same window.
    script.reset();
    // The base value and the seven further ones make eight.
    EXPECT_EQ(state().ValuesEntered, 8);
    EXPECT_EQ(state().ParamValues, initial_param_values());

    // Again: nx = 0 in column 5 is refused; the choice then opens on the last chosen input.
    script = std::make_unique<ModalScript>();
    script
        ->then([](QWidget* w) {
            // Edit 1043 is input 4, value 5, which is why the accepted 5 is looked for in nx[5].
            retype_field(w, 1043, "0");
            click(w, 1);
        })
        .then([](QWidget* w) { expect_message(w, kRefusal, kRefusalCaption); })
        .then([](QWidget* w) {
            EXPECT_EQ(edit_text(w, 1043), "0");
            retype_field(w, 1043, "5");
            click(w, 1);
        })
        .then([](QWidget* w) {
            EXPECT_TRUE(checked(w, 1004));
            click(w, 1);
        })
        .then(detailed_view_hint);
    frame.run_menu_routine(3, 0);
    script.reset();
    EXPECT_EQ(state().ParamValues.nx[5], 5);

    // "&Другие зависимости" repeats the choice alone.
    script = std::make_unique<ModalScript>();
    script
        ->then([](QWidget* w) {
            click(w, 1012);
            click(w, 1);
        })
        .then(detailed_view_hint);
    // Only the choice and the hint are scripted; the dialog of further values must not come up
    // again.
    frame.run_menu_routine(4, 5);
    EXPECT_EQ(state().VariedInput, 12);
}

}  // namespace
}  // namespace forecast::ui
