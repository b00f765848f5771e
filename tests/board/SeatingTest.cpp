#include "board/logic/BoardLogic.h"
#include "board/model/CacheModel.h"
#include "board/signals/LobbySignals.h"
#include "board/support/BareTable.h"
#include "components/Dialog.h"
#include "framework/ExtEventFactory.h"
#include "room/model/SceneModel.h"
#include "room/signals/PlayerSignals.h"

namespace zelk::test {
namespace {

// Lists players in board order with their seat numbers, so a wrong order and a wrong seat both
// show up in one comparison.
QString seatsOf(const BoardModel& board) {
    QStringList seats;
    for (const QZPlayer* player : board.players)
        seats << u"%1 %2"_s.arg(player->name()).arg(player->seat);
    return seats.join(u", ");
}

TEST(Seating, KeepsMeAtTheBottomAsPlayersComeAndGo) {
    BareTable app({.myIdx = 1});
    EXPECT_EQ(seatsOf(app.board()), u"Lan 2, Minh Anh 0"_s);
    app.addGuest(u"Hùng"_s);
    app.addGuest(u"Mai"_s);
    // This guest is gone again before time moves on, and must leave no trace in the seating.
    app.addGuest(u"Khách"_s).leave();
    app.wait(0ms);
    // With four players the seat is the index less mine, modulo 4: Lan gets (0 - 1) mod 4 = 3 and
    // Mai 3 - 1 = 2.
    EXPECT_EQ(seatsOf(app.board()), u"Lan 3, Minh Anh 0, Hùng 1, Mai 2"_s);

    app.guests[0].leave();
    app.wait(0ms);
    // Lan's leaving moves me up to index 0, which makes me the owner, while the seats still count
    // from me.
    EXPECT_EQ(seatsOf(app.board()), u"Minh Anh 0, Hùng 1, Mai 2"_s);
    EXPECT_TRUE(app.board().isBoardOwner());
    EXPECT_EQ(app.view->seats.size(), 3U);
}

TEST(Seating, SkipsAKeptPlayerWhoseEntryIsShort) {
    BareTable app({.players = 1});
    const DataArray whole{77, 5, u"Xa"_s, qint64(900), 0, qint64(0)};
    // The first kept entry has two values where the whole one has six, so it is passed over
    // without losing the entry after it.
    app.board().game->variables.put(u"c"_s, 3).put(u"l"_s, DataArray{DataArray{76, 4}, whole});
    app.use<BoardLogic>().updatePlayers();
    EXPECT_EQ(seatsOf(app.board()), u"Minh Anh 0, Xa 2"_s);
    EXPECT_EQ(app.board().players[1]->coin(), 900);
}

TEST(Seating, TheOwnersCountdownIsShorterAndSendsThemAway) {
    BareTable app({.myIdx = 1});
    ShowTimeCounterVO counter;
    app.use<AddTimeCounterSignal>().add(&app, [&](const ShowTimeCounterVO& shown) { counter = shown; });
    app.push(u"b"_s, {{u"t"_s, Byte(30)}});
    EXPECT_EQ(counter.timeLeft, 32);
    EXPECT_FALSE(counter.autoFunc);

    app.addGuest(u"Hùng"_s);
    app.guests[0].leave();
    app.wait(0ms);
    EXPECT_EQ(counter.timeLeft, 96);
    // Calls the function directly instead of waiting for the countdown to run out.
    counter.autoFunc();
    app.wait(0ms);
    app.expectDialog(u"Bạn bị kick khỏi bàn vì không chia bài"_s);
    EXPECT_TRUE(app.scene().inEntrance());
}

TEST(Seating, AKickVoteCountsOnlyWhileIMayVote) {
    BareTable app;
    const int lan = app.guests[0].account.uid;
    const auto ask = [&](int kickee) { app.push(u"k"_s, {{u"k"_s, lan}, {u"i"_s, kickee}}); };
    const auto votes = [&] { return app.sandbox.game.wiretap.requests(u"k"_s); };
    ask(lan);
    EXPECT_FALSE(app.sees<Dialog>()) << "two players are too few";

    // The name holds markup on purpose: the dialog must show it as plain text.
    const int kickee = app.addGuest(u"<b>Tí"_s).account.uid;
    // A vote about myself must not ask me.
    ask(app.player.uid);
    EXPECT_FALSE(app.sees<Dialog>());

    // The request is still recorded, but the game does not get to act on it, as the same guest is
    // asked about again below.
    app.sandbox.game.wiretap.dropNextRequest(u"k"_s);
    ask(kickee);
    app.dismissDialog(u"Lan muốn Đá <b>Tí."_s);
    ASSERT_EQ(votes().size(), 1U);
    EXPECT_EQ(votes()[0], (DataObject{{u"i"_s, kickee}, {u"c"_s, true}}));

    ask(kickee);
    app.leave();
    app.dismissDialog(u"muốn Đá"_s);
    app.enter();
    ask(kickee);
    app.deal();
    app.dismissDialog(u"muốn Đá"_s);
    EXPECT_EQ(votes().size(), 1U);
}

TEST(TableSettings, AreAnnouncedButAGrowingKittyIsNot) {
    BareTable app;
    qint64 kitty = 0;
    app.use<KittyChangedSignal>().add(&app, [&](qint64 amount) { kitty = amount; });
    app.table().configure({.kitty = true});
    app.wait(0ms);
    // Growth of the kitty reaches its signal yet adds no notice; the one notice comes from
    // configure().
    app.table().setKitty(4000);
    app.wait(0ms);
    EXPECT_EQ(kitty, 4000);
    EXPECT_EQ(app.notices, QStringList{u"Cài đặt bàn chơi đã được thay đổi. Chọn nút Cài Đặt để xem chi tiết."_s});

    app.leave();
    app.enter();
    EXPECT_EQ(app.notices.last(), u"Bàn này chơi nuôi gà, chơi tái zelk"_s);
}

TEST(TableContext, AnswersOnlyWhileItIsOpen) {
    BareTable app;
    app.deal();
    const auto isPlaying = [&] {
        // The listener writes its answer into the slot; with the table closed nobody does, and the
        // value stays empty.
        MUVO slot;
        app.get<BoardStateMunal>()->dispatch(&slot);
        return slot.value;
    };
    const auto hasRecord = [&](const QString& code) {
        return app.get<ExtEventFactory>()->fromExtensionResponse(code, DataObject()).value().vo != nullptr;
    };
    app.push(u"y"_s);
    EXPECT_TRUE(std::any_cast<bool>(isPlaying()));
    EXPECT_TRUE(hasRecord(u"s"_s));

    app.leave();
    app.push(u"y"_s);
    // The single request dates from the first push, while the table was open; the second push goes
    // unanswered.
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"y"_s).size(), 1U);
    EXPECT_FALSE(isPlaying().has_value());
    EXPECT_FALSE(hasRecord(u"s"_s));
    // This code is still known after leaving, unlike s, which goes with the table.
    EXPECT_TRUE(hasRecord(u"sh"_s));
}

