/*
 * Reads both sound switches into the user model, loads one track and keeps at most one channel
 * playing it. The end of loading and the MUSIC_CHANGE events meet in apply(), which decides from
 * the switch, the load flag and the player's last known place whether the track sounds.
 */
#include "app/shell/BackgroundMusic.h"

#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "room/model/MyUserModel.h"

namespace zelk {

BackgroundMusic::BackgroundMusic() {
    me_->musicOn = QZUtils::nhacNen();
    me_->soundOn = QZUtils::nhacAction();
    root()->addEventListener(GameEvent::MUSIC_CHANGE, this, &BackgroundMusic::onMusicChange);
    load();
}

BackgroundMusic::~BackgroundMusic() {
    close();
}

// MUSIC has one entry, so only index 0 loads a sound. With any other index sound_ stays null and
// soundLoaded_ false, and apply() never reaches play().
void BackgroundMusic::load() {
    const int index = QZUtils::getBGMusic();
    if (index < 0 || index >= MUSIC.size())
        return close();
    sound_ = platform().audio->load(MUSIC[index]);
    sound_->loaded.add(this, [this] {
        soundLoaded_ = true;
        apply();
    });
    sound_->failed.add(this, &BackgroundMusic::close);
}

void BackgroundMusic::apply() {
    // The channel is given up before the test below, so a call either leaves silence or starts the
    // track from its beginning, never two at once.
    if (const Ref<SoundChannel> playing = std::exchange(channel_, nullptr))
        playing->stop();
    if (me_->musicOn && soundLoaded_ && soundState_ != GameEvent::SoundInBoardState)
        channel_ = sound_->play({.loops = PlayOptions::FOREVER, .volume = VOLUME});
}

void BackgroundMusic::close() {
    if (sound_) {
        sound_->loaded.remove(this);
        sound_->failed.remove(this);
        // A load still under way is abandoned; a finished one has nothing left to cancel.
        if (!soundLoaded_)
            sound_->close();
    }
    if (const Ref<SoundChannel> playing = std::exchange(channel_, nullptr))
        playing->stop();
}

void BackgroundMusic::onMusicChange(const GameEvent& change) {
    const std::string_view kind = change.dataType;
    if (!me_->musicOn) {
        // Leaving a table counts even in silence, or the music would wait for a table that is gone. Entering one
        // does not: switched on there, the music plays.
        if (kind == GameEvent::SoundOutBoardState)
            soundState_ = kind;
        return apply();
    }
    // Hearing again that the player is away from a table would otherwise restart a track that is
    // already running.
    if (isPlaying() && soundState_ == GameEvent::SoundOutBoardState && kind == GameEvent::SoundOutBoardState)
        return;
    // SoundOnOff tells of a switch and not of a place, so the last known place is kept.
    if (kind != GameEvent::SoundOnOff)
        soundState_ = kind;
    apply();
}

} // namespace zelk
