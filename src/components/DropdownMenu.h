#pragma once

#include "components/Image.h"
#include "platform/controls/ComboBox.h"
#include "platform/events/Signal.h"

namespace zelk {

/// The head of a `DropdownMenu`: a caption on a picture.
class ButtonText : public Tranforms<CellRenderer> {
public:
    ButtonText(const QString& caption, const Picture& picture);
};

/// A row of a `DropdownMenu`: a caption that is highlighted under the pointer.
class ButtonComboBox : public Tranforms<CellRenderer> {
public:
    ButtonComboBox(const QString& caption, const Picture& highlight);

protected:
    void layOut() override;
};

/// A filter that drops its rows down inside its own parent. The first row stands for "all".
class DropdownMenu : public Sprite {
public:
    DropdownMenu();

    void addChildBnt(const QString& caption);
    bool isShow() const { return bgDown->isVisible(); }
    void visibleDown(bool show);

    /// Gives the tapped row's position less one, so -1 for "all", before the row's own listeners hear the tap.
    Signal<int> picked;

    ButtonText* const defaultElement;
    Image* const arrow;
    Image* const bgDown;
    std::vector<ButtonComboBox*> arrButton;
};

} // namespace zelk
