#pragma once
// The main window of the algorithm-selection program: the menu bar, the three task tabs with their
// fields and combo boxes, the decision button, the record bar and the status bar, and the
// program-wide values every command works on.

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <string_view>

#include "algselect/core/case_base.h"
#include "algselect/core/class_tables.h"
#include "algselect/core/field_table.h"
#include "algselect/core/matrix.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/page_control.h"
#include "platform/forms/panel.h"
#include "platform/forms/status_bar.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace algselect {

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs FormCreate: the start-up, help pop-up included, happens before
    // the window is first shown. Every fixed file name is taken from `program_folder`.
    explicit TForm1(const std::filesystem::path& program_folder, QWidget* parent = nullptr);
    ~TForm1() override;

    // Program-wide values.
    char DecSep = '.';
    bool StartupFlag = true;
    QWidget* PreviousTab = nullptr;
    // Scratch parameter vectors of partitioning, placement and routing.
    std::array<Matrix, 3> WorkVectors{Matrix(1, 9), Matrix(1, 9), Matrix(1, 9)};
    CaseBase Cases;
    ClassTables Tables;

    // Menu bar.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File = nullptr;
    QMenu* Teach = nullptr;
    QMenu* Work = nullptr;
    QMenu* N4 = nullptr;
    QAction* File_Exit = nullptr;
    QAction* Teach_OpenBD = nullptr;
    QAction* Teach_SaveBD = nullptr;
    QAction* N3 = nullptr;
    QAction* Teach_calc = nullptr;
    QAction* Teach_SaveParam = nullptr;
    QAction* N2 = nullptr;
    QAction* N1 = nullptr;
    QAction* Work_OpenParam = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;

    // Tabs, combo boxes, panels, buttons.
    platform::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // partitioning
    QWidget* TabSheet2 = nullptr;  // routing
    QWidget* TabSheet3 = nullptr;  // placement
    platform::ComboBox* ComboBox1 = nullptr;
    platform::ComboBox* ComboBox2 = nullptr;
    platform::ComboBox* ComboBox3 = nullptr;
    platform::ComboBox* ComboBox4 = nullptr;
    platform::ComboBox* ComboBox5 = nullptr;
    platform::ComboBox* ComboBox6 = nullptr;
    platform::ComboBox* ComboBox7 = nullptr;
    platform::ComboBox* ComboBox8 = nullptr;
    platform::Panel* Panel1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    platform::Panel* Panel3 = nullptr;
    platform::Panel* Panel4 = nullptr;
    platform::Panel* Panel5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    platform::Edit* Edit16 = nullptr;  // the record number
    platform::StatusBar* StatusBar1 = nullptr;

    // File dialogs of the case database and of the parameter file.
    platform::FileDialog OpenDialog1{platform::FileDialog::Kind::Open, "OpenDialog1"};
    platform::FileDialog SaveDialog1{platform::FileDialog::Kind::Save, "SaveDialog1"};
    platform::FileDialog OpenDialog2{platform::FileDialog::Kind::Open, "OpenDialog2"};
    platform::FileDialog SaveDialog2{platform::FileDialog::Kind::Save, "SaveDialog2"};

    // Operations on the fields.
    platform::Edit* FieldEdit(int index) const;
    double CheckFieldRange(int index) const;
    void FocusFirstField();
    void ClearFields();
    void SyncEqualFields(QWidget* start_tab);
    void ClampFieldsToRange();
    FieldTexts ReadFieldTexts() const;
    void WriteFieldTexts(const FieldTexts& texts);

    // The task tabs.
    QWidget* TabOf(TaskGroup group) const;
    // The task of a tab; nullopt for anything else.
    std::optional<TaskGroup> GroupOf(const QWidget* tab) const;
    TaskGroup ActiveGroup() const;
    TabsShown ShownTabs() const;
    platform::ComboBox* AlgorithmCombo(TaskGroup group) const;
    platform::Panel* AlgorithmPanel(TaskGroup group) const;

    // The three display modes; each sets what is shown, the callers do the rest.
    void ShowInitialMode();
    void ShowBrowseMode();
    void ShowDecisionMode(bool partitioning, bool placement, bool routing);
    bool InBrowseMode() const;
    void GrowToContents();

    // Files beside the program.
    std::filesystem::path ProgramFile(std::string_view name) const;
    // The file in a new viewer, modally; `caption` replaces the viewer's own when given.
    void ShowTextFile(std::string_view name, const QString& caption = {});
    // A help text, unless the help pop-ups are switched off by NoneHelp.
    void ShowHelp(std::string_view name);
    // A message box captioned "Error".
    void ShowError(const QString& text);

    // Handlers of this window.
    void FormCreate();
    void File_ExitClick();
    void N5Click();
    void N7Click();
    bool PageControl1Changing();
    void PageControl1Change();
    void Edit1Exit(int index);
    void Edit1KeyPress(int index, QChar& key);
    void ComboBox1KeyPress(QWidget* combo, QChar& key);
    void Edit16KeyPress(QChar& key);

    // Handlers of the case database, learning, parameter file and decision commands.
    void Teach_OpenBDClick();
    void Teach_SaveBDClick();
    void Teach_calcClick();
    void Teach_SaveParamClick();
    void Work_OpenParamClick();
    void N2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    // Shows the record that the record number names on the active tab.
    void ShowRecord();

  private:
    void BuildMenu();
    void BuildTabs();
    void BuildMenuBar();
    void BuildPanels();
    void SetTabOrder();
    // Runs a handler with its one catch.
    void Run(void (TForm1::*handler)());

    std::filesystem::path program_folder_;
    std::array<platform::Edit*, kFieldCount> fields_{};
};

}  // namespace algselect
