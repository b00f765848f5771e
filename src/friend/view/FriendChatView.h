#pragma once

#include "chat/McChat.h"
#include "framework/ImgResource.h"
#include "friend/view/FriendPanel.h"
#include "room/services/ChatLimiter.h"

namespace zelk {

class Dialog;
class IConnectionService;
class IMqttService;
class LdrModel;
class Room;
class SceneModel;
class ServerEvent;
class ViewedUser;
struct Friend;

/// The side panel of the private chat with one friend.
class FriendChatView : public FriendPanel {
public:
    FriendChatView(int uid, const QString& name);

    /// With the friend's place; none for a friend who is offline.
    void drawPresence(const std::optional<QString>& place);

    const int uid;
    const QString uname;

    Child<Sprite> avatar{this, {.x = 16, .y = 18}};
    Child<TruncateTextField> txtName{
        this, {.x = 96, .y = 22, .width = 280, .height = 28, .css = "font=Tahoma;size=18;bold=true", .text = uname}};
    Child<TextField> txtPosition{this, {.x = 96, .y = 52, .width = 258, .height = 40, .css = "font=Tahoma;size=14"}};
    Child<Bitmap> dot{this, {.y = 31}};
    Child<BtnZelkSmall> btnInvite{this, {.x = 358, .y = 57, .label = u"Mời chơi"_s}};
    Child<Bitmap> chatBg{
        this, ImgResource::FriendPopUpScrollPaneBg, {.x = MARGIN, .y = 106, .width = 446, .height = 460}};
    Child<McChat> mcChat{
        this,
        make<McChat>(QRectF(6, 6, 430, 446), QRectF(1, 465, 442, 36), McChat::Options{.inputTxtSize = 20}),
        {.x = MARGIN, .y = 106}};
};

/// Shows the history and the new lines, sends mine, and locks the input while we both play in one game.
class FriendChatMediator : public SidePanelMediator<FriendChatView> {
private:
    void onRegister() override;
    /// Null when the player is no friend any more.
    const Friend* partner() const;
    QString myPrefix() const;
    void render(const QStringList& lines);
    void drawPresence();
    void send(const QString& text);
    void invite();
    void onRoomVariables(const ServerEvent& event);
    bool iPlayAt(const Room* room) const;
    bool friendIsInGameAt(const Room& room) const;

    Inject<LdrModel> ldrModel_;
    Inject<SceneModel> scene_;
    Inject<ViewedUser> viewedUser_;
    Inject<IMqttService> mqttService_;
    Inject<IConnectionService> connection_;
    Inject<Dialog> dialog_;
    Inject<FriendDataUpdateSignal> friendDataUpdateSignal_;
    Inject<FriendChatReceive> friendChatReceive_;
    Inject<FriendChatSent> friendChatSent_;
    ChatLimiter limiter_;
};

} // namespace zelk
