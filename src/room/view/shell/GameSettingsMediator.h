/*
 * Declares the mediator that links the settings popup's switches to the user model.
 */
#pragma once

#include "components/PopupMediator.h"
#include "room/view/shell/GameSettingsView.h"

namespace zelk {

class MyUserModel;
struct SoundCtrlSignal;

/// Applies each switch as it changes.
class GameSettingsMediator : public PopupMediator<GameSettingsView> {
private:
    void onRegister() override;
    // Sound and music have handlers of their own because they must also be announced.
    void onSoundChanged();
    void onMusicChanged();

    Inject<MyUserModel> me_;
    Inject<SoundCtrlSignal> soundCtrlSignal_;
};

} // namespace zelk
