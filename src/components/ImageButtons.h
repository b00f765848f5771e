#pragma once

#include "components/Tranforms.h"
#include "platform/controls/BaseButton.h"
#include "platform/events/Callback.h"

namespace zelk {

/// A picture that serves as a button. One with an action disables itself before it runs it, so that it runs once.
class ImageButton : public Tranforms<BaseButton> {
public:
    explicit ImageButton(const Picture& normal, const Picture& disabled = {}, const Callback<>& action = {});

    bool getDisable() const { return !isEnabled(); }
    void setDisable(bool disable) { setEnabled(!disable); }
};

/// A button that shows its second picture under the pointer.
class ButtonDown : public Tranforms<BaseButton> {
public:
    ButtonDown(const Picture& normal, const Picture& pressed, const Callback<>& action = {});
};

} // namespace zelk
