/*
 * Builds buttons from separate pictures: ImageButton disables itself on a click and must be
 * enabled again before its action can rerun, while ButtonDown runs its action on each click.
 */
#include "components/ImageButtons.h"

namespace zelk {

ImageButton::ImageButton(const Picture& normal, const Picture& disabled, const Callback<>& action)
    : Tranforms(Skin{.up = normal, .disabled = disabled}) {
    // Without an action no listener is added here, so a click does not disable the button.
    if (!action)
        return;
    addEventListener(MouseEvent::CLICK, this, [this, action] {
        setDisable(true);
        action();
    });
}

ButtonDown::ButtonDown(const Picture& normal, const Picture& pressed, const Callback<>& action)
    : Tranforms(Skin{normal, pressed, pressed}) {
    addEventListener(MouseEvent::CLICK, this, [action] { action(); });
}

} // namespace zelk
