/*
 * Draws a note around its text, adds it to the target's stage and fades it in. Listeners held by
 * watching_ hide it when the target is left or removed, and start a frame callback when the
 * pointer moves. That callback closes in on the pointer and then cancels itself until the next
 * move.
 */
#include "platform/controls/Tooltip.h"

#include "platform/display/Stage.h"
#include "platform/events/Scheduler.h"
#include "platform/input/InputEvents.h"
#include "platform/tween/Tween.h"

namespace zelk {
namespace {

constexpr Millis FADE = 500ms;
constexpr double GAP_TO_POINTER = 10;

} // namespace

Tooltip::Tooltip(Style style) : style_(std::move(style)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    text_->setAutoSize(AutoSize::Left);
    text_->setPosition(style_.margin, style_.margin);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { watching_.cancelAll(); });
}

void Tooltip::show(DisplayObject* target, const QString& content) {
    text_->setText(content);
    graphics().clear();
    graphics().drawRoundRect(text_->bounds().marginsAdded(QMarginsF() + style_.margin), 2 * style_.cornerRadius,
                             rgba(style_.background), stroke(1, style_.border));
    target->stage()->addChild(this);
    setPosition(placeAbovePointer());
    Tween::fromTo(this, this, FADE, {.alpha = 0}, {.alpha = 1});

    // Drops the listeners of an earlier target, whose roll-out would otherwise hide the note of
    // the new one.
    watching_.cancelAll();
    target->addEventListener(MouseEvent::ROLL_OUT, &watching_, [this] { hide(); });
    target->addEventListener(Event::REMOVED_FROM_STAGE, &watching_, [this] { hide(); });
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, &watching_, [this] {
        // One frame callback is enough, since each frame reads the pointer anew.
        if (!trailing_.isActive())
            trailing_ = scheduler().everyFrame(&watching_, [this] { trailPointer(); });
    });
}

void Tooltip::hide() {
    watching_.cancelAll();
    Tween::to(this, this, FADE, {.alpha = 0, .onComplete = [this] { removeFromParent(); }});
}

QPointF Tooltip::placeAbovePointer() const {
    const QPointF pointer = stage()->pointerPosition();
    // Kept on the stage at the left, right and top: on a stage 800 wide, a note 100 wide with the
    // pointer at 790 starts at 700, not 740.
    return {std::max(0.0, std::min(pointer.x() - width() / 2, stage()->stageWidth() - width())),
            std::max(0.0, pointer.y() - GAP_TO_POINTER - height())};
}

/// Covers a third of the remaining way, and stops asking for frames once it has arrived.
void Tooltip::trailPointer() {
    const QPointF way = placeAbovePointer() - position();
    setPosition(position() + way / 3);
    // Tests the way before this step, so less than a third of a unit can remain.
    if (way.manhattanLength() < 0.5)
        trailing_.cancel();
}

} // namespace zelk
