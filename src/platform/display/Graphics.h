#pragma once

#include "platform/display/Color.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <vector>

class QPainter;

namespace zelk {

class DisplayObject;

inline QPen stroke(double width, Rgb color, double alpha = 1) {
    return {rgba(color, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// The vector drawing of a shape or sprite: `graphics().drawRect({0, 0, 40, 20}, rgba(0x000000, 0.6))`.
/// A fill takes taps even at alpha 0. A figure with neither fill nor outline only counts in the bounds.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void drawRect(const QRectF& rect, const QBrush& fill = {}, const QPen& outline = Qt::NoPen);
    /// `corner` is the diameter of the corners' arcs.
    void drawRoundRect(const QRectF& rect, double corner, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawLine(QPointF from, QPointF to, const QPen& pen);
    void drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);

    QRectF bounds() const { return bounds_; }
    bool contains(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        QPen outline;
        bool isRect = false;
    };

    void add(Figure figure);

    DisplayObject& owner_;
    std::vector<Figure> figures_;
    QRectF bounds_;
};

} // namespace zelk
