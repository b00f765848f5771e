/*
 * Hit-tests pointer and wheel input against the display tree, routes keys by focus, and dispatches
 * the resulting events on the objects found. A press is kept from pointerDown to pointerUp, and
 * what happened to it in between decides whether it ends as a pan, a swipe or a click. Listeners
 * run in the middle of these methods and may move objects, shift the focus or claim the press, so
 * state is updated before a dispatch and targets are looked up again after one.
 */
#include "platform/input/InputRouter.h"

#include "platform/display/Stage.h"
#include "platform/events/EventTurn.h"
#include "platform/events/Scheduler.h"
#include "platform/text/InputField.h"

#include <QLineF>
#include <cmath>

namespace zelk {
namespace {

constexpr double PAN_DISTANCE = 4;
constexpr double SWIPE_DISTANCE = 70;
// Counted from the press itself, so holding still before the movement uses up the time too.
constexpr Millis SWIPE_TIME = 700ms;
constexpr double ZOOM_PER_NOTCH = 1.1;

bool holds(const std::vector<Ref<DisplayObject>>& objects, const DisplayObject* object) {
    return std::ranges::find(objects, object, &Ref<DisplayObject>::get) != objects.end();
}

} // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}
InputRouter::~InputRouter() = default;

InputRouter::Hit InputRouter::hit(DisplayObject& object, QPointF inParent) {
    // With a scale of zero the transform has no inverse, and Qt would return the identity, testing
    // the point in the wrong place.
    if (!object.visible_ || object.masked_ || object.scaleX_ == 0 || object.scaleY_ == 0)
        return {};
    const QPointF point = object.transform().inverted().map(inParent);
    if (!object.isUncovered(point))
        return {};

    // The last child is asked first. A child's own target wins if the container lets its children
    // have the mouse. Otherwise the container takes the hit itself, as it does for a picture that
    // was found without a target. If its mouse is disabled, the search goes on with the next
    // child.
    const auto* container = dynamic_cast<Sprite*>(&object);
    const auto& children = object.childList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Hit inner = hit(**child, point);
        if (inner.target && container->isMouseChildren())
            return inner;
        if (inner.found && object.mouseEnabled_)
            return {true, &object};
    }
    if (!object.mouseEnabled_ || !object.hitsContent(point))
        return {};
    // Found without a target tells the caller at the level above that something lies here, so that
    // it can take the pointer in its place.
    return {true, object.isInteractive() ? &object : nullptr};
}

DisplayObject* InputRouter::objectAt(QPointF point) const {
    DisplayObject* target = hit(stage_, point).target;
    return target ? target : &stage_;
}

void InputRouter::send(DisplayObject& target, EventType<MouseEvent> type) const {
    MouseEvent event(type, pointer_);
    event.buttonDown = press_.has_value();
    target.dispatchEvent(event);
}

// Compares the old and new chains from the object up to below the stage. Going from a to b inside
// the same panel p, the chains are [a, p] and [b, p]: a gets MOUSE_OUT and ROLL_OUT, b gets
// ROLL_OVER and MOUSE_OVER, and p hears nothing of its own because it is in both.
void InputRouter::hover(DisplayObject* target) {
    std::vector<Ref<DisplayObject>> now;
    for (DisplayObject* object = target; object && object != &stage_; object = object->parent())
        now.emplace_back(object);
    if (now == hovered_)
        return;
    // The member is replaced before the first dispatch, and the loops below run over local copies,
    // whose references keep the objects alive when a listener causes another hover or a forget.
    const auto before = std::exchange(hovered_, now);

    if (!before.empty())
        send(*before.front(), MouseEvent::MOUSE_OUT);
    for (const auto& object : before)
        if (!holds(now, object))
            send(*object, MouseEvent::ROLL_OUT);
    // Entered objects are told from the outermost inwards, the reverse of the order for those
    // left.
    for (auto object = now.rbegin(); object != now.rend(); ++object)
        if (!holds(before, *object))
            send(**object, MouseEvent::ROLL_OVER);
    if (!now.empty())
        send(*now.front(), MouseEvent::MOUSE_OVER);
}

void InputRouter::pointerMove(QPointF point) {
    const EventTurn turn;
    const QPointF from = std::exchange(pointer_, point);
    // The dragged object moves first, so that the hit test finds it at its new place.
    followDrag();
    hover(objectAt(point));
    send(*objectAt(point), MouseEvent::MOUSE_MOVE);
    pan(from);
}

void InputRouter::pointerDown(QPointF point) {
    const EventTurn turn;
    pointer_ = point;
    hover(objectAt(point));
    DisplayObject* target = objectAt(point);
    // A null target stands for the stage, which pan leaves alone. The hover above must come first,
    // since cursor() below reads hovered_.
    press_ = Press{target == &stage_ ? nullptr : target, point, scheduler().now()};

    DisplayObject* focusable = target;
    while (focusable && !focusable->acceptsFocus())
        focusable = focusable->parent();
    // A button leaves the focus where it is, so that the user can go on typing after "send".
    if (focusable || cursor() != Qt::PointingHandCursor)
        setFocus(focusable ? focusable : target);
    send(*target, MouseEvent::MOUSE_DOWN);
}

