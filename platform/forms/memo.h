#pragma once
// A read-only, fixed-pitch text box with a vertical scroll bar. It keeps its text as given (line
// ends included) and shows CR LF, CR CR LF, LF and a lone CR each as one line break.

#include <QPlainTextEdit>

#include "platform/forms/key_char.h"

namespace platform {

class Memo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit Memo(const QString& name, QWidget* parent = nullptr);

    void SetText(const QString& text);
    void AppendText(const QString& text);
    const QString& Text() const { return text_; }

    // The size at which `columns` characters of the memo's font fit on each line and exactly
    // `rows` whole lines show, scroll bars and margins included.
    QSize SizeFor(int columns, int rows) const;
    // The greatest height up to `height` at which the visible area ends on a whole line.
    int WholeLineHeight(int height) const;

    // Sees every character typed while the memo has the focus.
    KeyFilter on_key_press;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Redisplay();

    QString text_;
};

// The text as shown: every CR LF, CR CR LF, lone CR and LF made one line break.
QString DisplayedText(const QString& text);

}  // namespace platform
