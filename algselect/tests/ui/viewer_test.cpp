// The text viewer: what it shows for a file, Escape, and the credits behind the typed phrase.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "algselect/core/text_viewer.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/text_viewer_form.h"

namespace algselect {
namespace {

// Gives each test a new form, already shown and active, and a temporary folder for the files it
// loads. The folder is declared before the form, so the form is destroyed first and the folder is
// removed last.
class Viewer : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm2>();
        form->show();
        form->activateWindow();
        // Typing and focus need an active window. A fatal failure here makes gtest skip the test
        // body, so no test goes on with a form that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Type(const char* keys) { QTest::keyClicks(viewer().Memo1, keys); }

    testing::ProgramFolder folder;
    std::unique_ptr<TForm2> form;
    TForm2& viewer() { return *form; }
};

TEST_F(Viewer, AMissingFileLeavesTheWarningOnScreen) {
    // Nothing has been written to the folder, so the load must fail and leave the text and the
    // title as they were before it.
    EXPECT_FALSE(viewer().LoadTextFile(folder.path() / "Help2.txt"));
    EXPECT_EQ(viewer().Memo1->toPlainText(),
              "   Входной файл испорчен! Возможно, \nнекоторые файлы удалены. Восстановите \nих.");
    EXPECT_EQ(viewer().windowTitle(), "Помощь:");
    EXPECT_TRUE(viewer().Memo1->isReadOnly());
}

TEST_F(Viewer, ACrLfFileOfThreeLinesShowsThreeLines) {
    folder.WriteText("znach3.txt", "один\r\nдва\r\nтри");
    EXPECT_TRUE(viewer().LoadTextFile(folder.path() / "znach3.txt"));
    // The file's own CR stays at the end of each line and the break adds CR LF, so "один\r\nдва"
    // comes back as "один\r\r\nдва". The plain text on screen must show neither an extra CR nor an
    // empty line.
    EXPECT_EQ(viewer().Memo1->Text(), "один\r\r\nдва\r\r\nтри");
    EXPECT_EQ(viewer().Memo1->toPlainText(), "один\nдва\nтри");
}

TEST_F(Viewer, ThePhraseStartsTheCreditsAndThePictureFollowsThem) {
    viewer().Memo1->setFocus();
    Type("mark we");
    // A wrong character in the last place must not start the credits, and the whole phrase typed
    // again after it must.
    Type("x");
    EXPECT_FALSE(viewer().Timer1->isActive());
    Type("mark wev");
    EXPECT_TRUE(viewer().Timer1->isActive());
    EXPECT_EQ(viewer().Timer1->interval(), 100);
    EXPECT_EQ(viewer().Memo1->Text(), "");

    // One tick adds one code point, which is why the credits are counted as UTF-32 and not as
    // QString units. Calling the handler directly spares the wait of 100 ms for each character.
    const std::u32string_view credits = CreditsText();
    for (std::size_t i = 0; i < credits.size(); ++i) {
        viewer().Timer1Timer();
    }
    EXPECT_EQ(viewer().Memo1->Text(),
              QString::fromUcs4(credits.data(), static_cast<qsizetype>(credits.size())));
    EXPECT_TRUE(viewer().Panel2->isHidden());
    // The last character and the picture come on different ticks: after as many ticks as
    // characters the panel is still hidden, and one more stops the timer and reveals it.
    viewer().Timer1Timer();
    EXPECT_FALSE(viewer().Timer1->isActive());
    EXPECT_FALSE(viewer().Panel2->isHidden());
    EXPECT_EQ(viewer().Image1->pixmap().size(), QSize(143, 176));
}

// Progress in the phrase is shared by the viewers and outlives a change of window: "mark" goes to
// the first form and " wev" to the second, whose own timer must start.
TEST_F(Viewer, APhraseBegunInOneViewerIsFinishedInTheNext) {
    viewer().Memo1->setFocus();
    Type("mark");
    TForm2 next;
    next.show();
    next.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&next));
    next.Memo1->setFocus();
    QTest::keyClicks(next.Memo1, " wev");
    EXPECT_TRUE(next.Timer1->isActive());
}

