/*
 * Runs a modal file dialog set up from the object's properties and writes the choice back to
 * FileName. The filter list is first rewritten as Qt name filters, and the folder and preset name
 * are settled before the dialog opens.
 */
#include "platform/forms/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QStringList NameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split('|');
    // Takes description and patterns in pairs; a last part without a partner is dropped, so an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == "*.*") {
                p = "*";
            }
        }
        // "Text|*.txt;*.*" becomes "Text (*.txt *)".
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return result;
}

bool FileDialog::Execute(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setObjectName(name_);
    // The same dialog on every desktop, and one a test can drive.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A name typed for opening need not exist: opening it then fails where the caller reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (!DefaultExt.isEmpty()) {
        dialog.setDefaultSuffix(DefaultExt);
    }
    const QFileInfo preset(FileName);
    QString folder = InitialDir.isEmpty() ? QDir::currentPath() : InitialDir;
    // The folder of an absolute preset name wins over InitialDir; a relative name contributes only
    // its last part, below.
    if (!FileName.isEmpty() && preset.isAbsolute()) {
        folder = preset.absolutePath();
    }
    dialog.setDirectory(QDir(folder).absolutePath());
    if (!FileName.isEmpty()) {
        dialog.selectFile(preset.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return false;
    }
    // Reached only after acceptance, so cancelling keeps the preset name.
    FileName = chosen.first();
    return true;
}

}  // namespace platform
