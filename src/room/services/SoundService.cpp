/*
 * Runs loading and playing as two indices over one list, both -1 when idle. Loading goes ahead; a
 * clip plays once it is loaded and its predecessor has played. The list is emptied only as a
 * whole, by `stopAll`.
 */
#include "room/services/SoundService.h"

#include "platform/Platform.h"

namespace zelk {

void SoundService::play(const QStringList& urls) {
    for (const QString& url : urls)
        ldrs_.push_back({url});
    loadNext();
}

void SoundService::stopAll() {
    // The callbacks hold indices into the list, so they must be cancelled before it is cleared.
    cancelAll();
    ldrs_.clear();
    playingIndex_ = loadingIndex_ = -1;
}

void SoundService::loadNext() {
    if (loadingIndex_ + 1 >= std::ssize(ldrs_))
        return;
    const int index = ++loadingIndex_;
    SoundLoader& clip = ldrs_[index];
    clip.status = SoundLoader::LOADING;
    clip.snd = platform().audio->load(clip.url);
    clip.progress = clip.snd->progress.add(this, [this, index](qint64 loaded, qint64 total) {
        // At 50 of 100 the next load starts. Cancelling first keeps later progress from starting
        // more.
        if (2 * loaded >= total) {
            ldrs_[index].progress.cancel();
            loadNext();
        }
    });
    clip.snd->loaded.addOnce(this, [this, index] {
        ldrs_[index].status = SoundLoader::LOADED;
        playNextIfDue();
    });
    clip.snd->failed.addOnce(this, &SoundService::stopAll);
}

void SoundService::playNextIfDue() {
    if (playingIndex_ >= 0 && ldrs_[playingIndex_].status != SoundLoader::PLAYED)
        return;
    // Clips may finish loading out of order, so only the direct successor is considered.
    SoundLoader& next = ldrs_[playingIndex_ + 1];
    if (next.status != SoundLoader::LOADED)
        return;
    ++playingIndex_;
    next.status = SoundLoader::PLAYING;
    if (const Ref<SoundChannel> channel = next.snd->play()) {
        channel->failed.addOnce(this, &SoundService::stopAll);
        channel->ended.addOnce(this, &SoundService::onPlayed);
    } else {
        stopAll();
    }
}

void SoundService::onPlayed() {
    ldrs_[playingIndex_].status = SoundLoader::PLAYED;
    if (playingIndex_ + 1 == std::ssize(ldrs_))
        stopAll();
    else
        playNextIfDue();
}

} // namespace zelk
