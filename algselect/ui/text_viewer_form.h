#pragma once
// The text viewer: one modal window that shows a help text, a report or a log, and hides the
// credits behind a typed phrase.

#include <QDialog>
#include <filesystem>

#include "platform/forms/memo.h"
#include "platform/forms/panel.h"

class QLabel;
class QPushButton;
class QTimer;

namespace algselect {

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // False, with the memo unchanged, when the file cannot be opened.
    bool LoadTextFile(const std::filesystem::path& path);

    void Button1Click();
    void Memo1KeyPress(QChar& key);
    void StartCreditsText();
    void Timer1Timer();

    platform::Memo* Memo1 = nullptr;
    platform::Panel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace algselect
