// Commands of the main window whose work is not written yet: each does nothing for now.

#include "algselect/ui/main_window.h"

namespace algselect {

void TForm1::N2Click() {}
void TForm1::Button1Click() {}

}  // namespace algselect
