#pragma once

#include "platform/sound/Audio.h"
#include "room/services/ISoundService.h"

namespace zelk {

/// Loads each clip while the one before it is half loaded. A clip that cannot be loaded or played drops the queue.
class SoundService : public ISoundService, public Scope {
public:
    void play(const QStringList& urls) override;
    void stopAll() override;

private:
    struct SoundLoader {
        enum Status { NOT_LOAD, LOADING, LOADED, PLAYING, PLAYED };

        QString url;
        Status status = NOT_LOAD;
        Ref<Sound> snd;
        Connection progress;
    };

    void loadNext();
    void playNextIfDue();
    void onPlayed();

    std::vector<SoundLoader> ldrs_;
    int playingIndex_ = -1;
    int loadingIndex_ = -1;
};

} // namespace zelk
