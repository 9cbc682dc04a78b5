// The text viewer: what it shows for a file, Escape, and the credits behind the typed phrase.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "algselect/core/text_viewer.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/text_viewer_form.h"

namespace algselect {
namespace {

class Viewer : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm2>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Type(const char* keys) { QTest::keyClicks(viewer().Memo1, keys); }

    testing::ProgramFolder folder;
    std::unique_ptr<TForm2> form;
    TForm2& viewer() { return *form; }
};

TEST_F(Viewer, AMissingFileLeavesTheWarningOnScreen) {
    EXPECT_FALSE(viewer().LoadTextFile(folder.path() / "Help2.txt"));
    EXPECT_EQ(viewer().Memo1->toPlainText(),
              "   Входной файл испорчен! Возможно, \nнекоторые файлы удалены. Восстановите \nих.");
    EXPECT_EQ(viewer().windowTitle(), "Помощь:");
    EXPECT_TRUE(viewer().Memo1->isReadOnly());
}

TEST_F(Viewer, ACrLfFileOfThreeLinesShowsThreeLines) {
    folder.WriteText("znach3.txt", "один\r\nдва\r\nтри");
    EXPECT_TRUE(viewer().LoadTextFile(folder.path() / "znach3.txt"));
    EXPECT_EQ(viewer().Memo1->Text(), "один\r\r\nдва\r\r\nтри");
    EXPECT_EQ(viewer().Memo1->toPlainText(), "один\nдва\nтри");
}

TEST_F(Viewer, ThePhraseStartsTheCreditsAndThePictureFollowsThem) {
    viewer().Memo1->setFocus();
    Type("mark we");
    Type("x");
    EXPECT_FALSE(viewer().Timer1->isActive());
    Type("mark wev");
    EXPECT_TRUE(viewer().Timer1->isActive());
    EXPECT_EQ(viewer().Timer1->interval(), 100);
    EXPECT_EQ(viewer().Memo1->Text(), "");

    const std::u32string_view credits = CreditsText();
    for (std::size_t i = 0; i < credits.size(); ++i) {
        viewer().Timer1Timer();
    }
    EXPECT_EQ(viewer().Memo1->Text(),
              QString::fromUcs4(credits.data(), static_cast<qsizetype>(credits.size())));
    EXPECT_TRUE(viewer().Panel2->isHidden());
    viewer().Timer1Timer();
    EXPECT_FALSE(viewer().Timer1->isActive());
    EXPECT_FALSE(viewer().Panel2->isHidden());
    EXPECT_EQ(viewer().Image1->pixmap().size(), QSize(143, 176));
}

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
    QTest::mouseClick(static_cast<QWidget*>(viewer().Button1), Qt::LeftButton);
    EXPECT_FALSE(viewer().isVisible());
}

}  // namespace
}  // namespace algselect
