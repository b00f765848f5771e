#pragma once

#include "platform/events/Scheduler.h"
#include "platform/sound/Audio.h"

#include <QStringList>

namespace zelk {

/// Notes what is played in place of playing it. Every sound lasts `duration` of the scheduler's time.
class RecordingAudio : public Audio {
public:
    struct Playback : SoundChannel, Scope {
        void stop() override {
            cancelAll();
            isPlaying = false;
        }
        void setVolume(double volume) override { options.volume = volume; }

        QString path;
        PlayOptions options;
        bool isPlaying = true;
    };

    /// The paths of all that was started, in order.
    QStringList played() const {
        QStringList paths;
        for (const Playback* playback : playbacks)
            paths.append(playback->path);
        return paths;
    }

    /// The paths of what can be heard now.
    QStringList playing() const {
        QStringList paths;
        for (const Playback* playback : playbacks)
            if (playback->isPlaying)
                paths.append(playback->path);
        return paths;
    }

    std::vector<Ref<Playback>> playbacks;
    Millis duration = 500ms;
    /// Paths that load although they are no assets, and paths that fail although they are.
    QStringList invented;
    QStringList missing;
    /// Paths that load but find no channel to play on.
    QStringList mute;

protected:
    QByteArray read(const QString& path) const override {
        if (missing.contains(path))
            return {};
        return invented.contains(path) ? QByteArray("sound") : Audio::read(path);
    }

    Ref<SoundChannel> play(const QString& path, const QByteArray&, const PlayOptions& options) override {
        if (mute.contains(path))
            return nullptr;
        Playback* playback = playbacks.emplace_back(make<Playback>());
        playback->path = path;
        playback->options = options;
        scheduler().after(playback, duration * options.loops, [playback] {
            playback->stop();
            playback->ended.dispatch();
        });
        return playback;
    }
};

} // namespace zelk
