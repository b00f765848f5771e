#pragma once

#include "platform/display/Picture.h"
#include "platform/display/Sprite.h"

namespace zelk {

enum class ButtonState { Up, Over, Down, Disabled };

/// A button of four looks, shown behind any children such as a caption. Listen for `MouseEvent::CLICK`.
class SimpleButton : public Sprite {
public:
    SimpleButton();
    /// Takes the drawings `stem`_up, _over, _down and _disabled, as far as they exist, or else `stem` alone.
    explicit SimpleButton(Art stem);

    /// A state without a look of its own shows that of `Up`: brighter, darker or grey.
    void setLook(ButtonState state, Ref<DisplayObject> look);
    DisplayObject* look(ButtonState state) const;
    ButtonState state() const;

    /// A disabled button lets the pointer through.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

protected:
    virtual void onStateChanged() {}

private:
    void track(bool hovered, bool pressed);
    void showState();

    std::array<Ref<DisplayObject>, 4> looks_;
    Ref<DisplayObject> shown_;
    bool enabled_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace zelk