void InputRouter::pointerUp(QPointF point) {
    const EventTurn turn;
    // A release elsewhere than the last known point counts as a move first, so that a drag or pan
    // reaches its final position.
    if (point != pointer_)
        pointerMove(point);
    // Taken out before MOUSE_UP, which therefore reports the button as up. A claim made by a
    // listener of MOUSE_UP comes too late to stop the click.
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    DisplayObject* target = objectAt(point);
    send(*target, MouseEvent::MOUSE_UP);
    if (!press)
        return;

    DisplayObject* pressed = press->target ? press->target.get() : &stage_;
    if (pressed != target)
        send(*pressed, MouseEvent::RELEASE_OUTSIDE);
    if (press->panning)
        pressed->dispatchEvent(GestureEvent(GestureEvent::PAN, GestureEvent::Phase::End, point));
    // The order matters: swipe dispatches its event when it succeeds, so it must not be called for
    // a claimed press, and a click is left only when it declines.
    if (!press->claimed && !swipe(*press) && pressed == target)
        send(*target, MouseEvent::CLICK);
    hover(objectAt(point));
}

void InputRouter::pointerLeave() {
    const EventTurn turn;
    // While the button is down the hover stays as it is; pointerUp brings it up to date.
    if (!press_)
        hover(nullptr);
}

void InputRouter::pan(QPointF from) {
    if (!press_ || !press_->target || (!press_->panning && QLineF(press_->start, pointer_).length() < PAN_DISTANCE))
        return;
    const Ref<DisplayObject> target = press_->target;
    // The first update is measured from the press, so the distance covered below the threshold is
    // not lost. From a press at x = 0, a move to 3 does nothing; the next, to 5, sends Begin at 0
    // and an Update with an offset of 5, not 2.
    if (!std::exchange(press_->panning, true)) {
        from = press_->start;
        target->dispatchEvent(GestureEvent(GestureEvent::PAN, GestureEvent::Phase::Begin, from));
    }
    GestureEvent event(GestureEvent::PAN, GestureEvent::Phase::Update, pointer_);
    event.offset = pointer_ - from;
    target->dispatchEvent(event);
}

bool InputRouter::swipe(const Press& press) {
    const QPointF way = pointer_ - press.start;
    // The longer axis decides, and a tie counts as horizontal. A way of (-80, 30) gives a length
    // of -80 and an offset of (-1, 0).
    const bool isAcross = std::abs(way.x()) >= std::abs(way.y());
    const double length = isAcross ? way.x() : way.y();
    if (std::abs(length) < SWIPE_DISTANCE || scheduler().now() - press.time > SWIPE_TIME)
        return false;

    // Where nothing listens for swipes, a hasty drag is still a tap.
    DisplayObject* target = press.target ? press.target.get() : &stage_;
    const DisplayObject* listener = target;
    while (listener && !listener->hasEventListener(GestureEvent::SWIPE))
        listener = listener->parent();
    if (!listener)
        return false;

    GestureEvent event(GestureEvent::SWIPE, GestureEvent::Phase::End, pointer_);
    (isAcross ? event.offset.rx() : event.offset.ry()) = std::copysign(1.0, length);
    target->dispatchEvent(event);
    return true;
}

void InputRouter::wheel(QPointF point, double notches) {
    const EventTurn turn;
    pointer_ = point;
    MouseEvent event(MouseEvent::MOUSE_WHEEL, point);
    event.delta = notches;
    objectAt(point)->dispatchEvent(event);
    if (event.isDefaultPrevented())
        return;
    // One turn of the wheel is played as a complete zoom gesture, unless a listener prevented it.
    // Two notches give a scale of 1.1 squared, 1.21; a negative count gives a scale below 1.
    pinch(GestureEvent::Phase::Begin, point, 1);
    pinch(GestureEvent::Phase::Update, point, std::pow(ZOOM_PER_NOTCH, notches));
    pinch(GestureEvent::Phase::End, point, 1);
}

void InputRouter::pinch(GestureEvent::Phase phase, QPointF point, double scale) {
    claimPress();
    GestureEvent event(GestureEvent::ZOOM, phase, point);
    event.scale = scale;
    objectAt(point)->dispatchEvent(event);
}

void InputRouter::claimPress() {
    if (press_)
        press_->claimed = true;
}

