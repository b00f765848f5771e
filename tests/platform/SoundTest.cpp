/*
 * Checks when sounds and their channels report back. Loading is tested on the stepped clock with
 * invented files, playing on a live one through the real speaker code. Sounds answer through
 * signals after `load` or `play` has returned, so listeners can be attached in between.
 */
#include "platform/events/LiveScheduler.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/sound/SpeakerAudio.h"
#include "support/RecordingAudio.h"
#include "support/RunUntil.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(Sound, ReportsItsLoadLaterUnlessClosed) {
    SteppedScheduler time;
    RecordingAudio audio;
    audio.invented = {u"sound/deal.mp3"_s};
    Scope scope;
    std::string log;
    const auto load = [&](const QString& path) {
        const Ref<Sound> sound = audio.load(path);
        sound->progress.add(&scope, [&] { log += "progress "; });
        sound->loaded.add(&scope, [&] { log += "loaded "; });
        sound->failed.add(&scope, [&] { log += "failed "; });
        return sound;
    };

    // The leading slash makes no difference: this finds the file invented without one.
    const auto deal = load(u"/sound/deal.mp3"_s);
    const auto missing = load(u"sound/none.mp3"_s);
    const auto closed = load(u"sound/deal.mp3"_s);
    closed->close();
    EXPECT_FALSE(deal->play());
    time.advance(0ms);
    // The closed sound adds nothing, though its file exists. The missing one fails before the
    // first has finished loading.
    EXPECT_EQ(log, "progress failed loaded ");
    EXPECT_TRUE(deal->play());
    EXPECT_FALSE(missing->play());
}

/// Loads a tenth of a second of silence under one name, and rubbish under any other.
struct TestSpeaker : SpeakerAudio {
    QByteArray read(const QString& path) const override {
        const auto header = QByteArray::fromHex("52494646 64060000 57415645 666d7420 10000000 0100 0100 401f0000"
                                                "803e0000 0200 1000 64617461 40060000");
        return path == u"silence.wav" ? header + QByteArray(1600, '\0') : QByteArray(1600, '?');
    }
};

TEST(Sound, PlaysToItsEndWithoutADeviceEvenWhenDroppedOrUnreadable) {
    const LiveScheduler time;
    TestSpeaker speaker;
    Scope scope;
    for (const auto& [path, expected] : {std::pair{"silence.wav", "ended"}, {"rubbish.wav", "failed ended"}}) {
        const Ref<Sound> sound = speaker.load(path);
        // Loading only reads the bytes, so the rubbish gets this far too and fails when played.
        ASSERT_TRUE(runUntil([&] { return sound->isLoaded(); }));
        std::string log;
        Ref<SoundChannel> channel = sound->play({.loops = 2, .volume = 0.6});
        channel->failed.add(&scope, [&] { log += "failed "; });
        channel->ended.add(&scope, [&] { log += "ended"; });
        // Playback must go on, and still report its end, with nobody holding the channel. An
        // unreadable sound ends as well, so a caller waiting for `ended` is not left hanging.
        channel = nullptr;
        ASSERT_TRUE(runUntil([&] { return log.ends_with("ended"); })) << path;
        EXPECT_EQ(log, expected);
    }
}

} // namespace
} // namespace zelk
