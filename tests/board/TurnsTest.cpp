/*
 * Pushes hand-made table messages at a client and checks what it believes, says and shows. Small
 * builders supply the fields that a valid act or payment needs, so a test spells out just what
 * matters to it. Messages that do not fit must leave the state alone; good ones must move clocks,
 * eat offers, notices and flying amounts as the dealer's game does.
 */
#include "board/signals/TableSignals.h"
#include "board/support/BareTable.h"
#include "room/signals/PlayerSignals.h"
#include "sandbox/game/Strategy.h"

namespace zelk::test {
namespace {

ByteList bytes(const char* names) {
    const std::vector<int> all = values(names);
    return {all.begin(), all.end()};
}

// Fills in type, actor and n = 1; entries in more are put last, so they can replace these
// defaults.
DataObject act(int type, int actor, std::initializer_list<DataObject::Entry> more = {}) {
    DataObject o{{u"t"_s, Byte(type)}, {u"u"_s, Byte(actor)}, {u"n"_s, Byte(1)}};
    for (const auto& [key, value] : more)
        o.put(key, value);
    return o;
}

// Index -1 stands for the kitty, either as receiver or as payer. The amount is fixed at 500.
DataArray payment(const ByteList& payers, int receiver, int kind = 1) {
    DataArray payments;
    return payments.add(
        DataObject{{u"t"_s, Byte(kind)}, {u"f"_s, payers}, {u"d"_s, Byte(receiver)}, {u"a"_s, qint64(500)}});
}

TEST(Turns, AMessageThatDoesNotFitIsDroppedWholeAndUnspoken) {
    BareTable app;
    app.deal({"As 2s 3s Kh", "9c 9d 9h"});
    // Sound must be on, or the silence checked below would prove nothing.
    app.get<SoundCtrlSignal>()->dispatch(true, false);
    const auto heard = app.platform.audio.played().size();
    const Byte king(card("Kh").v);
    const Byte notMine(card("9c").v);
    const DataArray myMeld{bytes("As 2s 3s")};

    const std::pair<const char*, DataObject> messages[] = {
        {"p", {}},
        {"p", act(3, 0, {{u"c"_s, int(king)}})},
        {"p", act(3, 2, {{u"c"_s, king}})},
        {"p", act(3, 0, {{u"c"_s, king}, {u"a"_s, Byte(5)}})},
        {"p", act(3, 1, {{u"c"_s, Byte(56)}})},
        {"p", act(3, 1, {{u"c"_s, Byte(0)}})},
        {"p", act(1, 0)},
        {"p", act(2, 1)},
        {"w", act(6, 0, {{u"m"_s, Byte(64)}, {u"h"_s, myMeld}})},
        {"p", act(4, 0, {{u"h"_s, myMeld}, {u"c"_s, notMine}})},
        {"p", act(4, 0, {{u"h"_s, myMeld}, {u"c"_s, Byte(card("As").v)}})},
        {"p", act(4, 0, {{u"h"_s, myMeld}, {u"s"_s, DataArray{ByteList{0, 4}}}})},
        {"p", act(4, 0, {{u"h"_s, myMeld}, {u"s"_s, DataArray{ByteList{3, 4, king}}}})},
        {"p", act(3, 0, {{u"c"_s, king}, {u"g"_s, payment({2}, 0)}})},
        {"g", act(5, 0)},
        {"g", act(5, 0, {{u"b"_s, Byte(0)}, {u"n"_s, Byte(0)}, {u"c"_s, notMine}})},
        {"l", {{u"a"_s, Byte(2)}}},
        {"l", {{u"a"_s, Byte(0)}, {u"p"_s, bytes("As As")}}},
        {"r", {{u"b"_s, DataObject{{u"a"_s, Byte(-1)}}}}},
        {"s", {{u"u"_s, DataArray{DataObject(), DataObject(), DataObject()}}}},
    };
    for (int row = 0; const auto& [command, params] : messages) {
        app.push(QString::fromUtf8(command), params);
        ASSERT_TRUE(app.isInStep()) << "row " << row++;
    }
    // Gives a sound that a dropped message might have set off the time to be played.
    app.wait(1s);
    EXPECT_EQ(app.platform.audio.played().size(), heard);
    EXPECT_EQ(app.board().status, BoardStatus::PLAYING);
    EXPECT_FALSE(app.board().myPlayer()->isBao);

    // In a lay-down, card 0 means that nothing is discarded and the message is good, though the
    // same value was refused above as a discard.
    app.push(u"p"_s, act(4, 0, {{u"h"_s, myMeld}, {u"c"_s, Byte(0)}}));
    EXPECT_EQ(text(app.board().myPlayer()->zelks), "As 2s 3s");
}

TEST(Turns, TheEatOfferEndsWithMyDrawInEveryRound) {
    BareTable app({.myIdx = 1});
    bool isOffered = false;
    app.use<CanDragToEatSignal>().add(&app, [&](bool offer, int, std::optional<rules::QZCard>) { isOffered = offer; });
    app.deal();
    while (!app.game().ending()) {
        app.play(sandbox::standInMove(app.game()));
        // Checked after each move: the offer stands exactly while it is my turn, at index 1, and
        // the dealer waits for me to draw or eat.
        ASSERT_EQ(isOffered, app.game().turn() == 1 && app.game().asked() == sandbox::ActType::Draw)
            << app.asDealerSeesIt();
    }
}

TEST(Turns, TheClockRunsOnThroughAPartialLayDown) {
    BareTable app;
    QStringList clocks;
    app.use<ShowMyClockSignal>().add(&app, [&](Millis time) { clocks << u"mine %1"_s.arg(time.count()); });
    app.use<ShowClockSignal>().add(&app, [&](const ClockVO& clock) { clocks << u"of %1"_s.arg(clock.uIdx); });
    app.use<RemoveClockSignal>().add(&app, [&] { clocks << u"off"_s; });

    app.deal({"As 2s 3s Kh"});
    // Lays down one meld and keeps the king. No entry is added to the clocks, so mine keeps
    // running until the discard.
    app.push(u"p"_s, act(4, 0, {{u"h"_s, DataArray{bytes("As 2s 3s")}}, {u"n"_s, Byte(4)}}));
    app.discard(0, "Kh");
    app.push(u"w"_s, act(6, 1, {{u"m"_s, Byte(2)}, {u"n"_s, Byte(7)}}));
    // The deal starts my clock, the discard stops it and starts Lan's, and Lan's going out stops
    // that.
    EXPECT_EQ(clocks.join(u", "), u"mine 23000, off, of 1, off"_s);
    EXPECT_EQ(app.notices.last(), u"Lan đã ù. Chờ vài giây nữa xem ai ù nữa không"_s);
}

TEST(Turns, OnlyTheFirstSnapshotIsReplayedAndItShortensTheClock) {
    BareTable app;
    Millis clock = 0ms;
    app.use<ShowMyClockSignal>().add(&app, [&](Millis time) { clock = time; });
    // Builds the state sent to someone who joins midway: time, the hand as dealt, and the moves so
    // far, here a single payment.
    const auto snapshot = [](const char* hand) {
        DataArray start;
        return DataObject{{u"t"_s, qint64(4500)},
                          {u"b"_s, DataObject{{u"a"_s, Byte(0)}, {u"p"_s, bytes(hand)}}},
                          {u"v"_s, start.add(DataObject{{u"g"_s, payment({0, 1}, -1, 0)}})}};
    };
    app.push(u"r"_s, snapshot("As 2s"));
    // A second snapshot must not replace the hand that the first one set.
    app.push(u"r"_s, snapshot("Kh"));
    EXPECT_EQ(text(app.board().myPlayer()->cardHolders), "As 2s");
    // 15500 is 20000 less the 4500 given as t.
    EXPECT_EQ(clock, 15500ms);
    // The payment in the snapshot would bring a notice if it came live, but replayed moves are not
    // announced.
    EXPECT_EQ(app.notices, QStringList());
}

TEST(Turns, PaymentsAreToldAndFlyUntilTheTableCloses) {
    BareTable app;
    app.deal();
    // Kind 0 is worded as everyone paying, while kind 1 names the payers even when they are the
    // whole table.
    const std::pair<DataArray, QString> payments[] = {
        {payment({0, 1}, -1, 0), u"Mỗi người vào gà 500 Bảo"_s},
        {payment({1}, -1), u"Lan vào gà 500 Bảo"_s},
        {payment({0, 1}, -1), u"Minh Anh, Lan - mỗi người vào gà 500 Bảo"_s},
        {payment({-1}, 1), u"Gà chuyển cho Lan 500 Bảo"_s},
    };
    for (const auto& [paid, notice] : payments) {
        app.push(u"p"_s, act(9, 0, {{u"g"_s, paid}}));
        EXPECT_EQ(app.notices.last(), notice);
    }
    app.wait(2s);
    EXPECT_TRUE(app.sees(u"+500"_s));
    // 475 is 500 less a twentieth.
    EXPECT_TRUE(app.sees(u"+475"_s));

    app.leave();
    const int flying = app.view->numChildren();
    app.wait(2s);
    // Without something still in flight the next check would pass for nothing. After leaving, the
    // flights stand still, so two more seconds neither add nor remove children.
    EXPECT_GT(flying, 0);
    EXPECT_EQ(app.view->numChildren(), flying);
}

} // namespace
} // namespace zelk::test