TEST(AvatarCache, KeepsThePlayersPicturesUntilTheyChange) {
    BareTable app;
    CacheModel& cache = app.use<CacheModel>();
    const QString me = app.board().myPlayer()->uid();
    // The width tells the pictures apart in the checks.
    const auto picture = [](int width) { return QImage(width, 1, QImage::Format_RGB32); };

    cache.cacheAvatar(me, picture(1));
    // A second picture for the same uid is ignored while the first is held.
    cache.cacheAvatar(me, picture(2));
    // With mine this makes one more than CAPACITY, so one must go: gone 0, the oldest stranger,
    // although mine is older still.
    for (int gone = 0; gone < CacheModel::CAPACITY; ++gone)
        cache.cacheAvatar(u"gone %1"_s.arg(gone), picture(1));
    EXPECT_EQ(cache.cacheAva(me).width(), 1);
    EXPECT_TRUE(cache.cacheAva(u"gone 0"_s).isNull());
    EXPECT_FALSE(cache.cacheAva(u"gone 1"_s).isNull());

    // The signal discards the held picture, so the next one is accepted.
    app.get<AvatarChangeSignal>()->dispatch(app.player.uid, 1);
    cache.cacheAvatar(me, picture(3));
    EXPECT_EQ(cache.cacheAva(me).width(), 3);
}

} // namespace
} // namespace zelk::test
