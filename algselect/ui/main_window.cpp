/*
 * Builds the main window in code and ties its menu items, buttons and tabs to the handlers. The
 * constructor makes the menu items, runs the start handler, and then adds the bar, the pages, the
 * panels and the focus order, each stage using widgets of the one before. Menu items and buttons
 * reach their handlers through Run, which also makes the decision command available once class
 * parameters are in memory. The pages and panels start hidden, and the commands show what their
 * mode needs.
 */
#include "algselect/ui/main_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/button_keys.h"
#include "platform/forms/handler_guard.h"
#include "platform/forms/menu.h"
#include "platform/text/utf8_text.h"
#include "platform/window/caption_room.h"

namespace algselect {

namespace {

// Keeps the order of the table, so an item's index in the combo is its index in the table.
QStringList Items(const ParamCombo& combo) {
    QStringList items;
    for (int i = 0; i < combo.item_count; ++i) {
        items << platform::to_qstring(combo.items[static_cast<std::size_t>(i)]);
    }
    return items;
}

// Word wrap lets a long caption take several lines and not force its grid column wide.
QLabel* FieldLabel(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(platform::to_qstring(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TForm1::TForm1(const std::filesystem::path& program_folder, QWidget* parent)
    : QMainWindow(parent), program_folder_(program_folder) {
    setObjectName("Form1");
    setWindowTitle("Программа принятия проектных решений - by ZOK");
    // Makes the menus and their items only; they join the bar in BuildMenuBar. The items must
    // exist before the start handler runs, and Run enables N2 through its pointer.
    BuildMenu();
    platform::EnterPressesFocusedButton(this);
    resize(546, 373);
    platform::KeepCaptionWhole(*this);

    const QString folder = QString::fromStdString(program_folder_.string());
    const QString bd = QString::fromStdString(ProgramFile("default.bd").string());
    const QString par = QString::fromStdString(ProgramFile("default.par").string());
    // Both open dialogs start on the default file in the program folder. The save dialogs get the
    // folder and an extension but no file name, so none is proposed here for overwriting.
    OpenDialog1.FileName = bd;
    OpenDialog1.InitialDir = folder;
    OpenDialog1.Filter = "Базы данных САПР|*.bd|Все файлы|*.*";
    SaveDialog1.InitialDir = folder;
    SaveDialog1.DefaultExt = "bd";
    SaveDialog1.Filter = OpenDialog1.Filter;
    OpenDialog2.FileName = par;
    OpenDialog2.InitialDir = folder;
    OpenDialog2.Filter = "Файл параметров САПР|*.par|Все файлы|*.*";
    SaveDialog2.InitialDir = folder;
    SaveDialog2.DefaultExt = "par";
    SaveDialog2.Filter = OpenDialog2.Filter;

    // The help of the start comes before the main window and needs nothing of it but the menu's
    // items, so the menu bar, the tabs, the panels and the status bar are made once it has been
    // shown.
    Run(&TForm1::FormCreate);
    BuildMenuBar();
    // BuildTabs creates the central widget and its column, which BuildPanels then extends.
    // SetTabOrder comes after both because it links fields, combos and buttons that the two of
    // them make.
    BuildTabs();
    BuildPanels();
    SetTabOrder();
    StatusBar1 = new platform::StatusBar("StatusBar1", this);
    StatusBar1->SetPanelText(
        "Добро пожаловать в программу выбора оптимальных алгоритмов САПР ЗАРН ЭВА, сделанную "
        "ZOK!");
    setStatusBar(StatusBar1);
}

TForm1::~TForm1() = default;

// Calls the handler inside the platform's guard, then looks at the parameters whichever handler
// ran. Handlers that fill Tables, such as Teach_calcClick, therefore need not enable N2
// themselves.
void TForm1::Run(void (TForm1::*handler)()) {
    platform::RunHandler(this, [this, handler] { (this->*handler)(); });
    // Parameters that a file or a learning put in memory make the decision available, also after
    // a malformed default file at start.
    if (Tables.filled && N2 != nullptr) {
        N2->setEnabled(true);
    }
}

void TForm1::BuildMenu() {
    // The handler pointer is copied into the callback, which outlives this function. An empty
    // shortcut string gives an empty key sequence, so the item has no shortcut.
    auto item = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut,
                       bool enabled, void (TForm1::*handler)()) {
        return platform::AddMenuItem(menu, name, caption, QKeySequence(shortcut), enabled,
                                     [this, handler] { Run(handler); });
    };
    File = platform::MakeMenu(this, "File", "Файл");
    File_Exit = item(File, "File_Exit", "Выход", "", true, &TForm1::File_ExitClick);
    Teach = platform::MakeMenu(this, "Teach", "Обучение");
    Teach_OpenBD =
        item(Teach, "Teach_OpenBD", "Открыть БД...", "Ctrl+O", true, &TForm1::Teach_OpenBDClick);
    // Items made disabled wait for data: opening a base enables this one and Teach_calc, a
    // finished learning enables Teach_SaveParam, and Run enables N2.
    Teach_SaveBD = item(Teach, "Teach_SaveBD", "Сохранить текущую БД как...", "Ctrl+S", false,
                        &TForm1::Teach_SaveBDClick);
    N3 = platform::AddMenuSeparator(Teach, "N3");
    Teach_calc = item(Teach, "Teach_calc", "Рассчитать параметры", "Ctrl+R", false,
                      &TForm1::Teach_calcClick);
    Teach_SaveParam = item(Teach, "Teach_SaveParam", "Сохранить параметры...", "", false,
                           &TForm1::Teach_SaveParamClick);
    Work = platform::MakeMenu(this, "Work", "Принятие решения");
    N2 = item(Work, "N2", "Запуск принятия решения", "Ctrl+Z", false, &TForm1::N2Click);
    N1 = platform::AddMenuSeparator(Work, "N1");
    Work_OpenParam = item(Work, "Work_OpenParam", "Открыть параметры...", "", true,
                          &TForm1::Work_OpenParamClick);
    N4 = platform::MakeMenu(this, "N4", "Помощь");
    N5 = item(N4, "N5", "Помощь", "F1", true, &TForm1::N5Click);
    N6 = platform::AddMenuSeparator(N4, "N6");
    N7 = item(N4, "N7", "О программе...", "Ctrl+F1", true, &TForm1::N7Click);
}

void TForm1::BuildMenuBar() {
    // QMainWindow creates its menu bar on the first call of menuBar().
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    for (QMenu* menu : {File, Teach, Work, N4}) {
        MainMenu1->addMenu(menu);
    }
}

void TForm1::BuildTabs() {
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    PageControl1 = new platform::PageControl("PageControl1", central);
    // The stretch of 1 gives the pages all spare height; the panels that BuildPanels adds below
    // have none and keep their natural height.
    column->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    // TabSheet3 is added before TabSheet2, so a page's position differs from the number in its
    // name. Code that needs a certain page should go by the widget and not by a position.
    PageControl1->AddPage(TabSheet1, "Компоновка");
    PageControl1->AddPage(TabSheet3, "Размещение");
    PageControl1->AddPage(TabSheet2, "Трассировка");
    PageControl1->on_changing = [this] {
        // Starts as true, so a check that ends before the assignment does not block the turn of
        // the page.
        bool allow = true;
        platform::RunHandler(this, [&] { allow = PageControl1Changing(); });
        return allow;
    };
    PageControl1->on_change = [this] { Run(&TForm1::PageControl1Change); };
    // A page the program turns to (a refused "Запуск", a new mode) is the page left next, as one
    // turned by hand is; otherwise the next turn would copy the shared fields from a stale tab.
    PageControl1->on_program_change = [this] { PreviousTab = PageControl1->ActivePage(); };

    for (const ParamField& f : ParamFieldTable) {
        // Made without a parent; the grid in build_tab takes it over. An edit whose index is in
        // none of the lists passed there would stay outside the window.
        auto* edit = new platform::Edit(platform::to_qstring(f.control), nullptr, f.max_length);
        edit->setMaximumWidth(90);
        // A copy for the callbacks, which are called long after the loop's reference is gone.
        const int index = f.index;
        // The character is passed by reference, so the handler can change it before the edit uses
        // it.
        edit->on_key_press = [this, index](QChar& key) { Edit1KeyPress(index, key); };
        edit->on_exit = [this, index] {
            platform::RunHandler(this, [this, index] { Edit1Exit(index); });
        };
        fields_[static_cast<std::size_t>(index)] = edit;
    }
    auto combo = [this](const char* name) {
        // The name is also the key of the combo's entry in the table. build_tab looks the label up
        // again by object name, so the two must stay equal.
        auto* box = new platform::ComboBox(name, Items(ComboSpec(name)));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Sizes the combo for 24 characters and not for its longest item, which could otherwise
        // widen the whole window.
        box->setMinimumContentsLength(24);
        box->on_key_press = [this, box](QChar& key) { ComboBox1KeyPress(box, key); };
        return box;
    };
    ComboBox1 = combo("ComboBox1");
    ComboBox2 = combo("ComboBox2");
    ComboBox3 = combo("ComboBox3");
    ComboBox4 = combo("ComboBox4");
    ComboBox5 = combo("ComboBox5");
    ComboBox6 = combo("ComboBox6");
    ComboBox7 = combo("ComboBox7");
    ComboBox8 = combo("ComboBox8");

    // Each tab: a group box of labelled fields and combos over the panel of its algorithm combo.
    auto build_tab = [this](QWidget* tab, const char* box_name, const std::vector<int>& left,
                            const std::vector<int>& right,
                            std::initializer_list<platform::ComboBox*> combos,
                            platform::Panel*& panel, const char* panel_name,
                            platform::ComboBox* algorithm) {
        auto* page = new QVBoxLayout(tab);
        auto* box = new QGroupBox("Параметры", tab);
        box->setObjectName(box_name);
        page->addWidget(box, 1);
        auto* grid = new QGridLayout(box);
        // Puts labels in the given column and edits in the next one, and returns the first free
        // row.
        auto place = [&](const std::vector<int>& fields, int column) {
            int row = 0;
            for (int i : fields) {
                // The entry is taken by position while the edits were stored by f.index, so entry
                // i of the table must carry index i; otherwise a label would stand beside another
                // field's edit.
                const ParamField& f = ParamFieldTable[static_cast<std::size_t>(i)];
                grid->addWidget(FieldLabel(f.label, box), row, column);
                grid->addWidget(FieldEdit(i), row, column + 1);
                ++row;
            }
            return row;
        };
        // The combos start below the longer column. On TabSheet1 the left side has 4 fields and
        // the right 3, so max(4, 3) puts ComboBox2 in row 4 and ComboBox3 in row 5.
        int row = std::max(place(left, 0), place(right, 2));
        for (platform::ComboBox* c : combos) {
            grid->addWidget(FieldLabel(ComboSpec(c->objectName().toStdString()).label, box), row,
                            0);
            // Spans the first edit column and the whole right pair, leaving column 0 for the
            // label.
            grid->addWidget(c, row, 1, 1, 3);
            ++row;
        }
        // Only the label columns stretch, since the edits are limited to 90 pixels. Without
        // right-hand fields, column 2 would take no share.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(2, right.empty() ? 0 : 1);
        // The parameter is a reference to the window's own pointer, so this sets Panel1, Panel2 or
        // Panel3, which BuildPanels hides later.
        panel = new platform::Panel(panel_name, tab);
        auto* line = new QHBoxLayout(panel);
        line->addWidget(FieldLabel(ComboSpec(algorithm->objectName().toStdString()).label, panel));
        line->addWidget(algorithm, 1);
        page->addWidget(panel);
    };
    build_tab(TabSheet1, "GroupBox1", {0, 1, 2, 3}, {4, 5, 6}, {ComboBox2, ComboBox3}, Panel1,
              "Panel1", ComboBox1);
    // Field 21 closes the left column although its number follows those on the right; SetTabOrder
    // has the matching order.
    build_tab(TabSheet3, "GroupBox3", {15, 16, 17, 21}, {18, 19, 20}, {ComboBox4, ComboBox7},
              Panel3, "Panel3", ComboBox8);
    build_tab(TabSheet2, "GroupBox2", {7, 8, 9, 10}, {11, 12, 13, 14}, {ComboBox5}, Panel2,
              "Panel2", ComboBox6);
}

void TForm1::BuildPanels() {
    // The cast is unchecked and relies on BuildTabs having given the central widget a QVBoxLayout.
    // A change of layout there must be made here too.
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    auto button = [](const char* name, const char* caption, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Panel4 = new platform::Panel("Panel4", centralWidget());
    auto* launch = new QHBoxLayout(Panel4);
    Button1 = button("Button1", "Запуск", Panel4);
    launch->addStretch(1);
    launch->addWidget(Button1);
    launch->addStretch(1);
    column->addWidget(Panel4);

    Panel5 = new platform::Panel("Panel5", centralWidget());
    auto* bar = new QHBoxLayout(Panel5);
    Button2 = button("Button2", "Назад", Panel5);
    Edit16 = new platform::Edit("Edit16", Panel5);
    // Shows the record number, which is set by the program and not typed. It takes no tab stop and
    // is also left out of the chain in SetTabOrder.
    Edit16->setReadOnly(true);
    Edit16->SetTabStop(false);
    Edit16->setMaximumWidth(60);
    Edit16->setAlignment(Qt::AlignCenter);
    Edit16->on_key_press = [this](QChar& key) { Edit16KeyPress(key); };
    Button3 = button("Button3", "Вперед", Panel5);
    Button4 = button("Button4", "Изменить", Panel5);
    Button5 = button("Button5", "Удалить", Panel5);
    Button6 = button("Button6", "Добавить", Panel5);
    // The casts give the list one element type; a braced list that mixes QPushButton and Edit
    // pointers could not be deduced for the loop.
    for (QWidget* w : {static_cast<QWidget*>(Button2), static_cast<QWidget*>(Edit16),
                       static_cast<QWidget*>(Button3), static_cast<QWidget*>(Button4),
                       static_cast<QWidget*>(Button5), static_cast<QWidget*>(Button6)}) {
        bar->addWidget(w);
    }
    column->addWidget(Panel5);

    const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
        {Button1, &TForm1::Button1Click}, {Button2, &TForm1::Button2Click},
        {Button3, &TForm1::Button3Click}, {Button4, &TForm1::Button4Click},
        {Button5, &TForm1::Button5Click}, {Button6, &TForm1::Button6Click},
    };
    for (const auto& [b, handler] : clicks) {
        // The init capture copies the handler out of the structured binding, which C++17 does not
        // let a lambda capture directly.
        connect(b, &QPushButton::clicked, this, [this, handler = handler] { Run(handler); });
    }

    // Until a database or a decision asks for them, the window shows only its menu and status.
    PageControl1->hide();
    // Panels 1 to 3 lie inside the pages but are hidden on their own, so showing PageControl1
    // again does not bring them back; each must be shown explicitly.
    for (platform::Panel* p : {Panel1, Panel2, Panel3, Panel4, Panel5}) {
        p->hide();
    }
}

// Qt's default focus order is that of creation, which would put all the edits before the first
// combo. This chain goes page by page in the order of the tabs, with each algorithm combo last on
// its page, and ends with the buttons.
void TForm1::SetTabOrder() {
    std::vector<QWidget*> order;
    for (int i = 0; i <= 6; ++i) {
        order.push_back(FieldEdit(i));
    }
    order.insert(order.end(), {ComboBox2, ComboBox3, ComboBox1});
    // Goes across the rows of the placement page: 15 and 18, 16 and 19, 17 and 20, then 21 alone.
    // The other two pages go down the left column and then the right one.
    for (int i : {15, 18, 16, 19, 17, 20, 21}) {
        order.push_back(FieldEdit(i));
    }
    order.insert(order.end(), {ComboBox4, ComboBox7, ComboBox8});
    for (int i = 7; i <= 14; ++i) {
        order.push_back(FieldEdit(i));
    }
    // Button6 comes right after Button1 and before Button2, though it stands last in its panel on
    // screen.
    order.insert(order.end(),
                 {ComboBox5, ComboBox6, Button1, Button6, Button2, Button3, Button4, Button5});
    QWidget::setTabOrder(PageControl1->TabBar(), order.front());
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back. Both must already be in the same window, which the layouts have seen to by
    // now.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

}  // namespace algselect
