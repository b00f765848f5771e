#pragma once

#include "platform/display/SimpleButton.h"

namespace zelk {

/// The button of a move, which comes and goes with the chance to make it.
class ActionButton : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    /// Shows and enables the button, or hides and disables it.
    void offer(bool isOffered) {
        setVisible(isOffered);
        setEnabled(isOffered);
    }
};

} // namespace zelk
