/*
 * Paints a fixed picture of a circuit board, from back to front: grid, copper traces, parts, edge
 * pads and last the lettering. Later layers cover earlier ones, so the traces may end underneath a
 * chip and the order of the blocks matters. The grid and pads follow the size constants, while the
 * parts and traces have fixed pixel positions.
 */
#include "algselect/ui/credits_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace algselect {

QPixmap CreditsPicture() {
    QPixmap picture(kCreditsPictureWidth, kCreditsPictureHeight);
    picture.fill(QColor(16, 72, 40));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // The routing grid.
    p.setPen(QPen(QColor(30, 100, 60), 1));
    // Lines fall on 6, 16, 26 and so on; the trace corners below all end in 6 too, which keeps
    // them on the grid.
    for (int x = 6; x < kCreditsPictureWidth; x += 10) {
        p.drawLine(x, 4, x, kCreditsPictureHeight - 4);
    }
    for (int y = 6; y < kCreditsPictureHeight; y += 10) {
        p.drawLine(4, y, kCreditsPictureWidth - 4, y);
    }

    // Connections between the parts, routed along the grid.
    const QColor copper(210, 160, 70);
    p.setPen(QPen(copper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPolygon traces[] = {
        QPolygon({{26, 36}, {26, 66}, {56, 66}, {56, 96}}),
        QPolygon({{116, 36}, {116, 86}, {86, 86}, {86, 96}}),
        QPolygon({{36, 136}, {36, 116}, {56, 116}}),
        QPolygon({{106, 146}, {106, 126}, {86, 126}}),
        QPolygon({{66, 16}, {66, 46}, {96, 46}}),
    };
    for (const QPolygon& t : traces) {
        p.drawPolyline(t);
    }

    // The parts: a large chip in the middle and smaller ones around it.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(46, 92, 50, 38);
    p.drawRect(14, 22, 24, 14);
    p.drawRect(104, 22, 24, 14);
    p.drawRect(22, 136, 28, 16);
    p.drawRect(92, 146, 28, 16);
    p.setPen(QPen(copper, 2));
    // Eight pins on each long side, at x = 50, 56, ..., 92, each touching the chip's edge at y =
    // 92 or 130.
    for (int x = 50; x <= 92; x += 6) {
        p.drawLine(x, 88, x, 92);
        p.drawLine(x, 130, x, 134);
    }

    // Pads at the board's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(copper);
    // Six pads, at x = 16 to 116: the next, 136, fails the test against 143 - 8 = 135.
    for (int x = 16; x < kCreditsPictureWidth - 8; x += 20) {
        p.drawEllipse(QPoint(x, kCreditsPictureHeight - 8), 3, 3);
    }
    for (int y = 56; y < 120; y += 20) {
        p.drawEllipse(QPoint(8, y), 3, 3);
        p.drawEllipse(QPoint(kCreditsPictureWidth - 8, y), 3, 3);
    }

    p.setPen(QColor(230, 230, 210));
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    // The same rectangle as the large chip, so the two must be moved together.
    p.drawText(QRect(46, 92, 50, 38), Qt::AlignCenter, "ЗАРН\nЭВА");
    return picture;
}

}  // namespace algselect
