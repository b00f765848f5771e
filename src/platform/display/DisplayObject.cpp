/*
 * Keeps the placement, bounds, masking and repaint state of a node in the display tree. A setter
 * that changes something stores it and reports upwards: ancestors are flagged, their cached layers
 * dropped, and the stage is asked for a frame if the whole chain is visible. Bounds, hit tests and
 * pointer positions come from composing the transforms between a node and its root. Filters, mask,
 * clip rectangle and cached layer live in a block that is allocated on first use.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Effects.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"

#include <cmath>

namespace zelk {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    cancelAll(); // Here, not in the scope's own destructor: a tween of this object still needs its members.
    // Other references may keep the mask alive after this object, so its pointer back must be
    // cleared.
    if (mask())
        mask()->masked_ = nullptr;
}

void DisplayObject::setPosition(QPointF position) {
    // One test covers both coordinates, as a NaN or an infinity in either makes the sum
    // non-finite.
    if (position == position_ || !std::isfinite(position.x() + position.y()))
        return;
    position_ = position;
    invalidatePlacement();
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    if ((scaleX == scaleX_ && scaleY == scaleY_) || !std::isfinite(scaleX + scaleY))
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    invalidatePlacement();
}

void DisplayObject::setRotation(double degrees) {
    if (degrees == rotation_ || !std::isfinite(degrees))
        return;
    rotation_ = degrees;
    invalidatePlacement();
}

double DisplayObject::width() const {
    return bounds().width();
}

double DisplayObject::height() const {
    return bounds().height();
}

void DisplayObject::setWidth(double width) {
    // Keeps the sign of the scale, so a mirrored object stays mirrored: 50 units wide at a scale
    // of -1, it gets -2 for a width of 100. A negative width counts as 0.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(std::copysign(std::max(width, 0.0) / natural, scaleX_));
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(std::copysign(std::max(height, 0.0) / natural, scaleY_));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(alpha_, alpha) != alpha)
        invalidatePlacement();
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible)
        return;
    changed_ = true;
    // Passes true rather than `visible_`, because hiding an object needs a repaint as well.
    reportUpwards(true);
}

bool DisplayObject::isShowing() const {
    return stage_ && visible_ && (!parent_ || parent_->isShowing());
}

DisplayObject::Effects& DisplayObject::effects() {
    if (!effects_)
        effects_ = std::make_unique<Effects>();
    return *effects_;
}

const Filters& DisplayObject::filters() const {
    static const Filters none;
    return effects_ ? effects_->filters : none;
}

void DisplayObject::setFilters(Filters filters) {
    if (filters == this->filters())
        return;
    effects().filters = std::move(filters);
    invalidate();
}

DisplayObject* DisplayObject::mask() const {
    return effects_ ? effects_->mask.get() : nullptr;
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == this->mask())
        return;
    // A mask serves one object at a time, so it is first taken from its former one. That drops a
    // reference, and `next` keeps the mask alive meanwhile.
    const Ref<DisplayObject> next = mask;
    if (next && next->masked_)
        next->masked_->setMask(nullptr);
    // `previous` holds the old mask until its own repaint has been reported.
    if (const Ref<DisplayObject> previous = std::exchange(effects().mask, next)) {
        previous->masked_ = nullptr;
        previous->invalidatePlacement();
    }
    if (next) {
        next->masked_ = this;
        next->invalidatePlacement();
    }
    invalidatePlacement();
}

// Needs a mask to be set. One with a parent is related through the root; one without is placed in
// the object's parent space, so a mask at x 30 for an object at x 10 starts at x 20 inside it.
QTransform DisplayObject::maskTransform() const {
    if (mask()->parent_)
        return mask()->globalTransform() * globalTransform().inverted();
    return mask()->transform() * transform().inverted();
}

std::optional<QRectF> DisplayObject::clipRect() const {
    return effects_ ? effects_->clip : std::nullopt;
}

void DisplayObject::setClipRect(std::optional<QRectF> rect) {
    if (std::exchange(effects().clip, rect) != rect)
        invalidate();
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

bool DisplayObject::contains(const DisplayObject* other) const {
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

QTransform DisplayObject::transform() const {
    // A point is scaled first, then rotated, then moved: (1, 0) at scale 2, rotation 90 and
    // position (10, 0) lands on (10, 2).
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::globalTransform() const {
    return parent_ ? transform() * parent_->globalTransform() : transform();
}

QPointF DisplayObject::localToGlobal(QPointF point) const {
    return globalTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const {
    // Qt inverts a singular matrix to the identity, so under a scale of 0 the point comes back
    // unchanged.
    return globalTransform().inverted().map(point);
}

QRectF DisplayObject::localBounds() const {
    // The clip rectangle stands for the bounds even where the content is smaller.
    if (const std::optional<QRectF> clip = clipRect())
        return *clip;
    QRectF all = contentBounds();
    for (const DisplayObject* child : childList())
        all |= child->bounds();
    return all;
}

QRectF DisplayObject::bounds() const {
    return transform().mapRect(localBounds());
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const {
    const QTransform toSpace = space ? globalTransform() * space->globalTransform().inverted() : globalTransform();
    return toSpace.mapRect(localBounds());
}

bool DisplayObject::hitTestPoint(QPointF stagePoint) const {
    // Tests the upright box around the object, so the empty corners beside a rotated one count as
    // hits.
    return boundsIn(nullptr).contains(stagePoint);
}

bool DisplayObject::hitTestObject(const DisplayObject* other) const {
    return other && boundsIn(nullptr).intersects(other->boundsIn(nullptr));
}

bool DisplayObject::isUncovered(QPointF point) const {
    if (!effects_)
        return true;
    if (const std::optional<QRectF> clip = clipRect(); clip && !clip->contains(point))
        return false;
    return !mask() || mask()->covers(maskTransform().inverted().map(point));
}

bool DisplayObject::covers(QPointF point) const {
    return hitsContent(point) || std::ranges::any_of(childList(), [&](const DisplayObject* child) {
               return child->covers(child->transform().inverted().map(point));
           });
}

QPointF DisplayObject::pointerPosition() const {
    return stage_ ? globalToLocal(stage_->input().pointerPosition()) : QPointF();
}

void DisplayObject::startDrag(std::optional<QRectF> limits) {
    if (stage_)
        stage_->input().startDrag(*this, limits);
}

void DisplayObject::stopDrag() {
    if (stage_)
        stage_->input().stopDrag(*this);
}

QImage DisplayObject::toImage(double scale, std::optional<QRectF> area) {
    QImage image = Renderer::snapshot(*this, area.value_or(localBounds()), {scale, scale});
    // Lets Qt treat the image as its size in units: 200 pixels at scale 2 are laid out as 100.
    image.setDevicePixelRatio(scale);
    return image;
}

void DisplayObject::invalidate() {
    // The object's own layer goes only when its content changes; a mere move, turn or fade keeps
    // it.
    if (effects_)
        effects_->layer = {};
    invalidatePlacement();
}

void DisplayObject::invalidatePlacement() {
    changed_ = true;
    reportUpwards(visible_);
}

// `isShown` tells whether everything from the changed object up to this one is visible. Flags are
// set on all ancestors regardless, but once a hidden one is passed, layers further up stay and no
// frame is requested. Showing that object later reports again and makes up for it.
void DisplayObject::reportUpwards(bool isShown) {
    // The object that this one masks may sit elsewhere in the tree, so it has to report by its own
    // path.
    if (masked_)
        masked_->invalidatePlacement();
    if (DisplayObject* parent = parent_) {
        parent->changedInside_ = true;
        if (isShown && parent->effects_)
            parent->effects_->layer = {};
        parent->reportUpwards(isShown && parent->visible_);
    } else if (stage_ && isShown) {
        stage_->requestFrame();
    }
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

const std::vector<Ref<DisplayObject>>& DisplayObject::childList() const {
    // The list is returned by reference, so objects without children share one that outlives the
    // call.
    static const std::vector<Ref<DisplayObject>> none;
    return none;
}

} // namespace zelk
