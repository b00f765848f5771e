#pragma once

#include "platform/events/Callback.h"

#include <QPointF>

namespace zelk {

class DisplayObject;

/// Follows a press on a control wherever the pointer goes, until it is released or the control leaves the stage.
class PointerGrab : private Scope {
public:
    /// `onMove` gets the way since the press, in the control's units.
    void begin(DisplayObject* control, Callback<QPointF> onMove);
};

} // namespace zelk
