#pragma once
// A form: a top-level window of a given outer size, wider only where its caption needs it, centred
// on the screen when first shown, owned by another form (released with it) or by nobody. Closing
// it only hides it.

#include <QWidget>

namespace platform {

class Form : public QWidget {
    Q_OBJECT
  public:
    Form(const QString& name, const QString& caption, int width, int height,
         QWidget* owner = nullptr);

    // Shows the form without blocking the caller.
    void ShowModeless();

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter presses the push button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool placed_ = false;
};

// The font of the forms: the designer's "MS Sans Serif" where it exists, else a face of about its
// widths, else the default sans serif, at 8 points.
QFont FormFont();

// Makes the font of the forms the font of every window the program opens: menu pop-ups and
// message boxes are windows of their own and would otherwise take the system's default face.
void UseFormFontThroughout();

// A fixed-pitch font: the named face where it exists, else the nearest fixed-pitch one.
QFont FixedPitchFont(const QString& name);

}  // namespace platform
