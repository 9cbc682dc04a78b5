#include "platform/app/application.h"

#include "platform/app/file_size_signal.h"
#include "platform/app/focus_marks.h"
#include "platform/app/icon_on_demand.h"
#include "platform/app/menu_keys.h"
#include "platform/app/user_locale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <array>

namespace platform {

bool UseRussianQtTexts() {
    auto* translator = new QTranslator(qApp);
    // "qt" names the catalogue that gathers the base, widget and print texts of Qt.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Parented to qApp, a translator that failed would otherwise stay in memory until exit.
        delete translator;
        return false;
    }
    return true;
}

namespace {

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The drawing is laid out on a grid of 16 units; at size 32 a unit is 2 pixels, so the shapes
    // scale with the icon.
    const qreal unit = size / 16.0;
    // The board: green with a darker edge.
    painter.setPen(QPen(QColor(0, 80, 40), unit));
    painter.setBrush(QColor(0, 128, 64));
    painter.drawRoundedRect(QRectF(unit * 0.5, unit * 0.5, size - unit, size - unit), unit * 1.5,
                            unit * 1.5);
    // Two tracks and the chip between them, with its pins.
    painter.setPen(QPen(QColor(230, 190, 60), unit));
    painter.drawLine(QPointF(unit * 2, unit * 4), QPointF(unit * 14, unit * 4));
    painter.drawLine(QPointF(unit * 2, unit * 12), QPointF(unit * 14, unit * 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRect(QRectF(unit * 5, unit * 5.5, unit * 6, unit * 5));
    painter.setBrush(QColor(200, 200, 200));
    for (int pin = 0; pin < 3; ++pin) {
        // Pins start at 5.5, 7.5 and 9.5 units across and meet the chip's edges at 5.5 and 10.5
        // down.
        painter.drawRect(QRectF(unit * (5.5 + 2 * pin), unit * 4.5, unit, unit));
        painter.drawRect(QRectF(unit * (5.5 + 2 * pin), unit * 10.5, unit, unit));
    }
    return pixmap;
}

}  // namespace

// The sizes the icon is drawn in.
constexpr std::array<int, 5> kIconSizes{16, 24, 32, 48, 64};

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addPixmap(DrawIcon(size));
    }
    return icon;
}

void SetUpProgram() {
    SetFileSizeSignalAside();
    UseRussianQtTexts();
    UseRussianQtFormats();
    // X asks for every size as soon as a window shows; the offscreen platform asks for none.
    QApplication::setWindowIcon(IconOnDemand(ProgramIcon));
    UseF10ForMenuBar();
    // Each over the style that F10 set.
    UseStandardIconsOnDemand();
    ShowFocusAlways();
}

}  // namespace platform
