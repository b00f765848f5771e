/*
 * Turns clicks into selection for check boxes and radio buttons. A click asks `selectionAfterTap`
 * for the wanted state and dispatches a change only if it differs; selecting a radio button then
 * clears its group throughout the display tree.
 */
#include "platform/controls/CheckBox.h"

namespace zelk {

CheckBox::CheckBox(Skin unchecked, Skin checked) : BaseButton(std::move(unchecked)) {
    setSelectedSkin(std::move(checked));
    addEventListener(MouseEvent::CLICK, this, &CheckBox::onTap);
}

void CheckBox::onTap() {
    if (selectionAfterTap() == isSelected())
        return;
    setSelected(!isSelected());
    dispatchEvent(Event(Event::CHANGE, true));
}

void RadioButton::setGroupName(const QString& name) {
    groupName_ = name;
    // A selected button that joins a group deselects that group's others.
    setSelected(isSelected());
}

void RadioButton::setSelected(bool selected) {
    CheckBox::setSelected(selected);
    if (!selected)
        return;
    const Sprite* root = this;
    while (root->parent())
        root = root->parent();
    deselectOthersIn(*root);
}

void RadioButton::deselectOthersIn(const Sprite& container) {
    for (Sprite* child : container.childrenOf<Sprite>()) {
        auto* radio = dynamic_cast<RadioButton*>(child);
        if (!radio)
            deselectOthersIn(*child);
        else if (radio != this && radio->groupName_ == groupName_)
            radio->setSelected(false);
    }
}

} // namespace zelk
