#pragma once

#include "platform/events/Event.h"

#include <QPointF>
#include <QString>

namespace zelk {

class DisplayObject;

/// An event of the display tree, whose targets are display objects.
class InputEvent : public Event {
public:
    using Event::Event;

    DisplayObject* targetObject() const;
    DisplayObject* currentObject() const;
};

/// The mouse or a finger. All but the roll events bubble up to the stage.
class MouseEvent : public InputEvent {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    /// A press and a release on one object, with no swipe or scroll between them.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    /// Sent to the pressed object when the release happened elsewhere.
    static constexpr EventType<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// The pointer entered or left an object, children included.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    /// Unless a listener prevents it, a zoom gesture follows.
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    explicit MouseEvent(EventType<MouseEvent> type, QPointF stagePosition = {})
        : InputEvent(type, type.name != ROLL_OVER.name && type.name != ROLL_OUT.name), stagePosition(stagePosition) {}

    QPointF stagePosition;
    bool buttonDown = false;
    /// Notches of the wheel, positive away from the user.
    double delta = 0;
};

/// A swipe, pan or zoom; it bubbles from the object where it began.
class GestureEvent : public InputEvent {
public:
    /// A quick stroke. `offset` is its direction: (1, 0) to the right, (0, -1) upwards.
    static constexpr EventType<GestureEvent> SWIPE{"gestureSwipe"};
    /// `offset` is the way, in stage units, since the last event.
    static constexpr EventType<GestureEvent> PAN{"gesturePan"};
    /// `scale` is the factor since the last event.
    static constexpr EventType<GestureEvent> ZOOM{"gestureZoom"};

    enum class Phase { Begin, Update, End };

    GestureEvent(EventType<GestureEvent> type, Phase phase, QPointF stagePosition)
        : InputEvent(type, true), phase(phase), stagePosition(stagePosition) {}

    Phase phase;
    QPointF stagePosition;
    QPointF offset;
    double scale = 1;
};

/// A key; it bubbles from the focused object, or starts at the stage. Both Enter keys are `Qt::Key_Return`.
/// The back key is `Qt::Key_Back`: on a desktop Alt+Left, the mouse's back button, or Backspace outside a text input.
class KeyboardEvent : public InputEvent {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {})
        : InputEvent(type, true), key(key), modifiers(modifiers), text(std::move(text)) {}

    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// Bubbles from the object that got or lost the keyboard focus.
class FocusEvent : public InputEvent {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    explicit FocusEvent(EventType<FocusEvent> type) : InputEvent(type, true) {}
};

/// Bubbles from a text field whose link was tapped. The field opens nothing itself.
class LinkEvent : public InputEvent {
public:
    static constexpr EventType<LinkEvent> LINK{"link"};

    explicit LinkEvent(QString href) : InputEvent(LINK, true), href(std::move(href)) {}

    QString href;
};

} // namespace zelk
