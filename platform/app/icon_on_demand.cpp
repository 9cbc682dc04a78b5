/*
 * Puts off making an icon until something paints it, measures it or asks whether it is null.
 * IconOnDemand wraps a maker function in an icon engine that runs it at the first such request and
 * forwards to the result; a proxy style returns such icons for standard icons requested without a
 * style option.
 */
#include "platform/app/icon_on_demand.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Copies of the icon share what was made.
class IconOnDemandEngine : public QIconEngine {
  public:
    explicit IconOnDemandEngine(std::function<QIcon()> make)
        : make_(std::move(make)), made_(std::make_shared<std::optional<QIcon>>()) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The ratio 1.0 keeps the size as given; the overload without one would scale it by the
        // application's device pixel ratio.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new IconOnDemandEngine(*this); }

  private:
    const QIcon& icon() {
        // Clones share the optional, so whichever copy is asked first fills it for the others; a
        // null icon from make_ also counts as made.
        if (!*made_) {
            *made_ = make_();
        }
        return **made_;
    }
    std::function<QIcon()> make_;
    std::shared_ptr<std::optional<QIcon>> made_;
};

}  // namespace

QIcon IconOnDemand(std::function<QIcon()> make) {
    return QIcon(new IconOnDemandEngine(std::move(make)));
}

namespace {

class StandardIconsOnDemand : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The option may not outlive this call, so an icon that depends on one is made at once.
        if (option != nullptr) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        // The icon may outlive both, hence guarded pointers: a deleted style gives way to the
        // application's, a deleted widget to null.
        QPointer<const QStyle> base = baseStyle();
        QPointer<const QWidget> owner = widget;
        return IconOnDemand([base, owner, icon] {
            const QStyle* drawing = base ? base.data() : QApplication::style();
            return drawing->standardIcon(icon, nullptr, owner.data());
        });
    }
};

}  // namespace

void UseStandardIconsOnDemand() {
    if (qApp == nullptr || dynamic_cast<const StandardIconsOnDemand*>(QApplication::style())) {
        return;
    }
    // The style so far becomes the base: the new style takes it over, so the application does
    // not delete it when the new one is set.
    QApplication::setStyle(new StandardIconsOnDemand(QApplication::style()));
}

}  // namespace platform
