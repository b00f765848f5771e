#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/shell/MenuView.h"

namespace zelk {

class Dialog;
class IMqttService;
class IQZModal;
class LdrModel;
class SceneModel;
struct FriendNumMissMsgSignal;
struct LogoutSignal;
struct SceneChangedSignal;
struct ShowSubMenuSignal;

/// Offers the menu items that suit the scene, and opens what they stand for.
class MenuMediator : public Mediator<MenuView> {
private:
    void onRegister() override;
    /// A tap on the item closes the menu and every popup, and then runs `open`.
    void addItem(DisplayObject* item, std::function<void()> open);
    void updateItems();
    void askToLogOut();

    Inject<SceneModel> scene_;
    Inject<LdrModel> ldrModel_;
    Inject<IQZModal> modal_;
    Inject<IMqttService> mqttService_;
    Inject<FriendNumMissMsgSignal> friendNumMissMsgSignal_;
    Inject<Dialog> dialog_;
    Inject<SceneChangedSignal> sceneChangedSignal_;
    Inject<ShowSubMenuSignal> showSubMenuSignal_;
    Inject<LogoutSignal> logoutSignal_;
};

} // namespace zelk
