#pragma once
// Two locales: the user's, whose number rules (the decimal separator) the programs keep, and Qt's
// own, which the programs set to Russian so that Qt's dialogs name file types in Russian whatever
// the system locale is.

#include <QLocale>

namespace platform {

// The locale of the user's system, or the one a test stands in for it.
QLocale UserLocale();
void SetUserLocale(const QLocale& locale);

// Qt's default locale becomes Russian; the user's locale stays what it is.
void UseRussianQtFormats();

}  // namespace platform
