/*
 * Plays each sound through a media player of its own, reading from bytes in memory. The player's
 * reports are put off through the scheduler and then either start the next loop or end the
 * playback. The list in SpeakerAudio holds a reference to each channel until it stops.
 */
#include "platform/sound/SpeakerAudio.h"

#include "platform/events/Scheduler.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace zelk {

class SpeakerAudio::Channel : public SoundChannel, public Scope {
public:
    Channel(SpeakerAudio& audio, const QString& path, const QByteArray& bytes, const PlayOptions& options)
        : audio_(&audio), loopsLeft_(options.loops) {
        // The player reports from inside calls to it, and must not be destroyed from inside its own report.
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (audio_ && status == QMediaPlayer::EndOfMedia)
                                 scheduler().after(this, 0ms, &Channel::onEnd);
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this] {
            if (audio_)
                scheduler().after(this, 0ms, &Channel::onError);
        });
        Channel::setVolume(options.volume);
        player_.setAudioOutput(&output_);
        // QBuffer takes new data only while it is closed, so this comes before open.
        source_.setData(bytes);
        source_.open(QIODevice::ReadOnly);
        // The player ignores a source that has no address, although it reads only the bytes.
        player_.setSourceDevice(&source_, QUrl(path));
        player_.play();
    }

    void stop() override {
        // Drops an end or error already scheduled. Clearing audio_ before the player stops
        // silences the reports that stopping causes, and makes a second call do nothing.
        cancelAll();
        if (SpeakerAudio* audio = std::exchange(audio_, nullptr)) {
            player_.stop();
            std::erase_if(audio->playing_, [this](const Channel* other) { return other == this; });
        }
    }

    void setVolume(double volume) override { output_.setVolume(float(std::clamp(volume, 0.0, 1.0))); }

private:
    void onEnd() {
        // Three loops count 3, 2, 1, 0: two restarts after the first playing. A count of 0 or less
        // still plays once.
        if (--loopsLeft_ > 0) {
            player_.play();
            return;
        }
        stop();
        ended.dispatch();
    }

    void onError() {
        stop();
        failed.dispatch();
        ended.dispatch();
    }

    /// Null once the playback is over.
    SpeakerAudio* audio_;
    int loopsLeft_;
    // Members are destroyed in reverse, so the player goes before the output and the source that
    // it uses.
    QBuffer source_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

SpeakerAudio::SpeakerAudio() = default;

SpeakerAudio::~SpeakerAudio() {
    // The list is emptied first, because stop erases from playing_ and would otherwise change it
    // under this loop.
    for (Channel* channel : std::exchange(playing_, {}))
        channel->stop();
}

Ref<SoundChannel> SpeakerAudio::play(const QString& path, const QByteArray& bytes, const PlayOptions& options) {
    return playing_.emplace_back(make<Channel>(*this, path, bytes, options));
}

} // namespace zelk
