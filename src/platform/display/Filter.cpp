/*
 * Adds glows, shadows, bevels and colour changes to a rendered picture. `applyFilters` hands the
 * image to the `apply` that fits each filter in turn, and the result goes back into the same
 * image, so a later filter sees what the earlier ones made. Glow, shadow and bevel work from a
 * blurred copy of the alpha, and a glow is a shadow without distance. `filterMargin` tells
 * beforehand how much room the same list needs around the object.
 */
#include "platform/display/Filter.h"

#include <QImage>
#include <QtMath>
#include <span>

namespace zelk {
namespace {

/// The alpha channel of an image, which glows, shadows and bevels are made from.
class Silhouette {
public:
    // Takes four bytes a pixel and rows without padding, so the image has to be in a 32-bit
    // format. Being a copy, it still holds the old alpha while `apply` overwrites the image.
    explicit Silhouette(const QImage& image) : width_(image.width()), height_(image.height()) {
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / 4);
        cover_.reserve(pixels.size());
        for (const QRgb pixel : pixels)
            cover_.push_back(static_cast<float>(qAlpha(pixel)) / 255);
    }

    // A pass averages along the rows and then along the columns. `reachOf` clamps the number of
    // passes in the same way, and the two have to agree.
    void blur(double boxWidth, double boxHeight, int passes) {
        for (int pass = 0; pass < std::clamp(passes, 1, 3); ++pass) {
            for (int y = 0; y < height_; ++y)
                blurLine(y * width_, 1, width_, boxWidth);
            for (int x = 0; x < width_; ++x)
                blurLine(x, width_, height_, boxHeight);
        }
    }

    float at(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : cover_[y * width_ + x]; }

private:
    /// Averages over a box of fractional length, whose two outermost pixels count in part.
    void blurLine(int first, int step, int count, double box) {
        if (box <= 1)
            return;
        // A box of 4 gives radius 1 and rim 0.5: three whole pixels and half of one at either end,
        // 3 + 2 * 0.5 = 4.
        const int radius = static_cast<int>((box - 1) / 2);
        const auto rim = static_cast<float>((box - 1) / 2 - radius);
        const auto share = static_cast<float>(1 / box);
        // Works from a copy, since the results overwrite pixels that later sums still need. The
        // zeros at both ends stand for clear surroundings, so the window may run over the edges.
        line_.assign(count + 2 * radius + 2, 0);
        float* const source = line_.data() + radius + 1;
        float* const target = cover_.data() + first;
        for (std::ptrdiff_t i = 0; i < count; ++i)
            source[i] = target[i * step];

        float sum = 0;
        for (int i = 0; i < radius; ++i)
            sum += source[i];
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            sum += source[i + radius] - source[i - radius - 1];
            target[i * step] = (sum + rim * (source[i - radius - 1] + source[i + radius + 1])) * share;
        }
    }

    int width_;
    int height_;
    std::vector<float> cover_;
    std::vector<float> line_;
};

template <class Recolour>
void forEachPixel(QImage& image, Recolour recolour) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = recolour(line[x], x, y);
    }
}

double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// `pixel` kept by `keep`, plus `color` at the opacity `add`.
QRgb mixed(QRgb pixel, double keep, Rgb color, double add) {
    const auto channel = [&](int own, int other) { return std::min(255, qRound(own * keep + other * add)); };
    return qRgba(channel(qRed(pixel), qRed(color)), channel(qGreen(pixel), qGreen(color)),
                 channel(qBlue(pixel), qBlue(color)), channel(qAlpha(pixel), 255));
}

// Only the share that the pixel leaves clear is painted: nothing at alpha 255, the full opacity at
// alpha 0.
QRgb paintedUnder(QRgb pixel, Rgb color, double opacity) {
    return opacity <= 0 ? pixel : mixed(pixel, 1, color, opacity * (1 - qAlpha(pixel) / 255.0));
}

// The pixel's alpha stays as it was, because the colour replaces what is taken away in proportion
// to that alpha.
QRgb paintedInside(QRgb pixel, Rgb color, double opacity) {
    return opacity <= 0 ? pixel : mixed(pixel, 1 - opacity, color, opacity * qAlpha(pixel) / 255.0);
}

QPoint offsetOf(double distance, double angle) {
    return QPointF(distance * qCos(qDegreesToRadians(angle)), distance * qSin(qDegreesToRadians(angle))).toPoint();
}

DropShadowFilter asShadow(const GlowFilter& glow) {
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner};
}

