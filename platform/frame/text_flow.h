#pragma once
// How a text runs through the rows of a window's text grid.

#include <QChar>
#include <QStringView>
#include <functional>

namespace platform {

struct TextCursor {
    int row = 1;     // counted from 1
    int column = 1;  // counted from 1; one past the last column once a row is full
};

// Lays `text` out from `at` in rows of `columns` cells and calls `put` (when given) with the cell
// of every character; returns where the text position stands after it. '\n' starts the next row,
// and so does the right edge, between entries: an entry the rest of the row cannot hold begins the
// next row, and only an entry longer than a whole row is parted. An entry is a word, or a name
// ending in "=" together with the blanks and the word after it, so a padded value stays with its
// name.
TextCursor flow_text(QStringView text, TextCursor at, int columns,
                     const std::function<void(TextCursor, QChar)>& put);

}  // namespace platform
