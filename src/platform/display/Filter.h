#pragma once

#include "platform/display/Color.h"

#include <array>
#include <variant>
#include <vector>

class QImage;

namespace zelk {

// Distances and blurs are in the object's units, angles in degrees clockwise from the right. Quality is the number of
// blur passes.

struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Rgb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const DropShadowFilter&) const = default;
};

/// An inner bevel.
struct BevelFilter {
    double distance = 4;
    double angle = 45;
    Rgb highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    Rgb shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const BevelFilter&) const = default;
};

/// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// 0 is grey, 1 unchanged.
    static ColorMatrixFilter saturation(double amount);
    /// Mixes every colour with `color`: 0 leaves it, 1 replaces it.
    static ColorMatrixFilter tint(Rgb color, double amount);
    static ColorMatrixFilter multiply(double red, double green, double blue);

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BevelFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// How far the filters paint beyond the object.
double filterMargin(const Filters& filters);
/// Filters a premultiplied image that has `scale` pixels a unit, in order.
void applyFilters(QImage& image, const Filters& filters, double scale);

} // namespace zelk
