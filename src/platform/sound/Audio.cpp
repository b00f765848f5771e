#include "platform/sound/Audio.h"

#include "platform/Assets.h"
#include "platform/events/Scheduler.h"

namespace zelk {

Sound::Sound(Audio& audio, QString path) : audio_(audio), path_(std::move(path)) {
    if (path_.startsWith(u'/'))
        path_.remove(0, 1);
    scheduler().after(this, 0ms, &Sound::load);
}

Ref<SoundChannel> Sound::play(const PlayOptions& options) {
    return isLoaded() ? audio_.play(path_, bytes_, options) : nullptr;
}

void Sound::load() {
    const QByteArray bytes = audio_.read(path_);
    if (bytes.isEmpty()) {
        failed.dispatch();
        return;
    }
    // In an event of its own, so that a listener of the progress can still close the sound.
    scheduler().after(this, 0ms, [this, bytes] {
        bytes_ = bytes;
        loaded.dispatch();
    });
    progress.dispatch(bytes.size(), bytes.size());
}

QByteArray Audio::read(const QString& path) const {
    return Assets::read(path);
}

} // namespace zelk
