#pragma once
// What the window tests note of the message boxes and viewers a handler opens.

#include <QMessageBox>
#include <QString>
#include <vector>

#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/text_viewer_form.h"

namespace algselect::testing {

struct Seen {
    QString title;
    QString text;
};

// Records the window's title and text (message box text, or the viewer's memo) and closes it.
inline platform::testing::ModalScript::Step Record(std::vector<Seen>& seen) {
    return [&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({box->windowTitle(), box->text()});
            box->accept();
        } else if (auto* viewer = qobject_cast<TForm2*>(modal)) {
            seen.push_back({viewer->windowTitle(), viewer->Memo1->Text()});
            viewer->close();
        } else {
            seen.push_back({modal->windowTitle(), {}});
            modal->close();
        }
    };
}

}  // namespace algselect::testing
