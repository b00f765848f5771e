/*
 * Loads the stored switches into the check boxes and writes each change straight back to the user
 * model, with no separate step to confirm. Sound and music are also announced to the rest of the
 * program.
 */
#include "room/view/shell/GameSettingsMediator.h"

#include "framework/QZUtils.h"
#include "framework/ShellEvents.h"
#include "room/model/MyUserModel.h"

namespace zelk {

// The boxes are set before the listeners are added, so loading the stored values does not run the
// handlers.
void GameSettingsMediator::onRegister() {
    view()->chkSound->setSelected(me_->soundOn);
    view()->chkMusic->setSelected(me_->musicOn);
    view()->chkInvite->setSelected(me_->invitableOn);
    view()->chkSound->addEventListener(Event::CHANGE, this, &GameSettingsMediator::onSoundChanged);
    view()->chkMusic->addEventListener(Event::CHANGE, this, &GameSettingsMediator::onMusicChanged);
    view()->chkInvite->addEventListener(Event::CHANGE, this,
                                        [this] { me_->invitableOn = view()->chkInvite->isSelected(); });
}

void GameSettingsMediator::onSoundChanged() {
    // The model is written first, since the signal carries both switches and reads them from
    // there.
    me_->soundOn = view()->chkSound->isSelected();
    soundCtrlSignal_->dispatch(me_->soundOn, me_->musicOn);
    QZUtils::setNhacAction(me_->soundOn);
}

void GameSettingsMediator::onMusicChanged() {
    me_->musicOn = view()->chkMusic->isSelected();
    soundCtrlSignal_->dispatch(me_->soundOn, me_->musicOn);
    // Unlike the sound switch, music is also announced as an event on the context view.
    contextView()->dispatchEvent(GameEvent(GameEvent::MUSIC_CHANGE));
    QZUtils::setNhacNen(me_->musicOn);
}

} // namespace zelk
