// The step forms are readable: no text of a form lies under another control or outside the form,
// and the fixed cells of the confirmation grids hold their design-time texts whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {
namespace {

// The controls that show text or take input, with their places on the form.
struct Shown {
    QString name;
    QRect place;
};

QString Describe(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return "label \"" + label->text() + "\"";
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return "button \"" + button->text() + "\"";
    }
    return w->metaObject()->className() + QString(" ") + w->objectName();
}

// The room a label's text takes: the whole label when it wraps, else the text's own width.
QRect TextPlace(const QWidget* form, const QWidget* w) {
    QRect place(w->mapTo(form, QPoint(0, 0)), w->size());
    if (const auto* label = qobject_cast<const QLabel*>(w);
        label != nullptr && !label->wordWrap()) {
        place.setWidth(std::min(
            place.width(), QFontMetrics(label->font()).horizontalAdvance(label->text().trimmed())));
    }
    return place;
}

std::vector<Shown> ShownControls(const QWidget* form) {
    std::vector<Shown> shown;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool text_or_input =
            qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
            qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QListWidget*>(w) != nullptr;
        // Radio items lie inside their group; the group's own caption is not a child control.
        if (!text_or_input || qobject_cast<QRadioButton*>(w) != nullptr || !w->isVisibleTo(form)) {
            continue;
        }
        // Controls inside a list are parts of it.
        if (w->parentWidget() != nullptr &&
            qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()) != nullptr) {
            continue;
        }
        shown.push_back({Describe(w), TextPlace(form, w)});
    }
    return shown;
}

// Every pair of controls that overlap, and every control that leaves the form.
std::vector<std::string> Faults(const QWidget* form) {
    std::vector<std::string> faults;
    const std::vector<Shown> shown = ShownControls(form);
    const QRect inside(QPoint(0, 0), form->size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!inside.contains(shown[i].place)) {
            faults.push_back((shown[i].name + " leaves the form").toStdString());
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].place.intersects(shown[j].place)) {
                faults.push_back((shown[i].name + " covers " + shown[j].name).toStdString());
            }
        }
    }
    return faults;
}

class FormLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        XSet& x = program.state.XSet;
        x.nX = 6;
        YSet& y = program.state.YSet;
        y.nY = 7;
        for (int s = 1; s <= kMaxSolutions; ++s) {
            const float solution[] = {100, 100, 28, 33, 10.5f, 14.5f};
            for (int p = X_Nx; p <= X_Lsry; ++p) {
                x.value(p, s) = solution[p - 1];
            }
        }
        for (int c = 1; c <= kMaxCombinations; ++c) {
            const float combination[] = {96, 14, 3, 3, 5, 5, 2.5f, 3, 0.75f};
            for (int f = Y_B; f <= Y_r; ++f) {
                y.value(f, c) = combination[f - 1];
            }
        }
    }

    testing::RunFolder folder;
    testing::MessageBoxes boxes;
    testing::StartedProgram run;
    Program& program = run.program;
};

TEST_F(FormLayout, NoTextLiesUnderAnotherControlOrOutsideItsForm) {
    using Empty = std::vector<std::string>;
    EXPECT_EQ(Faults(new TInputF(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TInputxF(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TInputy2F(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TreqF(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TMatrSelF(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TExpertF(program, run.main)), Empty());
    EXPECT_EQ(Faults(new TInpgrfF(program, run.main)), Empty());

    // The result of a decision with the longest head texts, routing probability lines included.
    program.state.ModuleSettings = {1, 3, 2};
    program.state.CriterionFlags[OUT_Lsrx] = 1;
    program.state.OpinionSlots[1] = {1, 1, 0};
    program.state.ExpertCount = 1;
    program.state.SlotCount = 2;
    const DecisionOutcome decided =
        RunDecision(program.state, program.report_path, program.separator);
    ASSERT_TRUE(decided.computed);
    auto* result = new TResultF(program, run.main, decided.texts);
    ASSERT_EQ(result->Label(50)->text(), "печатная плата");
    EXPECT_EQ(Faults(result), Empty());
}

TEST_F(FormLayout, EveryChartDrawsWhereNoOtherChartCoversIt) {
    auto* charts = new TGrafF(program, run.main);
    const QRect inside(QPoint(0, 0), charts->size());
    std::vector<QRect> drawn;
    for (int c = 1; c <= kOutputCount; ++c) {
        const QWidget* view = charts->VtChart(c)->findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        drawn.emplace_back(view->mapTo(charts, QPoint(0, 0)), view->size());
        EXPECT_TRUE(inside.contains(drawn.back())) << c;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_FALSE(drawn[i].intersects(drawn[j]))
                << "VtChart" << i + 1 << " VtChart" << j + 1;
        }
    }
}

TEST_F(FormLayout, GridCellsHoldTheirDesignTextsWhole) {
    program.state.XSet.nX = 0;
    program.state.YSet.nY = 0;
    auto* req = new TreqF(program, run.main);
    const auto fits = [](const QLabel* cell) {
        return QFontMetrics(cell->font()).horizontalAdvance(cell->text()) <= cell->width();
    };
    for (int s = 1; s <= kMaxSolutions; ++s) {
        for (int p = X_Nx; p <= X_Lsry; ++p) {
            EXPECT_TRUE(fits(req->XCell(p, s))) << req->XCell(p, s)->objectName().toStdString();
        }
    }
    for (int c = 1; c <= kMaxCombinations; ++c) {
        for (int f = Y_B; f <= Y_r; ++f) {
            EXPECT_TRUE(fits(req->YCell(f, c))) << req->YCell(f, c)->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace uncertainty
