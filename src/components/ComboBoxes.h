#pragma once

#include "platform/controls/ComboBox.h"

namespace zelk {

/// The combo box of popups, 210 x 33 at first.
class BasicCombobox : public ComboBox {
public:
    BasicCombobox();
};

/// The lobby's room selector, 300 x 45.
class RoomComboBox : public ComboBox {
public:
    RoomComboBox();
};

} // namespace zelk
