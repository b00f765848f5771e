#include "platform/display/Stage.h"

#include "platform/display/Renderer.h"
#include "platform/input/InputRouter.h"

#include <QPainter>

namespace zelk {
namespace {

constexpr Rgb BACKDROP = 0x1C0E07;
/// Beyond this many changed places, one rectangle round them all is quicker to clip to.
constexpr std::size_t MAX_DAMAGE_RECTS = 32;

} // namespace

Stage::Stage(QSize windowPixels) : windowSize_(windowPixels), input_(std::make_unique<InputRouter>(*this)) {
    stage_ = this;
    announced_ = true;
    repaintAll();
}

Stage::~Stage() {
    frameWanted.removeAll();
    removeChildren();
}

void Stage::setWindowSize(QSize pixels) {
    if (std::exchange(windowSize_, pixels) != pixels)
        repaintAll();
}

void Stage::setCanvasSize(QSizeF size) {
    canvasSize_ = size;
    repaintAll();
}

double Stage::pixelsPerUnit() const {
    if (canvasSize().isEmpty() || windowSize_.isEmpty())
        return 1;
    return std::min(windowSize_.width() / stageWidth(), windowSize_.height() / stageHeight());
}

DisplayObject* Stage::focus() const {
    return input_->focus();
}

void Stage::setFocus(DisplayObject* object) {
    input_->setFocus(object);
}

void Stage::repaintAll() {
    damage_ = {QRect(QPoint(), windowSize_)};
    invalidatePlacement();
}

void Stage::requestFrame() {
    if (!std::exchange(frameRequested_, true))
        frameWanted.dispatch();
}

void Stage::forget(DisplayObject& leaving) {
    if (!leaving.paintedArea_.isEmpty() && leaving.parent()->isShowing()) {
        if (damage_.size() < MAX_DAMAGE_RECTS)
            damage_.emplace_back();
        damage_.back() |= leaving.paintedArea_;
        requestFrame();
    }
    input_->forget(leaving);
}

QRegion Stage::takeDamage() {
    frameRequested_ = false;
    std::vector<QRect> rects = std::exchange(damage_, {});
    Renderer::collectDamage(*this, QTransform::fromScale(pixelsPerUnit(), pixelsPerUnit()), rects);

    QRegion region;
    for (const QRect& rect : rects)
        region = rects.size() > MAX_DAMAGE_RECTS ? QRegion(region.boundingRect() | rect) : region + rect;
    return region & QRect(QPoint(), windowSize_);
}

void Stage::paint(QImage& target, const QRegion& region) {
    if (region.isEmpty())
        return;
    QPainter painter(&target);
    for (const QRect& rect : region)
        painter.fillRect(rect, rgba(BACKDROP));
    const QRegion onCanvas = region & QRect(QPoint(), (canvasSize() * pixelsPerUnit()).toSize());
    painter.setClipRegion(onCanvas);
    Renderer::paint(*this, painter, QTransform::fromScale(pixelsPerUnit(), pixelsPerUnit()), onCanvas);
}

const QImage& Stage::render() {
    QRegion region = takeDamage();
    if (rendering_.size() != windowSize_) {
        rendering_ = QImage(windowSize_, QImage::Format_RGB32);
        region = rendering_.rect();
    }
    paint(rendering_, region);
    return rendering_;
}

} // namespace zelk