Qt::CursorShape InputRouter::cursor() const {
    if (!hovered_.empty() && hovered_.front()->acceptsFocus() && dynamic_cast<InputField*>(hovered_.front().get()))
        return Qt::IBeamCursor;
    const auto isButton = [](const DisplayObject* object) { return object->isButtonMode(); };
    // The whole chain is searched, so a label inside a button shows the hand as well.
    return std::ranges::any_of(hovered_, isButton) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void InputRouter::startDrag(DisplayObject& object, std::optional<QRectF> limits) {
    // The grip is the pointer's distance from the object's position, in the parent's units, and
    // keeps the object from jumping. Gripped at 50 while it stands at 40, it goes to 60 when the
    // pointer reaches 70.
    if (object.parent())
        drag_ = Drag{&object, object.parent()->globalToLocal(pointer_) - object.position(), limits};
}

void InputRouter::stopDrag(const DisplayObject& object) {
    if (drag_ && drag_->object == &object)
        drag_.reset();
}

void InputRouter::followDrag() {
    if (!drag_)
        return;
    QPointF position = drag_->object->parent()->globalToLocal(pointer_) - drag_->grip;
    if (const auto& limits = drag_->limits) {
        // qBound needs its lower limit not to exceed the upper. Limits of negative width or height
        // therefore pin the object to their left or top.
        position = {qBound(limits->left(), position.x(), std::max(limits->left(), limits->right())),
                    qBound(limits->top(), position.y(), std::max(limits->top(), limits->bottom()))};
    }
    drag_->object->setPosition(position);
    // A long drag ends in no click, while one that stays shorter than this still may.
    if (press_ && QLineF(press_->start, pointer_).length() >= SWIPE_DISTANCE)
        claimPress();
}

void InputRouter::setFocus(DisplayObject* object) {
    if (object == &stage_ || (object && object->stage() != &stage_))
        object = nullptr;
    if (object == focus_)
        return;
    const EventTurn turn;
    // The new focus is in place before FOCUS_OUT goes out. A listener of it may set yet another
    // focus, and then the check below withholds FOCUS_IN from the object that has lost it again.
    if (const Ref<DisplayObject> previous = std::exchange(focus_, object))
        previous->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
    if (object && object == focus_)
        object->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

InputField* InputRouter::focusedInput() const {
    auto* field = dynamic_cast<InputField*>(focus_.get());
    return field && field->isEditable() && field->isShowing() ? field : nullptr;
}

DisplayObject& InputRouter::keyTarget() const {
    DisplayObject* target = focus_;
    while (target && !target->isShowing())
        target = target->parent();
    return target ? *target : stage_;
}

void InputRouter::keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const EventTurn turn;
    // The key is typed only if the same field has the focus before and after the listeners. One
    // that moves the focus on a key does not get that key typed into the next field.
    const InputField* typedInto = focusedInput();
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, key, modifiers, text);
    keyTarget().dispatchEvent(event);
    if (event.isDefaultPrevented())
        return;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        moveFocus(key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1);
    else if (InputField* field = focusedInput(); field && field == typedInto)
        field->edit(event);
}

void InputRouter::keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    keyTarget().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, key, modifiers));
}

void InputRouter::compose(const QString& commit, const QString& preedit) {
    const EventTurn turn;
    if (InputField* field = focusedInput())
        field->compose(commit, preedit);
}

void InputRouter::collectTabStops(DisplayObject& object, std::vector<DisplayObject*>& stops) {
    // An invisible object takes everything below it out of the tab order.
    if (!object.isVisible())
        return;
    if (object.acceptsFocus() && object.isTabEnabled())
        stops.push_back(&object);
    if (const auto* container = dynamic_cast<Sprite*>(&object); container && container->isTabChildren()) {
        for (DisplayObject* child : container->children())
            collectTabStops(*child, stops);
    }
}

/// Tab goes through the stops in reading order.
void InputRouter::moveFocus(int step) {
    std::vector<DisplayObject*> stops;
    collectTabStops(stage_, stops);
    if (stops.empty())
        return;
    // Sorted by the top and then the left of each stop on the stage; stops at the same point keep
    // their order in the tree.
    std::ranges::stable_sort(stops, {}, [](const DisplayObject* stop) {
        const QPointF corner = stop->localToGlobal({});
        return std::pair(corner.y(), corner.x());
    });
    const auto count = std::ssize(stops);
    const auto current = std::ranges::find(stops, focus_.get()) - stops.begin();
    // With three stops and the focus on none of them, current is 3: a step of 1 goes to stop 0,
    // and a step of -1 to (3 - 1 + 3) % 3 = 2, the last. From stop 0 a step back also gives 2.
    setFocus(stops[current == count && step > 0 ? 0 : (current + step + count) % count]);
}

void InputRouter::forget(const DisplayObject& leaving) {
    std::erase_if(hovered_, [&](const DisplayObject* object) { return leaving.contains(object); });
    if (drag_ && leaving.contains(drag_->object))
        drag_.reset();
    // Cleared directly rather than through setFocus, so no FOCUS_OUT is sent.
    if (leaving.contains(focus_))
        focus_ = nullptr;
}

} // namespace zelk
