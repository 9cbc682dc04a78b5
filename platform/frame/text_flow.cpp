#include "platform/frame/text_flow.h"

#include <algorithm>

namespace platform {

namespace {

bool ends_word(QChar ch) {
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\n');
}

// One past the last character of the entry that begins at `begin`.
qsizetype entry_end(QStringView text, qsizetype begin) {
    qsizetype end = begin;
    while (end < text.size() && !ends_word(text[end])) {
        ++end;
    }
    while (end < text.size() && text[end] == QLatin1Char(' ') &&
           text[end - 1] == QLatin1Char('=')) {
        qsizetype value = end;
        while (value < text.size() && text[value] == QLatin1Char(' ')) {
            ++value;
        }
        if (value == text.size() || text[value] == QLatin1Char('\n')) {
            break;  // blanks after a name at the end belong to no value
        }
        end = value;
        while (end < text.size() && !ends_word(text[end])) {
            ++end;
        }
    }
    return end;
}

}  // namespace

TextCursor flow_text(QStringView text, TextCursor at, int columns,
                     const std::function<void(TextCursor, QChar)>& put) {
    columns = std::max(columns, 1);
    const auto next_row = [&at] {
        ++at.row;
        at.column = 1;
    };
    const auto place = [&](QChar ch) {
        if (at.column > columns) {
            next_row();
        }
        if (put) {
            put(at, ch);
        }
        ++at.column;
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\n')) {
            next_row();
            ++i;
            continue;
        }
        if (ch == QLatin1Char(' ')) {
            // A blank at the right edge is where the row breaks; it is not carried over.
            if (at.column > columns) {
                next_row();
            } else {
                place(ch);
            }
            ++i;
            continue;
        }
        const qsizetype end = entry_end(text, i);
        const qsizetype length = end - i;
        if (at.column > 1 && at.column - 1 + length > columns && length <= columns) {
            next_row();
        }
        for (; i < end; ++i) {
            place(text[i]);
        }
    }
    return at;
}

}  // namespace platform
