#pragma once

#include "platform/events/Ref.h"
#include "platform/events/Signal.h"

#include <QByteArray>
#include <QString>
#include <limits>

namespace zelk {

class Audio;

struct PlayOptions {
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    /// How many times the sound plays in all.
    int loops = 1;
    /// From 0 to 1.
    double volume = 1;
};

/// One playback. It goes on to its end even when nobody keeps it.
class SoundChannel : public RefCounted {
public:
    /// No signal fires afterwards.
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;

    /// The playback is over, so what waits for it may go on. It also follows `failed`.
    Signal<> ended;
    /// The sound cannot be played.
    Signal<> failed;
};

/// A sound file of the app. It reports `progress` and then `loaded`, or `failed`; never before `Audio::load` has
/// returned, and not at all once it is dropped or closed.
class Sound : public Scope, public RefCounted {
public:
    Sound(Audio& audio, QString path);

    bool isLoaded() const { return !bytes_.isEmpty(); }
    /// Gives up loading.
    void close() { cancelAll(); }
    /// Plays from the start. Null unless the sound is loaded.
    Ref<SoundChannel> play(const PlayOptions& options = {});

    /// The bytes loaded, and their total.
    Signal<qint64, qint64> progress;
    Signal<> loaded;
    Signal<> failed;

private:
    void load();

    Audio& audio_;
    QString path_;
    QByteArray bytes_;
};

/// Where sounds come from and where they are heard.
class Audio {
public:
    virtual ~Audio() = default;

    /// `path` names an asset, with or without a leading "/": "/sound/deal.mp3".
    Ref<Sound> load(const QString& path) { return make<Sound>(*this, path); }

protected:
    friend class Sound;

    /// Empty when there is no such sound.
    virtual QByteArray read(const QString& path) const;
    virtual Ref<SoundChannel> play(const QString& path, const QByteArray& bytes, const PlayOptions& options) = 0;
};

} // namespace zelk
