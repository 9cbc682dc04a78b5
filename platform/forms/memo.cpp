#include "platform/forms/memo.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace platform {

QString DisplayedText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r') {
            qsizetype j = i + 1;
            if (j < text.size() && text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') {
                j += 2;
            } else if (j < text.size() && text[j] == '\n') {
                ++j;
            }
            shown += '\n';
            i = j - 1;
        } else {
            shown += c;
        }
    }
    return shown;
}

Memo::Memo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Wrapped at the box's width, the text may still be reckoned a few pixels wider than the box;
    // scrolled sideways by them, every line would lose its first letters. So it never scrolls.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (maximum > 0 && lineWrapMode() == QPlainTextEdit::WidgetWidth) {
            horizontalScrollBar()->setRange(0, 0);
        }
    });
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
    // Read-only, yet it takes the focus so that typing reaches its key filter.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    // The text box scrolls by lines but keeps its document margin above the first line only, so
    // once scrolled the area would begin on a whole line and end on part of one. The margin moves
    // outside the text area instead, which then always shows whole lines.
    const int margin = static_cast<int>(document()->documentMargin());
    document()->setDocumentMargin(0);
    setViewportMargins(margin, margin, 0, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize Memo::SizeFor(int columns, int rows) const {
    const QFontMetrics metrics(font());
    const int margin = viewportMargins().top();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Left of the text area lies the margin; inside it the text box keeps two margins' width free
    // beyond the longest line, and the cursor's width and a pixel of rounding.
    int width = metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))) + 3 * margin +
                2 * frameWidth() + 2 + cursorWidth();
    // Above the text area lies the margin; the area itself holds exactly `rows` lines.
    int height = rows * metrics.lineSpacing() + margin + 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width += bar;
    }
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        height += bar;
    }
    return {width, height};
}

int Memo::WholeLineHeight(int height) const {
    const int rest = SizeFor(0, 0).height();
    const int spacing = QFontMetrics(font()).lineSpacing();
    return rest + std::max(1, (height - rest) / spacing) * spacing;
}

void Memo::SetText(const QString& text) {
    text_ = text;
    Redisplay();
}

void Memo::AppendText(const QString& text) {
    text_ += text;
    Redisplay();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void Memo::Redisplay() {
    setPlainText(DisplayedText(text_));
}

void Memo::keyPressEvent(QKeyEvent* event) {
    std::optional<QChar> typed = TypedChar(*event);
    if (typed && on_key_press) {
        QChar key = *typed;
        on_key_press(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace platform
