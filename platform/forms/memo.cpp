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
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
    // Read-only, yet it takes the focus so that typing reaches its key filter.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

QSize Memo::SizeFor(int columns, int rows) const {
    const QFontMetrics metrics(font());
    const int document_margin = static_cast<int>(document()->documentMargin());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The cursor's width and a pixel of rounding stay free at the end of the longest line.
    int width = metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))) +
                2 * document_margin + 2 * frameWidth() + 2 + cursorWidth();
    // Below the last line the text box draws the top of the next one into its margin, so the
    // visible area ends right after the last whole line: only the top margin is added.
    int height = rows * metrics.lineSpacing() + document_margin + 2 * frameWidth();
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
