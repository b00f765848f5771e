#pragma once

#include "framework/ImgResource.h"
#include "friend/view/FriendItemView.h"
#include "friend/view/PlayerRows.h"

namespace zelk {

/// The row on top of the friend list that counts the pending requests.
class RequestNumView : public Sprite {
public:
    RequestNumView();

    void drawFocus(bool isFocus);

    Child<Bitmap> bg{this};
    Child<Bitmap> icon{this, ImgResource::FriendIcon, {.x = 5, .y = 4.5}};
    Child<TextField> caption{this,
                             {.x = 48,
                              .y = 3,
                              .width = 200,
                              .height = 23,
                              .css = "font=Tahoma;size=15;color=0xEFC125",
                              .text = u"Yêu cầu kết bạn"_s}};
    Child<TextField> txtNumber{
        this, {.x = 48, .y = 25, .width = 219, .height = 22, .css = "font=Tahoma;size=13;color=0xFFFFFF"}};
};

/// The hub of the friend screens, at the left edge. Show it `MODELESS`.
class FriendListView : public FriendPanel {
public:
    FriendListView();

    Child<PlayerRows<FriendItemView>> rows{this, make<PlayerRows<FriendItemView>>(CONTENT_TOP, HEIGHT - 60, 51)};
    Child<BtnZelkSmall> btnAdd{this, {.y = HEIGHT - 48, .label = u"Thêm bạn"_s}};
    Child<BtnZelkSmall> btnRemove{this, {.y = HEIGHT - 48, .label = u"Xóa bạn"_s}};
    /// Among the rows only while there are requests.
    const Ref<RequestNumView> reqView = make<RequestNumView>();
};

/// Keeps the list in step with the friend data, and knows which side panel is open.
class FriendListMediator : public PopupMediator<FriendListView> {
private:
    void onRegister() override;
    void onRemove() override;
    void onClose() override;
    void rebuild();
    void showRequestCount(qsizetype count);
    void onFocus(int code);

    Inject<LdrModel> ldrModel_;
    Inject<IMqttService> mqttService_;
    Inject<FriendDataUpdateSignal> friendDataUpdateSignal_;
    Inject<FriendItemStatusSignal> statusSignal_;
    Inject<FriendRemoveMode> friendRemoveMode_;
    int focusId_ = FriendItemStatusSignal::ChildenPopupClose;
    bool isRemoveMode_ = false;
};

} // namespace zelk
