#pragma once

#include "platform/Literals.h"
#include "platform/display/Filter.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Ref.h"

#include <QRectF>
#include <QTransform>
#include <optional>

class QImage;
class QPainter;

namespace zelk {

class Sprite;
class Stage;

/// How an object is being painted.
struct PaintContext {
    QPainter& painter;
    /// From the object's units to pixels; the painter is set to it.
    QTransform toPixels;
    /// The object's size is being animated, so a rendering made for this size would serve one frame only.
    bool isResizing = false;
};

/// A node of the display tree. Make one with `make<T>()`; its parent and every `Ref` keep it alive.
/// As an owner scope it ends when it is released, not when it leaves the stage.
class DisplayObject : public RefCounted, public EventDispatcher {
public:
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition(QPointF(x, y)); }
    void setPosition(QPointF position);
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { setScale(scale, scaleY_); }
    void setScaleY(double scale) { setScale(scaleX_, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// In degrees, clockwise about the object's origin.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    /// The size of `bounds()`. Setting it scales the object, unless its class resizes instead; what measures 0 stays.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// On a stage, and visible together with all of its ancestors.
    bool isShowing() const;

    const Filters& filters() const;
    void setFilters(Filters filters);
    /// Shows only what `mask` covers. The mask is not painted itself; without a parent it is placed like a sibling.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const;
    /// Shows, and lets the pointer hit, only this rectangle of the object's own space; it also bounds the object.
    void setClipRect(std::optional<QRectF> rect);
    std::optional<QRectF> clipRect() const;

    const QString& name() const { return name_; }
    void setName(QString name) { name_ = std::move(name); }

    Sprite* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    void removeFromParent();
    /// Whether `other` is this object or lies inside it.
    bool contains(const DisplayObject* other) const;

    /// From the object's space to its parent's, and to the stage's.
    QTransform transform() const;
    QTransform globalTransform() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// What the object and all its children, even the invisible ones, cover: in its own space, in its parent's, and in
    /// that of `space` (the stage's when null).
    QRectF localBounds() const;
    QRectF bounds() const;
    QRectF boundsIn(const DisplayObject* space) const;
    bool hitTestPoint(QPointF stagePoint) const;
    bool hitTestObject(const DisplayObject* other) const;

    /// Off, the object lets the pointer through. Bitmaps and shapes never take it themselves: their parent does.
    bool isMouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Shows the hand cursor over the object and its children.
    bool isButtonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    /// Whether the Tab key stops here. Only what `acceptsFocus` is ever a stop.
    bool isTabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }
    virtual bool acceptsFocus() const { return false; }
    /// Where the pointer is, in the object's space.
    QPointF pointerPosition() const;
    /// Makes the object follow the pointer until `stopDrag`, its position kept inside `limits` of the parent's space.
    void startDrag(std::optional<QRectF> limits = {});
    void stopDrag();

    /// Draws `area` of the object's own space (all of it by default) at `scale` pixels a unit.
    QImage toImage(double scale = 1, std::optional<QRectF> area = {});

protected:
    DisplayObject();
    ~DisplayObject() override;

    /// What the object itself, without children, covers and paints, in its own space.
    virtual QRectF contentBounds() const { return {}; }
    virtual QRectF paintBounds() const { return contentBounds(); }
    virtual bool hitsContent(QPointF point) const { return contentBounds().contains(point); }
    virtual void paintContent(const PaintContext&) {}
    /// Pixels that the content is known to paint opaque, when it is placed so.
    virtual QRect opaquePixels(const QTransform& /*toPixels*/) const { return {}; }
    virtual bool isInteractive() const { return true; }
    /// The object is no longer shown, so what it keeps for painting may go.
    virtual void dropRendering() {}
    /// Asks for a repaint after the content has changed.
    void invalidate();

    EventDispatcher* eventParent() const override;

private:
    friend class Graphics;
    friend class InputRouter;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;
    friend class TweenEngine;

    struct Effects;

    virtual const std::vector<Ref<DisplayObject>>& childList() const;
    Effects& effects();
    /// Asks for a repaint after a change that leaves the content as it is.
    void invalidatePlacement();
    /// Masks and the clip rectangle let the point of the object's space through.
    bool isUncovered(QPointF point) const;
    bool covers(QPointF point) const;
    void reportUpwards(bool isShown);
    /// From the mask's space to the object's.
    QTransform maskTransform() const;

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    QString name_;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    std::unique_ptr<Effects> effects_;
    DisplayObject* masked_ = nullptr; // The object whose mask this is.
    QRect paintedArea_;               // In the stage's pixels, with the children, as of the last frame.
    int resizingTweens_ = 0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    bool tabEnabled_ = true;
    bool changed_ = true;
    bool changedInside_ = false;
    bool announced_ = false; // Has heard that it was added to the stage.
};

} // namespace zelk
