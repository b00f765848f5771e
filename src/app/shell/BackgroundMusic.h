#pragma once

#include "app/shell/ShellJob.h"
#include "framework/ShellEvents.h"
#include "platform/sound/Audio.h"

namespace zelk {

class MyUserModel;

/// The lobby's music: a quiet loop that stops at a table and starts again, from its beginning, on leaving it.
/// It obeys the music switch, and reads both switches from the store at start.
class BackgroundMusic : public ShellJob {
public:
    static constexpr double VOLUME = 0.6;
    static inline const QStringList MUSIC{u"/sound/Zelk_bg_music.mp3"_s};

    BackgroundMusic();
    ~BackgroundMusic() override;

    bool isPlaying() const { return channel_ != nullptr; }

private:
    void load();
    void apply();
    void close();
    void onMusicChange(const GameEvent& change);

    Inject<MyUserModel> me_;
    Ref<Sound> sound_;
    Ref<SoundChannel> channel_;
    bool soundLoaded_ = false;
    /// Where the player is, as far as the music is concerned.
    std::string_view soundState_ = GameEvent::SoundOutBoardState;
};

} // namespace zelk
