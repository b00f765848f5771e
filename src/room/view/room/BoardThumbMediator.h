#pragma once

#include "platform/injection/Mediator.h"
#include "room/view/room/BoardThumbView.h"

namespace zelk {

class BoardInfosModel;
class Dialog;
class IQZModal;
class MyUserModel;
class SceneModel;

/// Takes the player to the table that is tapped, by way of its password if it has one.
class BoardThumbMediator : public Mediator<BoardThumbView> {
private:
    void onRegister() override { addClickListener(view(), &BoardThumbMediator::join); }
    void join();

    Inject<SceneModel> scene_;
    Inject<MyUserModel> me_;
    Inject<BoardInfosModel> boardInfos_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
