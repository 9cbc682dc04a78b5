#include "platform/app/icon_on_demand.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

class IconOnDemandEngine : public QIconEngine {
  public:
    using IconFor = std::function<const QIcon&(const QSize&)>;

    IconOnDemandEngine(IconFor icon_for, std::optional<QList<QSize>> sizes)
        : icon_for_(std::move(icon_for)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon_for_(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_for_(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon_for_(size).pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (!sizes_) {
            return icon_for_(QSize()).availableSizes(mode, state);
        }
        // Sizes told are those of the plain pixmaps; the other modes are derived from them.
        return mode == QIcon::Normal && state == QIcon::Off ? *sizes_ : QList<QSize>();
    }
    bool isNull() override { return sizes_ ? sizes_->isEmpty() : icon_for_(QSize()).isNull(); }
    QIconEngine* clone() const override { return new IconOnDemandEngine(*this); }

  private:
    IconFor icon_for_;
    std::optional<QList<QSize>> sizes_;
};

}  // namespace

QIcon IconOnDemand(std::function<QIcon()> make) {
    // Copies of the icon share what was made.
    auto made = std::make_shared<std::optional<QIcon>>();
    return QIcon(new IconOnDemandEngine(
        [make = std::move(make), made](const QSize&) -> const QIcon& {
            if (!*made) {
                *made = make();
            }
            return **made;
        },
        std::nullopt));
}

QIcon IconOnDemand(std::function<const QIcon&(const QSize& request)> icon_for, QList<QSize> sizes) {
    return QIcon(new IconOnDemandEngine(std::move(icon_for), std::move(sizes)));
}

}  // namespace platform
