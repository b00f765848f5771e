#pragma once

#include "platform/Literals.h"
#include "platform/events/Ref.h"
#include "platform/input/InputEvents.h"

#include <QRectF>
#include <optional>
#include <vector>

namespace zelk {

class InputField;
class Stage;

/// Turns what the user does into events of the display tree. All points are in stage units.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);
    ~InputRouter();

    void pointerMove(QPointF point);
    void pointerDown(QPointF point);
    void pointerUp(QPointF point);
    void pointerLeave();
    void wheel(QPointF point, double notches);
    /// One step of a two-finger gesture about `point`.
    void pinch(GestureEvent::Phase phase, QPointF point, double scale);
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Text from an input method: `commit` is inserted, `preedit` is shown as still being composed.
    void compose(const QString& commit, const QString& preedit = {});

    /// The object that a tap at `point` would reach: the stage itself when there is no other.
    DisplayObject* objectAt(QPointF point) const;
    QPointF pointerPosition() const { return pointer_; }
    Qt::CursorShape cursor() const;
    /// The present press is being used to scroll or drag, so it ends in neither a click nor a swipe.
    void claimPress();

    DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* object);
    /// The focused object, when it is a text input that the user can see and edit.
    InputField* focusedInput() const;

    void startDrag(DisplayObject& object, std::optional<QRectF> limits);
    void stopDrag(const DisplayObject& object);
    /// Drops every reference into `leaving`, which is being taken off the stage.
    void forget(const DisplayObject& leaving);

private:
    struct Press {
        Ref<DisplayObject> target;
        QPointF start;
        Millis time;
        bool claimed = false;
        bool panning = false;
    };

    struct Drag {
        Ref<DisplayObject> object;
        QPointF grip;
        std::optional<QRectF> limits;
    };

    struct Hit {
        bool found = false;
        DisplayObject* target = nullptr; // Null for a picture or shape, whose container is to take the pointer.
    };

    static Hit hit(DisplayObject& object, QPointF inParent);
    static void collectTabStops(DisplayObject& object, std::vector<DisplayObject*>& stops);
    void hover(DisplayObject* target);
    void send(DisplayObject& target, EventType<MouseEvent> type) const;
    void followDrag();
    void pan(QPointF from);
    bool swipe(const Press& press);
    void moveFocus(int step);
    DisplayObject& keyTarget() const;

    Stage& stage_;
    QPointF pointer_;
    std::vector<Ref<DisplayObject>> hovered_; // The object under the pointer, then its ancestors.
    std::optional<Press> press_;
    std::optional<Drag> drag_;
    Ref<DisplayObject> focus_;
};

} // namespace zelk
