#pragma once

#include "platform/controls/BaseButton.h"

namespace zelk {

/// A button that a tap selects or deselects, which it tells by a bubbling `Event::CHANGE`.
class CheckBox : public BaseButton {
public:
    CheckBox(Skin unchecked, Skin checked);

protected:
    virtual bool selectionAfterTap() const { return !isSelected(); }

private:
    void onTap();
};

/// A check box that a tap only selects. Those of one group name in one display tree exclude each other.
class RadioButton : public CheckBox {
public:
    using CheckBox::CheckBox;

    const QString& groupName() const { return groupName_; }
    void setGroupName(const QString& name);
    void setSelected(bool selected) override;

protected:
    bool selectionAfterTap() const override { return true; }

private:
    void deselectOthersIn(const Sprite& container);

    QString groupName_;
};

} // namespace zelk
