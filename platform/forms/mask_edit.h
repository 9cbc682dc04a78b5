#pragma once
// A masked entry field: a fixed row of digit positions and literal characters. The mask is written
// "positions;keep literals;blank", where 9 is a digit position that may stay empty and any other
// character a literal, e.g. "99,9;1;_". An empty position shows the blank character and reads as
// a space, so the field's text always has the mask's length.

#include <QLineEdit>

namespace platform {

class MaskEdit : public QLineEdit {
    Q_OBJECT
  public:
    MaskEdit(const QString& name, const QString& mask, QWidget* parent = nullptr);

    // The positions with literals in place and a space for every empty position.
    QString Text() const;
    // Fills the positions from the start; a space leaves its position empty.
    void SetText(const QString& text);
    void SetReadOnly(bool read_only) { setReadOnly(read_only); }

  protected:
    // Entered by the keyboard or with its window, the field selects its text so that typing
    // replaces it from the first position; a click places the cursor where it points.
    void focusInEvent(QFocusEvent* event) override;

  private:
    QString mask_;
    QChar blank_;
};

// The line edit's own input mask for a mask written as above.
QString LineEditMask(const QString& mask);

}  // namespace platform
