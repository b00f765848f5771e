#pragma once

#include "friend/FriendData.h"
#include "friend/view/FriendPanel.h"

namespace zelk {

class Dialog;
class IMqttService;
class LdrModel;

/// A row of the friend list: presence, unread lines, and in remove mode a button.
class FriendItemView : public Sprite {
public:
    explicit FriendItemView(const Friend& player);

    void setApp(int app);
    /// Whether this friend's chat panel is open, which leaves nothing unread.
    bool isFocus() const { return isFocus_; }
    void setFocus(bool isFocus);
    int numMissMsg() const { return numMissMsg_; }
    void setNumMissMsg(int count);

    const int uid;
    const QString uname;

    Child<Bitmap> bg{this};
    Child<AvatarRounded> avatar{this, make<AvatarRounded>(uid, 40), {.x = 5, .y = 4.5}};
    Child<TruncateTextField> txtName{
        this, {.x = 52, .y = 3, .width = 172, .height = 24, .css = "font=Tahoma;size=16;bold=true", .text = uname}};
    Child<TextField> status{this, {.x = 52, .y = 25, .width = 172, .height = 22, .css = "font=Tahoma;size=14"}};
    Child<Sprite> noticeCounter{this, {.x = 220, .y = 2.5}};
    Child<SimpleButton> btnRemove{this, Art{"chat/btn_remove_friend"}, {.x = 223, .y = 6}};

private:
    void drawPresence(Rgb onlineColor);
    void drawState();

    TextField* txtNumMiss_ = nullptr;
    int app_;
    int numMissMsg_ = 0;
    bool isFocus_ = false;
};

/// Counts a row's unread lines, and opens its chat or removes its friend.
class FriendItemMediator : public Mediator<FriendItemView> {
private:
    void onRegister() override;
    void onTap(const MouseEvent& event);
    void askToRemove();

    Inject<LdrModel> ldrModel_;
    Inject<IMqttService> mqttService_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
    Inject<FriendRemoveMode> friendRemoveMode_;
    Inject<FriendChatReceive> friendChatReceive_;
};

} // namespace zelk
