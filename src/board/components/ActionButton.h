#pragma once

#include "platform/display/SimpleButton.h"

namespace zelk {

/// A button that fades while it is disabled, so that the moves on offer stand out.
class ActionButton : public SimpleButton {
public:
    explicit ActionButton(Art stem, double disabledAlpha = 0.4) : SimpleButton(stem), disabledAlpha_(disabledAlpha) {}

    void setEnabled(bool enabled) override {
        SimpleButton::setEnabled(enabled);
        setAlpha(enabled ? 1 : disabledAlpha_);
    }

    /// Shows and enables the button, or hides and disables it.
    void offer(bool isOffered) {
        setVisible(isOffered);
        setEnabled(isOffered);
    }

private:
    double disabledAlpha_;
};

} // namespace zelk
