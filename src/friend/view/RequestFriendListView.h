/*
 * Describes the side panel that lists pending friend requests and the mediators that drive it.
 * PlayerRows makes one row from each NamedPlayer and keys it by uid, and the row's mediator
 * answers for that uid. The list mediator inherits the rule that one side panel is open at a time,
 * so its own code only supplies the rows.
 */
#pragma once

#include "framework/ImgResource.h"
#include "friend/FriendData.h"
#include "friend/view/PlayerRows.h"

namespace zelk {

class IMqttService;
class LdrModel;
class ViewedUser;

/// A player who has asked to become a friend.
class RequestFriendItemView : public Sprite {
public:
    explicit RequestFriendItemView(const NamedPlayer& player);

    // Declared before the children, because avatar and txtName are initialised from uid and uname
    // and members are built in declaration order.
    const int uid;
    const QString uname;

    Child<Bitmap> bg{this, ImgResource::FriendItemBg};
    Child<AvatarRounded> avatar{this, make<AvatarRounded>(uid, 42), {.x = 12, .y = 12}};
    Child<TruncateTextField> txtName{this,
                                     {.x = 62,
                                      .y = 10,
                                      .width = 196,
                                      .height = 23,
                                      .css = "font=Tahoma;size=15;bold=true;color=0xFFFFFF",
                                      .text = uname}};
    Child<TextField> txtLevel{this,
                              {.x = 62,
                               .y = 33,
                               .width = 196,
                               .height = 23,
                               .css = "font=Tahoma;size=15;color=0xFFFFFF",
                               .text = u"Offline"_s}};
    Child<BtnZelkSmall> btnAccept{this, {.x = 25, .y = 68, .label = u"Đồng ý"_s}};
    Child<BtnZelkSmall> btnReject{this, {.x = 142, .y = 68, .label = u"Từ chối"_s}};
};

/// Answers one request.
class RequestFriendItemMediator : public Mediator<RequestFriendItemView> {
private:
    void onRegister() override;

    Inject<IMqttService> mqttService_;
    Inject<ViewedUser> viewedUser_;
};

/// The side panel of the pending requests.
class RequestFriendListView : public FriendPanel {
public:
    using Rows = PlayerRows<RequestFriendItemView>;

    RequestFriendListView() : FriendPanel(SIDE_X, NARROW, u"Yêu cầu kết bạn"_s) {}

    // The pitch of 120 leaves a gap of 6 below the row background, which is 114 high; the pane
    // itself runs from 56 to 608.
    Child<Rows> rows{this, make<Rows>(CONTENT_TOP, HEIGHT - MARGIN, 120)};
};

class RequestFriendListMediator : public SidePanelMediator<RequestFriendListView> {
private:
    void onRegister() override;
    void rebuild();

    Inject<LdrModel> ldrModel_;
    Inject<FriendDataUpdateSignal> friendDataUpdateSignal_;
};

} // namespace zelk
