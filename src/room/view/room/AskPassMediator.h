#pragma once

#include "components/PopupMediator.h"
#include "room/view/room/AskPassView.h"

namespace zelk {

class Dialog;
class SceneModel;

/// Joins a locked table with the password that is typed.
class AskPassMediator : public PopupMediator<AskPassView> {
private:
    void onRegister() override;
    void onKey(const KeyboardEvent& event);
    void join();

    Inject<SceneModel> scene_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
