#pragma once

#include "platform/events/Signal.h"

#include <QString>

// Requests to the table's layer manager.
namespace zelk {

class DisplayObject;

/// A slot holds one view at a time, above those of the lower slots and above all views without one.
namespace ViewSlot {
inline constexpr int NONE = -1;
inline constexpr int SUM_UP = 2;
inline constexpr int LAY_DOWN = 3;
inline constexpr int CHAT = 5;
} // namespace ViewSlot

/// The view, its slot, its name (or none), and whether it is a dialog, which a tap outside hides.
struct ShowViewSignal : Signal<DisplayObject*, int, QString, bool> {};
/// Removes the view, and the one shown under the name. Either may be left out.
struct RemoveViewSignal : Signal<DisplayObject*, QString> {};
/// Hides a dialog until it is shown again.
struct HideViewSignal : Signal<DisplayObject*> {};
struct HideViewFinishedSignal : Signal<DisplayObject*> {};

} // namespace zelk
