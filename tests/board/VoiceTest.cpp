/*
 * Checks that the voice clips exist and that the right ones are played for the state of the table.
 * Clips are looked up by key, a key may have several paths, and the sandbox's audio records what
 * was played. Silence is checked by comparing the number of clips before and after.
 */
#include "board/logic/VoiceClips.h"
#include "board/support/BareTable.h"
#include "platform/Assets.h"
#include "room/signals/PlayerSignals.h"

namespace zelk::test {
namespace {

TEST(Voice, HasEveryClipThatItMayAskFor) {
    ASSERT_EQ(VoiceClips::keys().size(), 24 + 52);
    for (const QString& key : VoiceClips::keys())
        for (const QString& path : VoiceClips::pathsOf(key))
            EXPECT_FALSE(Assets::read(path.mid(1)).isEmpty()) << path.toStdString();
}

TEST(Voice, CommentsOnTheTableAsThePlayHasLeftIt) {
    BareTable app({.myIdx = 1});
    // Any clip of the key will do. The recorded names lack the leading slash of the paths, so it
    // is added here.
    const auto says = [&](const QString& key) {
        app.wait(1s);
        return VoiceClips::pathsOf(key).contains(u'/' + app.platform.audio.played().last());
    };
    app.get<SoundCtrlSignal>()->dispatch(true, false);
    app.deal({"Jh Ks Kd", "As 2s 3s 5c 5d 5h 9h 10h Kc"}, "7s 7c 7d 7h Qs");
    EXPECT_TRUE(says(u"1"_s));

    app.discard(0, "Ks");
    // Each player draws a card and throws it away, starting with me; exchange hands over the
    // current turn and flips it. Five draws leave player 0 next.
    for (int turn = 1; const char* drawn : {"7s", "7c", "7d", "7h", "Qs"}) {
        app.draw(turn);
        app.discard(std::exchange(turn, 1 - turn), drawn);
    }
    app.draw(0);
    app.discard(0, "Jh");
    app.wait(10s);
    // Jh completes 9h 10h in my hand.
    app.eat(1);
    EXPECT_TRUE(says(u"12"_s));

    const auto heard = app.platform.audio.played().size();
    app.get<SoundCtrlSignal>()->dispatch(false, false);
    // The hand can go out now: three melds, with Kc left to discard.
    app.send(app.logic().getUInfo());
    app.wait(500ms);
    EXPECT_EQ(app.platform.audio.played().size(), heard);
}

TEST(Voice, IsSilentDuringAReplay) {
    BareTable app;
    app.get<SoundCtrlSignal>()->dispatch(true, false);
    const auto heard = app.platform.audio.played().size();
    app.push(u"r"_s, {{u"b"_s, DataObject{{u"a"_s, Byte(0)}}}});
    app.wait(1s);
    // Shows that the replay was taken in, so the silence is not that of an ignored message.
    EXPECT_EQ(app.board().status, BoardStatus::CHIA_BAI);
    EXPECT_EQ(app.platform.audio.played().size(), heard);
}

} // namespace
} // namespace zelk::test
