#pragma once

#include "platform/sound/Audio.h"

namespace zelk {

/// Plays on the system's default output. Where there is none, sounds take their time in silence.
class SpeakerAudio : public Audio {
public:
    SpeakerAudio();
    ~SpeakerAudio() override;

protected:
    Ref<SoundChannel> play(const QString& path, const QByteArray& bytes, const PlayOptions& options) override;

private:
    class Channel;

    std::vector<Ref<Channel>> playing_;
};

} // namespace zelk
