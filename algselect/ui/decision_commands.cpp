// The decision command: the help text, the choice of the result file and of the tasks, decision
// mode with the imported parameters; and "Запуск", which decides and shows the report.

#include <QCheckBox>

#include "algselect/core/decision.h"
#include "algselect/core/import.h"
#include "algselect/core/report.h"
#include "algselect/core/text_viewer.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/param_vector_controls.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "common/save_failure_text.h"
#include "common/text_file.h"
#include "platform/text/utf8_text.h"

namespace algselect {

void TForm1::N2Click() {
    ShowHelp(kDecisionHelpFile);

    // Both files are read whole now, so the import sees them as they were when the dialog opened.
    const std::optional<std::string> forecast = common::read_file(ProgramFile(kForecastResultPath));
    const std::optional<std::string> uncertainty =
        common::read_file(ProgramFile(kUncertaintyResultPath));
    const std::string* source = nullptr;
    if (forecast || uncertainty) {
        const SourceChoice choice =
            SourceDialogItems(forecast.has_value(), uncertainty.has_value());
        std::vector<QString> items;
        for (std::string_view item : choice.items) {
            items.push_back(platform::to_qstring(item));
        }
        TForm4 dialog(items, choice.preset, this);
        dialog.exec();
        switch (ChosenSource(forecast.has_value(), uncertainty.has_value(), dialog.ItemIndex())) {
            case ImportSource::Forecast:
                source = &*forecast;
                break;
            case ImportSource::Uncertainty:
                source = &*uncertainty;
                break;
            case ImportSource::None:
                break;
        }
    }

    bool partitioning = false, placement = false, routing = false;
    {
        TForm3 tasks(this);
        tasks.exec();
        partitioning = tasks.CheckBox1->isChecked();
        placement = tasks.CheckBox3->isChecked();
        routing = tasks.CheckBox2->isChecked();
    }
    Panel5->hide();

    FieldTexts texts = ReadFieldTexts();
    HomogeneityItems homogeneity{ComboBox2->ItemIndex(), ComboBox4->ItemIndex()};
    if (!partitioning && !placement && !routing) {
        ShowInitialMode();
    } else {
        // Decision mode starts from empty fields and combos; the algorithm combos keep their item.
        ShowDecisionMode(partitioning, placement, routing);
        texts = FieldTexts{};
        homogeneity = HomogeneityItems{};
        for (platform::ComboBox* combo : {ComboBox3, ComboBox7, ComboBox5}) {
            combo->SetItemIndex(-1);
        }
        if (source != nullptr) {
            const ImportResult imported = ImportResultFile(*source);
            ApplyImport(imported, DecSep, texts);
            if (imported.read_error) {
                ShowError(platform::to_qstring(kImportErrorText));
            }
        }
    }

    // Clamped and mirrored before they reach the fields, so no field cuts a text longer than it
    // accepts from typing.
    const std::vector<int> unreadable = algselect::ClampFieldsToRange(texts, ShownTabs(), DecSep);
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        ShowError("Ошибка MaxMin!");
    }
    algselect::SyncEqualFields(texts, homogeneity, TaskGroup::Partitioning, ShownTabs());
    WriteFieldTexts(texts);
    ComboBox2->SetItemIndex(homogeneity.partitioning);
    ComboBox4->SetItemIndex(homogeneity.placement);

    for (QWidget* tab : {TabSheet1, TabSheet2, TabSheet3}) {
        if (PageControl1->PageVisible(tab)) {
            PageControl1->SetActivePage(tab);
            break;
        }
    }
    PreviousTab = PageControl1->ActivePage();
}

void TForm1::Button1Click() {
    if (!Tables.filled) {
        ShowError(
            "Параметры классов алгоритмов не заданы!\nОткройте файл параметров или рассчитайте "
            "параметры по базе данных.");
        return;
    }
    SyncEqualFields(PageControl1->ActivePage());

    std::array<std::optional<ParamVector>, 3> vectors;
    for (TaskGroup group : {TaskGroup::Partitioning, TaskGroup::Routing, TaskGroup::Placement}) {
        if (!PageControl1->PageVisible(TabOf(group))) {
            continue;
        }
        ParamVector& work = WorkVectors[static_cast<std::size_t>(group)];
        if (!BuildGroupVector(*this, group, work)) {
            ShowError("Неверный параметр!");
            return;
        }
        vectors[static_cast<std::size_t>(group)] = work;
    }

    const DecisionRun run = DecideTasks(vectors, Tables, FieldMin, FieldMax);
    if (run.error != DecisionError::None) {
        ShowError(
            "Параметры классов алгоритмов испорчены!\nОткройте другой файл параметров или "
            "рассчитайте параметры заново.");
        return;
    }
    // A report that could not be written is told, and no older report is shown in its place.
    const common::WriteOutcome written =
        WriteReportFile(ProgramFile(kReportFileName), run.decisions);
    if (!written.ok()) {
        ShowError("Ошибка при записи файла\n" +
                  platform::to_qstring(common::save_failure_text(written)));
        return;
    }
    ShowTextFile(kReportFileName, "Решение:");
}

}  // namespace algselect
