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
            if (RecordingAudio* audio = std::exchange(audio_, nullptr))
                std::erase_if(audio->playbacks, [this](const Playback* other) { return other == this; });
        }
        void setVolume(double volume) override { options.volume = volume; }

        QString path;
        PlayOptions options;

    private:
        friend class RecordingAudio;
        /// Null once the playback is over.
        RecordingAudio* audio_ = nullptr;
    };

    /// The paths of all that was started, in order.
    const QStringList& played() const { return played_; }

    /// The paths of what can be heard now.
    QStringList playing() const {
        QStringList paths;
        for (const Playback* playback : playbacks)
            paths.append(playback->path);
        return paths;
    }

    /// What can be heard now, oldest first. As with a real output, a playback is let go when it ends.
    std::vector<Ref<Playback>> playbacks;
    Millis duration = 500ms;
    /// Off, `played` stays empty: a benchmark that plays for hours keeps only what is playing.
    bool keepsPlayed = true;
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
        if (keepsPlayed)
            played_.append(path);
        Playback* playback = playbacks.emplace_back(make<Playback>());
        playback->audio_ = this;
        playback->path = path;
        playback->options = options;
        scheduler().after(playback, duration * options.loops, [playback] {
            const Ref<Playback> ending = playback; // Still heard by the listeners of its end.
            playback->stop();
            playback->ended.dispatch();
        });
        return playback;
    }

private:
    QStringList played_;
};

} // namespace zelk
