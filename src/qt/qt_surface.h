#pragma once
// The drawing surface of the desktop: text is measured with the font the
// picture paints with, and the retained operations are painted scaled from
// twips to the screen.

#include "toolkit/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace ziru {

// The user's decimal and group separators, where they are single ASCII
// characters (otherwise the point form).
NumberLocale UserNumbers();

// The font of every picture: the desktop's family at 8 points, unhinted so
// that its widths scale evenly with the resolution.
QFont surfaceFont();

class QtSurface : public Surface {
public:
    QtSurface();

    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    NumberLocale Numbers() const override;

private:
    QFontMetricsF metrics_;
};

// Paints `surface` onto `painter`'s device: background, then every retained
// operation, `twipsPerPixel` twips to a logical pixel, lines and points
// `lineWidth` logical pixels wide (on paper, as wide as a screen pixel).
// Axis-parallel lines are snapped to device pixels so that the grid stays
// crisp.
void paintSurface(QPainter& painter, const Surface& surface, double twipsPerPixel,
                  double lineWidth = 1);

} // namespace ziru
