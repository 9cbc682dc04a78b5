#include "platform/app/application.h"

#include "platform/app/menu_keys.h"
#include "platform/app/user_locale.h"

#include <QApplication>
#include <QIconEngine>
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

namespace {

// The program's icon drawn when a window first asks for it, not while the program starts, and
// only in the size asked for; it answers every question with what ProgramIcon() answers.
class DeferredProgramIcon : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        IconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return IconFor(size).pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : kIconSizes) {
                sizes.append(QSize(size, size));
            }
        }
        return sizes;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredProgramIcon; }

  private:
    // The one drawn size that a QIcon of every size picks for a request: the smallest that covers
    // it, or the largest; an icon of that size alone then scales it exactly as the whole icon does.
    const QIcon& IconFor(const QSize& request) {
        std::size_t pick = kIconSizes.size() - 1;
        for (std::size_t i = 0; i < kIconSizes.size(); ++i) {
            if (kIconSizes[i] * kIconSizes[i] >= request.width() * request.height()) {
                pick = i;
                break;
            }
        }
        if (icons_[pick].isNull()) {
            icons_[pick].addPixmap(DrawIcon(kIconSizes[pick]));
        }
        return icons_[pick];
    }
    std::array<QIcon, kIconSizes.size()> icons_;
};

}  // namespace

QIcon ProgramIconDrawnOnDemand() {
    return QIcon(new DeferredProgramIcon);
}

void SetUpProgram() {
    UseRussianQtTexts();
    UseRussianQtFormats();
    QApplication::setWindowIcon(ProgramIconDrawnOnDemand());
    UseF10ForMenuBar();
}

}  // namespace platform
