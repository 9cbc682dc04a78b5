#include "platform/forms/chart.h"

#include "platform/forms/form.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

double ChartNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString number;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        number += t[i++];
    }
    bool digits = false;
    while (i < t.size() && t[i].isDigit()) {
        number += t[i++];
        digits = true;
    }
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        number += '.';
        while (i < t.size() && t[i].isDigit()) {
            number += t[i++];
            digits = true;
        }
    }
    if (!digits) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // An exponent counts only when it has digits.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        qsizetype j = i + 1;
        QString exponent = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) {
            exponent += t[j++];
        }
        if (j < t.size() && t[j].isDigit()) {
            while (j < t.size() && t[j].isDigit()) {
                exponent += t[j++];
            }
            number += exponent;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

AxisTicks RoundTicks(double low, double high) {
    AxisTicks ticks;
    if (!(high > low) || !std::isfinite(high - low)) {
        ticks.low = low;
        ticks.high = low + 1;
        return ticks;
    }
    const double raw = (high - low) / 4;
    const int power = static_cast<int>(std::floor(std::log10(raw)));
    const double unit = std::pow(10.0, power);
    double factor = 10;
    for (const double candidate : {1.0, 2.0, 2.5, 5.0}) {
        if (candidate * unit >= raw * (1 - 1e-9)) {
            factor = candidate;
            break;
        }
    }
    ticks.step = factor * unit;
    ticks.low = std::floor(low / ticks.step + 1e-9) * ticks.step;
    ticks.high = std::ceil(high / ticks.step - 1e-9) * ticks.step;
    ticks.decimals = std::max(0, -power + (factor == 2.5 ? 1 : 0));
    return ticks;
}

namespace {

// A locale whose numbers carry `separator`: the user's own where it does, else one with the
// plain digits that the point texts use.
QLocale LocaleWithSeparator(const QString& separator) {
    QLocale locale = QLocale::system();
    if (locale.decimalPoint() != separator) {
        locale = separator == "," ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    }
    // The point texts carry no group separator, nor do the axis numbers beside them.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

Chart::Chart(const QString& name, int column_count, QWidget* parent)
    : QWidget(parent),
      labels_(static_cast<std::size_t>(column_count)),
      data_(static_cast<std::size_t>(column_count)),
      values_(static_cast<std::size_t>(column_count), 0.0),
      view_(new QChartView(this)),
      chart_(new QChart),
      set_(new QBarSet(QString())),
      categories_(new QBarCategoryAxis),
      values_axis_(new QValueAxis) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // A chart is only read: Tab passes it by, as it has nothing to show for the focus.
    view_->setFocusPolicy(Qt::NoFocus);
    // The view comes with a chart of its own, which it hands back, not deletes, when replaced.
    QChart* made_by_view = view_->chart();
    view_->setChart(chart_);
    delete made_by_view;
    chart_->legend()->hide();
    // Seven value texts of up to seven characters share the bottom axis of a small chart: with
    // the default margins and label size the axis elides them all to "...".
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    QFont labels = FormFont();
    labels.setPointSize(7);
    categories_->setLabelsFont(labels);
    values_axis_->setTitleFont(labels);
    values_axis_->setLabelsFont(labels);
    values_axis_->setTickType(QValueAxis::TicksDynamic);
    values_axis_->setTickAnchor(0);
    chart_->setLocalizeNumbers(true);
    SetDecimalSeparator(QLocale::system().decimalPoint());
    for (int i = 0; i < column_count; ++i) {
        set_->append(0.0);
    }
    auto* series = new QBarSeries;
    series->append(set_);
    chart_->addSeries(series);
    chart_->addAxis(categories_, Qt::AlignBottom);
    chart_->addAxis(values_axis_, Qt::AlignLeft);
    series->attachAxis(categories_);
    series->attachAxis(values_axis_);
    // The chart's own size follows the widget's margins as well as its size.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceCategoryLabels(); });
    Redraw();
}

std::size_t Chart::Slot(int column) const {
    if (column < 1 || column > ColumnCount()) {
        throw std::out_of_range("Invalid chart column " + std::to_string(column));
    }
    return static_cast<std::size_t>(column - 1);
}

void Chart::SetTitleText(const QString& text) {
    title_ = text;
    chart_->setTitle(text);
}

void Chart::SetColumn(int column) {
    Slot(column);
    column_ = column;
}

void Chart::SetColumnLabel(const QString& text) {
    labels_[Slot(column_)] = text;
    Redraw();
}

void Chart::SetData(const QString& text) {
    const std::size_t slot = Slot(column_);
    data_[slot] = text;
    values_[slot] = ChartNumber(text);
    // A point without a value draws no bar.
    set_->replace(static_cast<qsizetype>(slot), std::isnan(values_[slot]) ? 0.0 : values_[slot]);
    Redraw();
}

void Chart::SetAxisTitle(const QString& text) {
    values_axis_->setTitleText(text);
}

void Chart::SetDecimalSeparator(const QString& separator) {
    chart_->setLocale(LocaleWithSeparator(separator));
}

QString Chart::AxisTitle() const {
    return values_axis_->titleText();
}

const QString& Chart::ColumnLabel(int column) const {
    return labels_[Slot(column)];
}

const QString& Chart::Data(int column) const {
    return data_[Slot(column)];
}

double Chart::Value(int column) const {
    return values_[Slot(column)];
}

void Chart::Redraw() {
    // The category axis keeps one category per distinct text; equal labels are told apart by
    // invisible marks so every column keeps its own place.
    QStringList shown;
    for (const QString& label : labels_) {
        QString text = label;
        while (shown.contains(text)) {
            text += QChar(0x200B);
        }
        shown << text;
    }
    categories_->setCategories(shown);
    // The axis spans the points that have a value, and zero.
    double low = 0;
    double high = 0;
    for (const double value : values_) {
        if (!std::isnan(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    const AxisTicks ticks = RoundTicks(low, high);
    values_axis_->setRange(ticks.low, ticks.high);
    values_axis_->setTickInterval(ticks.step);
    values_axis_->setLabelFormat(QString("%.%1f").arg(ticks.decimals));
    PlaceCategoryLabels();
}

void Chart::PlaceCategoryLabels() {
    const QFontMetrics metrics(categories_->labelsFont());
    int widest = 0;
    for (const QString& label : labels_) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    // A horizontal label has less room than its column: the bottom axis shares the chart's whole
    // width among the columns and two more and keeps about ten pixels of each share free, cutting
    // a longer label to "..." (measured on the axis); an upright label is never cut.
    const QMargins margins = contentsMargins();
    const int chart = width() - margins.left() - margins.right();
    const int room = chart / (ColumnCount() + 2) - 11;
    const int angle = widest <= room ? 0 : -90;
    if (categories_->labelsAngle() != angle) {
        categories_->setLabelsAngle(angle);
    }
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceCategoryLabels();
}

}  // namespace platform

// The chart's meta-object stays with it, so a program that uses no chart links no chart library.
#include "moc_chart.cpp"
