/*
 * Gathers what has changed on the display tree and repaints just those parts of one window-sized
 * image. Changes ask for a frame, and `render` then takes the damage, merged and clipped to the
 * window, and paints each rectangle. The canvas is scaled evenly from the top left corner, and the
 * backdrop fills what it leaves free.
 */
#include "platform/display/Stage.h"

#include "platform/display/Renderer.h"
#include "platform/input/InputRouter.h"

#include <QPainter>

namespace zelk {
namespace {

constexpr Rgb BACKDROP = 0x1C0E07;

/// Rectangles that overlap become the one round them: a plain rectangle is far quicker to clip to than a region.
void addMerged(std::vector<QRect>& rects, QRect rect) {
    if (rect.isEmpty())
        return;
    const auto touches = [&rect](const QRect& other) { return other.intersects(rect); };
    // The search starts over after each merge, since the grown rectangle may reach others that the
    // original missed, even ones already passed.
    for (auto other = std::ranges::find_if(rects, touches); other != rects.end();
         other = std::ranges::find_if(rects, touches)) {
        rect |= *other;
        rects.erase(other);
    }
    rects.push_back(rect);
}

} // namespace

Stage::Stage(QSize windowPixels) : windowSize_(windowPixels), input_(std::make_unique<InputRouter>(*this)) {
    stage_ = this;
    announced_ = true;
    repaintAll();
}

Stage::~Stage() {
    frameWanted.removeAll();
    frameDue.removeAll();
    // Removal calls `forget`, which uses `damage_` and `input_`, so the children must go while
    // these members still exist and not in the base destructor.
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
    // The smaller ratio lets the whole stage fit: 800 by 600 units in 1600 by 900 pixels gives
    // min(2, 1.5) = 1.5, so 1200 pixels of the width are used.
    return std::min(windowSize_.width() / stageWidth(), windowSize_.height() / stageHeight());
}

QTransform Stage::toPixels() const {
    return QTransform::fromScale(pixelsPerUnit(), pixelsPerUnit());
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
        addMerged(damage_, leaving.paintedArea_);
        requestFrame();
    }
    input_->forget(leaving);
}

std::vector<QRect> Stage::takeDamage() {
    // Cleared first, so that a later change can ask for the next frame.
    frameRequested_ = false;
    std::vector<QRect> changes = std::exchange(damage_, {});
    Renderer::collectDamage(*this, toPixels(), changes);

    std::vector<QRect> damage;
    for (const QRect& change : changes)
        addMerged(damage, change & QRect(QPoint(), windowSize_));
    return damage;
}

void Stage::paint(QImage& target, const QRect& area) {
    QPainter painter(&target);
    const QTransform transform = toPixels();
    const QRect onCanvas = area & QRect(QPoint(), (canvasSize() * pixelsPerUnit()).toSize());
    const DisplayObject* cover = Renderer::frontmostCover(*this, transform, onCanvas);
    // The backdrop can be skipped only when a cover hides it and no part of the area lies beyond
    // the canvas.
    if (!cover || onCanvas != area)
        painter.fillRect(area, rgba(BACKDROP));
    painter.setClipRect(onCanvas);
    Renderer::paint(*this, painter, transform, onCanvas, cover);
}

const QImage& Stage::render() {
    std::vector<QRect> damage = takeDamage();
    if (rendering_.size() != windowSize_) {
        // A new QImage holds undefined pixels, so the full rectangle replaces the collected
        // damage.
        rendering_ = QImage(windowSize_, QImage::Format_RGB32);
        damage = {rendering_.rect()};
    }
    for (const QRect& area : damage)
        paint(rendering_, area);
    return rendering_;
}

} // namespace zelk
