/*
 * Shows short notices that stack upwards within a fixed area, then fade and go. A new text pushes
 * the older ones up, and an empty optional clears them all. toasts_ runs from oldest to newest,
 * and removal is always from its front.
 */
#include "app/shell/ToastStack.h"

#include "board/model/ViewPos.h"
#include "framework/Consts.h"
#include "framework/QZTheme.h"
#include "room/signals/ShellSignals.h"

namespace zelk {
namespace {

constexpr size_t MAX_TOASTS = 3;

} // namespace

Toast::Toast(const QString& text, double maxWidth) : msg(addNew<TextField>(QZTheme::NOTIFICATION, text)) {
    constexpr QPointF PADDING(10, 1);
    setMouseEnabled(false);
    setMouseChildren(false);
    msg->setName(u"msg"_s);
    msg->setAutoSize(AutoSize::Left);
    // Only a text that is too wide is wrapped: a limit of 300 leaves 280 after the padding of 10
    // on each side.
    if (const double room = maxWidth - 2 * PADDING.x(); msg->width() > room) {
        msg->setWordWrap(true);
        msg->setWidth(room);
    }
    msg->setPosition(PADDING);
    graphics().drawRoundRect({QPointF(), msg->bounds().bottomRight() + PADDING}, 15, rgba(Colors::BLACK, 0.8));
}

ToastStack::ToastStack() {
    showTimeOutMsgSignal_->add(this, &ToastStack::show);
}

void ToastStack::show(const std::optional<QString>& text) {
    // Leaves at most two, so that the new one makes three.
    while (toasts_.size() > (text ? MAX_TOASTS - 1 : 0))
        removeOldest();
    if (!text || (!toasts_.empty() && toasts_.back()->msg->text() == *text))
        return;

    const QRectF area = ViewPos::TimeOutMsgRect();
    auto* toast = root()->addNew<Toast>(*text, area.width());
    toast->setPosition(area.center().x() - toast->width() / 2, area.bottom() - toast->height());
    for (Toast* older : toasts_)
        older->moveBy(0, -toast->height());
    // The oldest stands highest, so checking the front is enough.
    while (!toasts_.empty() && toasts_.front()->y() < area.y())
        removeOldest();
    toasts_.emplace_back(toast);
    // Each toast waits one duration and fades for another. As all live equally long, the one that
    // finishes is the oldest, which is what removeOldest() takes.
    Tween::to(this, toast, Timeout::MSG_DURATION,
              {.alpha = 0.4, .delay = Timeout::MSG_DURATION, .onComplete = [this] { removeOldest(); }});
}

void ToastStack::removeOldest() {
    // Otherwise the tween of a toast removed early would still finish, and remove another in its
    // place. The stack must not be empty here.
    Tween::killTweensOf(toasts_.front());
    toasts_.front()->removeFromParent();
    toasts_.pop_front();
}

} // namespace zelk
