#pragma once
// A chart of one series of labelled values in a fixed number of columns, with a title and a
// value-axis title. It is written property by property: the column that the next label and value
// address, then that column's label and value, each value given as text and read as a number.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QValueAxis;

namespace platform {

class Chart : public QWidget {
    Q_OBJECT
  public:
    Chart(const QString& name, int column_count, QWidget* parent = nullptr);

    void SetTitleText(const QString& text);
    // Throws std::out_of_range for a column outside 1..column count, as the control refuses it.
    void SetColumn(int column);
    void SetColumnLabel(const QString& text);
    void SetData(const QString& text);
    void SetAxisTitle(const QString& text);
    // The decimal separator of the value axis's numbers, the one the point texts carry.
    void SetDecimalSeparator(const QString& separator);

    const QString& TitleText() const { return title_; }
    QString AxisTitle() const;
    int Column() const { return column_; }
    int ColumnCount() const { return static_cast<int>(labels_.size()); }
    // Column 1..column count.
    const QString& ColumnLabel(int column) const;
    const QString& Data(int column) const;
    // NaN for a point without a value.
    double Value(int column) const;

    QChart* chart() const { return chart_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::size_t Slot(int column) const;
    void Redraw();
    // Category labels stand horizontal when the axis shows the widest whole, else upright.
    void PlaceCategoryLabels();

    QString title_;
    int column_ = 1;
    std::vector<QString> labels_;
    std::vector<QString> data_;
    std::vector<double> values_;
    QChartView* view_;
    QChart* chart_;
    QBarSet* set_;
    QBarCategoryAxis* categories_;
    QValueAxis* values_axis_;
};

// Round ticks over a value range: `step` is 1, 2, 2,5 or 5 times a power of ten, giving about
// four intervals; `low` and `high` are the multiples of it around the range, `decimals` the digits
// after the separator that its labels need.
struct AxisTicks {
    double low = 0;
    double high = 1;
    double step = 0.25;
    int decimals = 2;
};
AxisTicks RoundTicks(double low, double high);

// The number at the start of a value text: an optional sign, digits with a point or a comma and an
// optional exponent, as far as they form a number ("123456," is 123456, "1,2345E" is 1.2345);
// NaN, no value, when the text starts with no number: such a point draws no bar and leaves the
// value axis alone.
double ChartNumber(const QString& text);

}  // namespace platform
