#pragma once

#include "components/Buttons.h"
#include "components/PopupMediator.h"
#include "components/TextFields.h"
#include "framework/Child.h"
#include "friend/FriendSignals.h"
#include "room/components/AvatarView.h"

namespace zelk {

namespace FriendColors {
inline constexpr Rgb NAME = 0x4DAAD3;
inline constexpr Rgb ONLINE = 0x7FCCEF;
inline constexpr Rgb OFFLINE = 0x9D9E9F;
} // namespace FriendColors

/// The friend screens leave what lies behind them within reach.
inline constexpr ModalOptions MODELESS{.canInteract = true};

struct BtnCloseFriend : SimpleButton {
    BtnCloseFriend() : SimpleButton(Art{"chat/btn_close_friend"}) {}
};

/// A player's small picture in a dark frame.
class AvatarRounded : public Sprite {
public:
    AvatarRounded(int uid, double side);
};

/// The frame of the friend list and of its side panels, standing on the bottom of the canvas.
class FriendPanel : public Sprite {
public:
    static constexpr double NARROW = 296;
    static constexpr double HEIGHT = 620;
    static constexpr double MARGIN = 12;
    /// Below the title.
    static constexpr double CONTENT_TOP = 56;
    /// Where the side panels stand, and where the list's rows open them.
    static constexpr double SIDE_X = NARROW + 5;

    FriendPanel(double posX, double width, const QString& title = {});

    Child<Bitmap> bg{this, Art{"chat/friend_popup_bg"}, {.z = -1}};
    Child<TextField> txtTitle{
        this, {.x = 16, .y = 13, .width = 230, .height = 32, .css = "font=Avo;size=21;bold=true;color=0xFFE9A3"}};
    Child<BtnCloseFriend> btnClose{this, {.y = 9}};
};

/// Keeps its panel the only one beside the friend list.
template <class V>
class SidePanelMediator : public PopupMediator<V> {
protected:
    /// Closes the other side panels, and this one when the next does the same.
    void takeFocus(int myCode) {
        statusSignal_->dispatch(myCode);
        statusSignal_->add(this, [this, myCode](int code) {
            if (code != myCode)
                this->close();
        });
    }

    void onClose() override { statusSignal_->dispatch(FriendItemStatusSignal::ChildenPopupClose); }

private:
    Inject<FriendItemStatusSignal> statusSignal_;
};

} // namespace zelk