void apply(QImage& image, const DropShadowFilter& shadow, double scale) {
    Silhouette shape(image);
    shape.blur(shadow.blurX * scale, shadow.blurY * scale, shadow.quality);
    const QPoint offset = offsetOf(shadow.distance * scale, shadow.angle);
    forEachPixel(image, [&](QRgb pixel, int x, int y) {
        // With an offset of (3, 3) the pixel at (10, 10) takes the cover of (7, 7), so the shape
        // moves right and down.
        const double cover = shape.at(x - offset.x(), y - offset.y());
        return shadow.inner ? paintedInside(pixel, shadow.color, unit((1 - cover) * shadow.strength) * shadow.alpha)
                            : paintedUnder(pixel, shadow.color, unit(cover * shadow.strength) * shadow.alpha);
    });
}

void apply(QImage& image, const GlowFilter& glow, double scale) {
    apply(image, asShadow(glow), scale);
}

void apply(QImage& image, const BevelFilter& bevel, double scale) {
    Silhouette shape(image);
    shape.blur(bevel.blurX * scale, bevel.blurY * scale, bevel.quality);
    const QPoint offset = offsetOf(bevel.distance * scale, bevel.angle);
    forEachPixel(image, [&](QRgb pixel, int x, int y) {
        // Compares the cover ahead and behind along the angle. At 45 degrees it rises at the upper
        // left edge, which gets the highlight, and falls at the lower right one, which gets the
        // shadow.
        const double slope =
            (shape.at(x + offset.x(), y + offset.y()) - shape.at(x - offset.x(), y - offset.y())) * bevel.strength;
        return slope > 0 ? paintedInside(pixel, bevel.highlightColor, unit(slope) * bevel.highlightAlpha)
                         : paintedInside(pixel, bevel.shadowColor, unit(-slope) * bevel.shadowAlpha);
    });
}

void apply(QImage& image, const ColorMatrixFilter& filter, double) {
    forEachPixel(image, [&](QRgb pixel, int, int) {
        // Clear pixels stay clear, even if the alpha row has an offset.
        if (pixel == 0)
            return pixel;
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](std::size_t row) {
            const double* m = &filter.matrix[row * 5];
            const double value = m[0] * qRed(plain) + m[1] * qGreen(plain) + m[2] * qBlue(plain) + m[3] * qAlpha(plain);
            return qRound(std::clamp(value + m[4], 0.0, 255.0));
        };
        return qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    });
}

double reachOf(const DropShadowFilter& shadow) {
    if (shadow.inner)
        return 0;
    // A pass spreads the shape by half its box: distance 4, blur 4 and one pass reach 4 + 2 = 6
    // units.
    return std::abs(shadow.distance) + std::max(shadow.blurX, shadow.blurY) / 2 * std::clamp(shadow.quality, 1, 3);
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
    constexpr std::array luminance{0.299, 0.587, 0.114};
    ColorMatrixFilter filter;
    // At 0 the three rows are all the luminance, so the channels come out equal; at 1 they are the
    // identity.
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            filter.matrix[row * 5 + column] = (1 - amount) * luminance[column] + (row == column ? amount : 0);
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::tint(Rgb color, double amount) {
    // At 0.5 a channel of 200 mixed with 100 becomes 200 * 0.5 + 50 = 150.
    ColorMatrixFilter filter = multiply(1 - amount, 1 - amount, 1 - amount);
    filter.matrix[4] = qRed(color) * amount;
    filter.matrix[9] = qGreen(color) * amount;
    filter.matrix[14] = qBlue(color) * amount;
    return filter;
}

ColorMatrixFilter ColorMatrixFilter::multiply(double red, double green, double blue) {
    ColorMatrixFilter filter;
    filter.matrix[0] = red;
    filter.matrix[6] = green;
    filter.matrix[12] = blue;
    return filter;
}

// The reaches add up because each filter starts from what the one before has already widened.
// Bevels and colour matrices need no room, as they leave clear pixels clear.
double filterMargin(const Filters& filters) {
    double margin = 0;
    for (const Filter& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            margin += reachOf(asShadow(*glow));
        else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter))
            margin += reachOf(*shadow);
    }
    return margin;
}

void applyFilters(QImage& image, const Filters& filters, double scale) {
    if (image.isNull())
        return;
    for (const Filter& filter : filters)
        std::visit([&](const auto& kind) { apply(image, kind, scale); }, filter);
}

} // namespace zelk
