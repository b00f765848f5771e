#pragma once

#include <QColor>

namespace zelk {

/// A colour written 0xRRGGBB.
using Rgb = quint32;

inline QColor rgba(Rgb color, double alpha = 1) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(static_cast<float>(qBound(0.0, alpha, 1.0)));
    return result;
}

} // namespace zelk
