// The layout check that the programs' window tests rely on finds each kind of unreadable place:
// a text one pixel short of its room, a control under another or on a frame's line, and a memo
// that hides lines, cuts its last visible one or breaks a line of the program.

#include "platform/testing/layout_check.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/memo.h"
#include "platform/testing/qt_application.h"

namespace platform::testing {
namespace {

const QString kText = "Среднее количество активных выводов элемента";

QLabel* Label(QWidget* window, const QString& text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, window);
    label->setGeometry(x, y, width, height);
    return label;
}

// A memo of `lines` lines showing `shown` whole lines, plus `extra` pixels of the next one.
Memo* MemoOf(QWidget* window, int lines, int shown, int extra) {
    auto* memo = new Memo("Memo1", window);
    QStringList text;
    for (int i = 1; i <= lines; ++i) {
        text << QString::number(i);
    }
    memo->SetText(text.join('\n'));
    memo->setGeometry(4, 4, memo->SizeFor(20, shown).width(),
                      memo->SizeFor(20, shown).height() + extra);
    return memo;
}

struct Case {
    const char* what;
    std::function<void(QWidget*)> build;
    const char* fault;  // a part of the one expected fault; empty for a readable window
};

TEST(LayoutCheck, FindsEachKindOfUnreadablePlace) {
    const QFontMetrics metrics(QApplication::font());
    const int wide = metrics.horizontalAdvance(kText);
    const int high = metrics.height();
    const int line = metrics.lineSpacing();
    const Case cases[] = {
        {"a label with just its room", [&](QWidget* w) { Label(w, kText, 4, 4, wide, high); }, ""},
        {"a label a pixel too narrow", [&](QWidget* w) { Label(w, kText, 4, 4, wide - 1, high); },
         "needs"},
        {"a label a pixel too low", [&](QWidget* w) { Label(w, kText, 4, 4, wide, high - 1); },
         "needs"},
        {"a wrapped label that needs a third line",
         [&](QWidget* w) { Label(w, kText, 4, 4, wide * 2 / 5, 2 * line)->setWordWrap(true); },
         "needs"},
        {"a button too narrow for its text",
         [&](QWidget* w) { (new QPushButton(kText, w))->setGeometry(4, 4, wide, 30); }, "needs"},
        {"a field over a label",
         [&](QWidget* w) {
             Label(w, "Tx:", 4, 4, 60, high);
             (new QLineEdit(w))->setGeometry(10, 4, 60, 21);
         },
         "covers"},
        {"a label on a frame's title",
         [&](QWidget* w) {
             (new QGroupBox("Входные параметры модуля", w))->setGeometry(4, 4, 300, 100);
             Label(w, "B", 10, 6, 20, high);
         },
         "crosses the line"},
        {"a memo that shows all its lines", [](QWidget* w) { MemoOf(w, 4, 4, 0); }, ""},
        {"a memo without a scroll bar that hides lines",
         [](QWidget* w) { MemoOf(w, 6, 4, 0)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); },
         "shows 4 of 6 lines"},
        {"a scrolled memo ending on a whole line", [](QWidget* w) { MemoOf(w, 10, 4, 0); }, ""},
        {"a scrolled memo showing half a line", [&](QWidget* w) { MemoOf(w, 10, 4, line / 2); },
         "cuts its last visible line"},
        {"a scrolled memo showing the tops of a line's capitals",
         [](QWidget* w) { MemoOf(w, 10, 4, 3); }, "cuts its last visible line"},
        {"a memo line that runs out of sight",
         [](QWidget* w) {
             Memo* memo = MemoOf(w, 1, 1, 0);
             memo->setLineWrapMode(QPlainTextEdit::NoWrap);
             memo->SetText(QString(30, '-'));
         },
         "hides the end of the line"},
        {"a rule line broken by the memo's width",
         [](QWidget* w) { MemoOf(w, 1, 1, 0)->SetText(QString(30, '+')); }, "breaks the line"},
    };
    for (const Case& c : cases) {
        auto window = std::make_unique<QWidget>();
        window->resize(600, 300);
        c.build(window.get());
        settle(window.get());
        const std::vector<std::string> faults = layout_faults(window.get());
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ":\n" << layout_report(faults);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.what << ":\n" << layout_report(faults);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        }
    }
}

}  // namespace
}  // namespace platform::testing
