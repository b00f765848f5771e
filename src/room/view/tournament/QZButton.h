#pragma once

#include "components/Buttons.h"

namespace zelk {

/// The labelled button of the tournament's popups. A disabled one ignores presses.
class QZButton : public CustomButton {
public:
    QZButton() : CustomButton({"tour/qz_button"}, TxtFormat::avoBold(16, Colors::INK)) {}
};

} // namespace zelk
