#pragma once
// Small builders for the fixed controls of the forms: labels, frames and push buttons placed at
// their positions, each named after the control it stands for.

#include <QColor>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace uncertainty {

inline const QColor kNavy{0, 0, 128};
inline const QColor kPurple{128, 0, 128};

// A label sized to its text, or of a fixed size that cuts a longer text at its right edge.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                  int width = -1, int height = -1);
void SetTextColor(QLabel* label, const QColor& color);

// A sunken frame that only groups controls.
QFrame* MakeBevel(QWidget* parent, const QString& name, int x, int y, int width, int height);

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        int width = 111, int height = 29);

// A click runs `handler` through the program's error box.
void OnClick(QPushButton* button, QWidget* form, std::function<void()> handler);

}  // namespace uncertainty
