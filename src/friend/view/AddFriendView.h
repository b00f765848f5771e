#pragma once

#include "components/NativeText.h"
#include "framework/ImgResource.h"
#include "friend/FriendData.h"
#include "friend/view/PlayerRows.h"

namespace zelk {

class IApi;
class IMqttService;
class LdrModel;
class ViewedUser;
struct ApiReply;

/// A player whom the search has found.
class AddFriendItemView : public Sprite {
public:
    explicit AddFriendItemView(const NamedPlayer& player);

    /// Tells why the player cannot be asked; the empty text offers the button instead.
    void setState(const QString& state);

    const int uid;
    const QString uname;

    Child<Bitmap> bg{this, ImgResource::FriendItemBg};
    Child<AvatarRounded> avatar{this, make<AvatarRounded>(uid, 34), {.x = 8, .y = 7.5}};
    Child<TruncateTextField> txtName{
        this, {.x = 50, .width = 172, .height = 25, .css = "font=Tahoma;size=17;bold=true", .text = uname}};
    Child<TextField> status{
        this, {.x = 50, .y = 24, .width = 210, .height = 23, .css = "font=Tahoma;size=15;color=0x9D9E9F"}};
    Child<SimpleButton> btnAdd{this, Art{"chat/btn_add_friend2"}, {.x = 223, .y = 6}};
};

/// Shows how a found player stands with me, and sends the request.
class AddFriendItemMediator : public Mediator<AddFriendItemView> {
private:
    void onRegister() override;
    QString state() const;

    Inject<LdrModel> ldrModel_;
    Inject<IMqttService> mqttService_;
    Inject<ViewedUser> viewedUser_;
    Inject<FriendDataUpdateSignal> friendDataUpdateSignal_;
};

/// The side panel that finds players by name.
class AddFriendView : public FriendPanel {
public:
    using Rows = PlayerRows<AddFriendItemView>;

    AddFriendView();

    Child<NativeText> txtName{this, {.x = MARGIN, .y = CONTENT_TOP, .width = 196, .height = 38}};
    Child<BtnZelkMedium> btnFind{this, {.x = 214, .y = CONTENT_TOP, .width = 70, .height = 40, .label = u"TÌM"_s}};
    Child<Rows> rows{this, make<Rows>(CONTENT_TOP + 50, HEIGHT - MARGIN, 52)};
    Child<TextField> txtNoResult{this,
                                 {.y = 150,
                                  .width = NARROW,
                                  .height = 60,
                                  .css = "font=Tahoma;size=18;color=0xFFFFFF;align=center",
                                  .text = u"Không tìm thấy kết quả nào.\nVui lòng thử lại với từ khoá khác."_s}};
};

/// Searches when the typing pauses, or when it is asked to.
class AddFriendMediator : public SidePanelMediator<AddFriendView> {
private:
    void onRegister() override;
    void onTyped();
    void searchIfNew();
    void search();
    void onFound(const ApiReply& reply);
    void onFailed();

    Inject<LdrModel> ldrModel_;
    Inject<IApi> api_;
    std::optional<QString> lastSearch_;
    Connection timer_;
};

} // namespace zelk
