/*
 * Checks the menu bar and how its commands behave just after the start, before any input exists.
 * Routines are run directly by menu and item number, both counted from 1, with item 0 for a
 * command that sits on the bar itself. A ModalScript is alive wherever a window could appear:
 * filled, it answers the expected one; empty, it makes any window a failure.
 */
#include "forecast/ui/menu_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "forecast/tests/ui/program_fixture.h"
#include "forecast/ui/main_program.h"

namespace forecast::ui {
namespace {

using platform::testing::ModalScript;
using testing::ProgramTest;

// One line per entry, as the bar shows it: "menu.item text", a separator as "menu.item -".
QStringList shown_entries(const platform::Frame& frame) {
    QStringList out;
    const auto bar = frame.menu_bar()->actions();
    for (int m = 0; m < bar.size(); ++m) {
        // Item 0 stands for the bar entry itself, so bar index 3 gives "4.0 &Графики".
        out << QStringLiteral("%1.0 %2").arg(m + 1).arg(bar[m]->text());
        if (QMenu* menu = bar[m]->menu()) {
            const auto items = menu->actions();
            for (int i = 0; i < items.size(); ++i) {
                // A separator uses up a number too. That makes the exit command 1.3 and the last
                // item of menu 4 its number 5, the same numbers run_menu_routine takes.
                out << QStringLiteral("%1.%2 %3")
                           .arg(m + 1)
                           .arg(i + 1)
                           .arg(items[i]->isSeparator() ? QStringLiteral("-") : items[i]->text());
            }
        }
    }
    return out;
}

TEST_F(ProgramTest, MenuBarHoldsExactlyTheSeventeenEntriesInOrder) {
    EXPECT_TRUE(settings_ok);
    const QStringList expected{
        "1.0 &Файл",
        "1.1 О &программе",
        "1.2 -",
        "1.3 Вы&ход",
        "2.0 &Ввод данных",
        "3.0 &Оценка взаимосвязи",
        "4.0 &Графики",
        "4.1 Подробны&й вид",
        "4.2 О&бщий вид",
        "4.3     Ра&сположить рядом",
        "4.4 -",
        "4.5 &Другие зависимости",
        "5.0 Доб&авить решение",
        "6.0 &Расчет",
        "7.0 Ре&зультаты",
        "7.1 &Начальные значения",
        "7.2 Приемлемые ре&шения",
    };
    EXPECT_EQ(shown_entries(frame), expected);
    // Menus 2, 3, 5 and 6 are commands on the bar, the others open their items.
    const auto bar = frame.menu_bar()->actions();
    // Stops the test before the indexing below if the bar has another length.
    ASSERT_EQ(bar.size(), 7);
    for (int m : {1, 2, 4, 5}) {
        EXPECT_EQ(bar[m]->menu(), nullptr) << m + 1;
    }
}

TEST_F(ProgramTest, StartHidesTheStatusBarAndDressesTheMainWindow) {
    EXPECT_FALSE(frame.status_bar_visible());
    // The maximised main window adds its title to the frame's caption, as multi-window frames do.
    EXPECT_TRUE(frame.window()->windowTitle().startsWith("tarvo_cad"))
        << frame.window()->windowTitle().toStdString();
    EXPECT_EQ(frame.window_title(frame.main_window()), std::string(kProgramTitle));
    EXPECT_TRUE(frame.window()->isMaximized());
    // Taken before the clicks, as the reference for the comparison at the end.
    const QImage before = frame.main_window().image();
    EXPECT_EQ(before.pixelColor(5, 5), QColor(128, 128, 128));
    // Right clicks have no visible effect, however many.
    ModalScript none;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(&frame.main_window(), Qt::RightButton);
    }
    // Lets pending repaints happen first; a change still waiting in the queue would otherwise miss
    // the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.main_window().image(), before);
}

TEST_F(ProgramTest, AboutTextAtAnyTime) {
    ModalScript script;
    script.then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "TARVO-CAD");
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        const QStringList lines = box->text().split('\n');
        // Seven line breaks split the text into eight parts, the last of them empty.
        ASSERT_EQ(lines.size(), 8);  // seven paragraphs, each ended by its line break
        EXPECT_EQ(lines[7], "");
        for (int i = 0; i < 7; ++i) {
            // Exactly four spaces of indent: a fifth one fails.
            EXPECT_TRUE(lines[i].startsWith("    ") && !lines[i].startsWith("     ")) << i;
        }
        EXPECT_TRUE(lines[0].startsWith("    Программа предназначена для прогнозирования"));
        EXPECT_TRUE(lines[5].contains("(их количество не может превышать 66 штук)"));
        EXPECT_TRUE(lines[6].endsWith("одноименного пункта. "));
        EXPECT_TRUE(lines[1].contains("пунктом меню \"Ввод данных\""));
        platform::testing::accept_message(modal);
    });
    EXPECT_TRUE(frame.run_menu_routine(1, 1));
}

TEST_F(ProgramTest, CommandsThatDoNotApplyYetDoNothing) {
    ModalScript none;  // any dialog or message would fail the test
    // Menu 2 is absent because it applies from the start, and item 4 of menu 4 because it is a
    // separator.
    for (auto [menu, item] : std::vector<std::pair<int, int>>{
             {3, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}, {5, 0}, {6, 0}, {7, 1}, {7, 2}}) {
        // The routine reports true even when it does nothing, so the proof that nothing happened
        // is the empty script.
        EXPECT_TRUE(frame.run_menu_routine(menu, item)) << menu << "." << item;
    }
    state().GraphWindowsOpen = 1;
    EXPECT_TRUE(frame.run_menu_routine(2, 0));  // locked once graphs were drawn
    // Opening the base values would have set the count to 1, so 0 shows that the dialog never came
    // up.
    EXPECT_EQ(state().SolutionCount, 0);
}

TEST_F(ProgramTest, ExitClosesTheFrameWithoutAQuestion) {
    ModalScript none;
    // A unit window is open at the time of the exit, and even then no question may appear.
    frame.open_unit(10, "Qy");
    EXPECT_TRUE(frame.run_menu_routine(1, 3));
    EXPECT_FALSE(frame.window()->isVisible());
}

}  // namespace
}  // namespace forecast::ui
