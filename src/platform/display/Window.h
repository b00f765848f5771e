#pragma once

#include "platform/events/Ref.h"
#include "platform/events/Signal.h"

#include <QSize>
#include <QString>

namespace zelk {

class Picture;
class Stage;

/// A window of the desktop that shows a stage and feeds it the mouse, touch, keys and input methods.
class Window {
public:
    /// `size` is in the desktop's units, which are larger than pixels on a dense screen.
    Window(const QString& title, QSize size, const Picture& icon);
    ~Window();

    /// The largest size, up to `wanted` and of its shape, that the screen has room for.
    static QSize fitToScreen(QSize wanted);

    Stage& stage();
    void show();
    void setFullScreen(bool on);

    Signal<> framePainted;

private:
    class Surface;

    std::unique_ptr<Surface> surface_;
};

} // namespace zelk