TEST_F(Viewer, EscapeClosesAlsoDuringTheCredits) {
    viewer().Memo1->setFocus();
    Type("mark wev");
    viewer().Timer1Timer();
    QTest::keyClick(viewer().Memo1, Qt::Key_Escape);
    EXPECT_FALSE(viewer().isVisible());
}

TEST_F(Viewer, OkClosesTheWindow) {
    // With no position given, the click lands in the centre of the button.
    QTest::mouseClick(static_cast<QWidget*>(viewer().Button1), Qt::LeftButton);
    EXPECT_FALSE(viewer().isVisible());
}

// Where the lines stand in the text area: the top of the first line seen, and the height of the
// part line that the area shows below its last whole line (0 when it ends on a whole line).
struct LinesSeen {
    int top;
    int part_line;
};

// Finds the text position at the viewport's top edge and takes its rectangle in viewport
// coordinates. With a line spacing of 14, a height of 200 and a top of 4 leave 196 % 14 = 0;
// scrolled 5 pixels further the top is -1, and 201 % 14 = 5 shows a cut line.
LinesSeen Seen(platform::Memo& memo) {
    const int height = memo.viewport()->height();
    const int top = memo.cursorRect(memo.cursorForPosition(QPoint(2, 0))).top();
    return {top, (height - top) % QFontMetrics(memo.font()).lineSpacing()};
}

// By keys, wheel and bar the text area always stops on whole lines, as it stands at the start.
TEST_F(Viewer, ScrollingEndsOnWholeLines) {
    std::string text;
    for (int line = 1; line <= 90; ++line) {
        text += "line " + std::to_string(line) + "\r\n";
    }
    folder.WriteText("log.txt", text);
    ASSERT_TRUE(viewer().LoadTextFile(folder.path() / "log.txt"));
    platform::Memo& memo = *viewer().Memo1;
    memo.setFocus();
    QTest::qWait(20);
    // The start position is the reference for the steps below, so the test does not assume that
    // the first line's top is 0.
    const LinesSeen start = Seen(memo);
    EXPECT_EQ(start.part_line, 0);
    // The delta is in eighths of a degree, so 120 is one notch of a common wheel and -40 a third
    // of one; negative values scroll down.
    const auto wheel = [&memo](int delta) {
        const QPointF at = memo.viewport()->rect().center();
        QWheelEvent event(at, memo.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo.viewport(), &event);
    };
    // The steps run in this order on one memo, and each starts where the last one stopped. Page Up
    // after Ctrl+End therefore begins at the very bottom, where whole lines are hardest to keep.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"Page Down", [&] { QTest::keyClick(&memo, Qt::Key_PageDown); }},
        {"Page Down", [&] { QTest::keyClick(&memo, Qt::Key_PageDown); }},
        {"Down", [&] { QTest::keyClick(&memo, Qt::Key_Down); }},
        {"Page Up", [&] { QTest::keyClick(&memo, Qt::Key_PageUp); }},
        {"Ctrl+End", [&] { QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier); }},
        {"Page Up", [&] { QTest::keyClick(&memo, Qt::Key_PageUp); }},
        {"Ctrl+Home", [&] { QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier); }},
        {"wheel down", [&] { wheel(-120); }},
        {"wheel down a little", [&] { wheel(-40); }},
        {"wheel up", [&] { wheel(120); }},
        {"bar page down",
         [&] { memo.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"bar line down",
         [&] { memo.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"bar to the end",
         [&] { memo.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum); }},
        {"bar dragged",
         [&] { memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum() / 2); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // Lets events queued by the step be handled before the lines are measured.
        QTest::qWait(5);
        const LinesSeen now = Seen(memo);
        EXPECT_EQ(now.top, start.top) << name;
        EXPECT_EQ(now.part_line, 0) << name;
    }
}

}  // namespace
}  // namespace algselect
