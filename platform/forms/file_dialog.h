#pragma once
// Open and save dialogs described by their properties: the preset file name, the folder they open
// in, a filter list written "description|patterns|description|patterns" and, for saving, the
// extension added to a name typed without one.

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

class FileDialog {
  public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, const QString& name) : kind_(kind), name_(name) {}

    QString FileName;    // preset before, chosen after a run
    QString InitialDir;  // "" for the current directory
    QString Filter;
    QString DefaultExt;  // without the point

    // Runs the dialog modally; true with FileName set when a file was chosen.
    bool Execute(QWidget* owner);

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }

  private:
    Kind kind_;
    QString name_;
};

// A file size as the dialogs show it, in Russian: "1 байт", "3 байта", "12 байт", "120,6 КБ".
QString RussianFileSize(qint64 bytes);

// The dialog's name filters for a filter list: "Все файлы|*.*" becomes "Все файлы (*)", since
// "*.*" means every file.
QStringList NameFilters(const QString& filter);

}  // namespace platform
