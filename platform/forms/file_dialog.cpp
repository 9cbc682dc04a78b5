#include "platform/forms/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <array>

#include "platform/window/caption_room.h"
#include "platform/window/screen_room.h"

namespace platform {

namespace {

QLocale Russian() {
    QLocale locale(QLocale::Russian, QLocale::Russia);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The size, type and date columns of the file list in Russian: Qt writes sizes and dates by the
// system locale, English under C, and has no Russian name for a folder.
class RussianFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case 1:
                return files->isDir(source) ? QString() : RussianFileSize(files->size(source));
            case 2:
                if (files->isDir(source)) {
                    return QStringLiteral("Папка");
                }
                break;
            case 3: {
                const QDateTime modified = files->lastModified(source);
                return modified.isValid() ? Russian().toString(modified, QLocale::ShortFormat)
                                          : QString();
            }
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Every column grows to the room its texts need as they come in (sizes and types come after the
// names); the dialog grows so that the list holds them all, as far as the screen allows.
void FitColumns(QFileDialog& dialog, QAbstractItemModel& model) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;
    }
    auto* fit = new QTimer(&dialog);
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, &dialog, [&dialog, view] {
        QHeaderView* header = view->header();
        const auto* items = static_cast<const QAbstractItemView*>(view);
        for (int column = 0; column < header->count(); ++column) {
            const int needed =
                std::max(items->sizeHintForColumn(column), header->sectionSizeHint(column));
            if (header->sectionSize(column) < needed) {
                header->resizeSection(column, needed);
            }
        }
        const int room = ScreenRoom(&dialog).width();
        // The list shares a grown width with the places beside it, so grow until it fits.
        for (int step = 0; step < 8; ++step) {
            const int missing = header->length() - view->viewport()->width();
            if (missing <= 0 || dialog.width() >= room) {
                break;
            }
            dialog.resize(std::min(room, dialog.width() + missing), dialog.height());
        }
    });
    const auto later = [fit] { fit->start(); };
    QObject::connect(&model, &QAbstractItemModel::dataChanged, fit, later);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, fit, later);
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, fit, later);
    QObject::connect(&model, &QAbstractItemModel::modelReset, fit, later);
}

}  // namespace

QString RussianFileSize(qint64 bytes) {
    if (bytes < 1024) {
        // 1, 21, 31 байт... 2-4, 22-24 байта; 5-20 and 11-14 in every hundred: байт.
        const qint64 last = bytes % 10;
        const qint64 last_two = bytes % 100;
        const bool few = last >= 2 && last <= 4 && (last_two < 12 || last_two > 14);
        return QStringLiteral("%1 %2").arg(bytes).arg(few ? "байта" : "байт");
    }
    static constexpr std::array<const char*, 6> kUnits{"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < kUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    return Russian().toString(value, 'f', 1) + QLatin1Char(' ') + QString::fromUtf8(kUnits[unit]);
}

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
    KeepCaptionWhole(dialog);
    auto* columns = new RussianFileColumns(&dialog);
    dialog.setProxyModel(columns);
    FitColumns(dialog, *columns);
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
    FileName = chosen.first();
    return true;
}

}  // namespace platform
