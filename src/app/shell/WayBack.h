#pragma once

#include "app/shell/ShellJob.h"

namespace zelk {

class Connections;
class Dialog;
class SceneModel;

/// The leave buttons and the back key: from a table to its room, from there to the entrance, and out of the game.
class WayBack : public ShellJob {
public:
    WayBack();

private:
    void onKey(KeyboardEvent& event);
    void leaveBoard();
    void leaveRoom();
    void quit();

    Inject<SceneModel> scene_;
    Inject<Connections> connections_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
