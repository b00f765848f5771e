/*
 * Plays rounds at a table with chosen hands and compares the client's board, notices and summary
 * with what each ending should bring. The tests cover going out, accusing a player, and a round in
 * which one player never gets a meld. Each sets up its hands with deal, drives the turns in the
 * order the game asks for, and closes the game before it reads the summary.
 */
#include "board/support/BareTable.h"
#include "sandbox/game/Strategy.h"

namespace zelk::test {
namespace {

using namespace EndReason;
using sandbox::ActType;

PlayVO accusation(int accuser, int accused) {
    PlayVO act(PlayVO::ACT_BAT_BAO, accuser);
    act.biBaoUidx = accused;
    return act;
}

/// Goes out as the client plans it, and returns the end type of the summary.
int goOut(BareTable& app) {
    // The client's own plan is sent as the move, so the end type tests both the plan and its
    // outcome. The game has to be closed before the summary is read, since value() throws if there
    // is none.
    app.send(app.logic().getUInfo());
    EXPECT_TRUE(app.isInStep());
    app.closeGame();
    return app.summary.value().endType;
}

TEST(GoingOutAtTheTable, WithTheDealtHand) {
    BareTable app;
    // The first and third hands leave the king of clubs over, while the second uses all ten cards
    // through a run of four. In the fourth no two cards share a rank or follow each other in a
    // suit.
    const std::pair<const char*, int> hands[] = {
        {"As 2s 3s 5c 5d 5h 9h 10h Jh Kc", U_NORMAL},
        {"As 2s 3s 5c 5d 5h 9h 10h Jh Qh", U_NORMAL | U_TRON | U_THONG},
        {"As 2s 3s 5s 6s 7s 9s 10s Js Kc", U_NORMAL | U_DONG_HOA | U_THONG},
        {"As 4s 7s 10s Ks 2c 5c 8c 3d 6d", U_KHAN},
    };
    for (const auto& [names, endType] : hands) {
        app.deal({names});
        EXPECT_EQ(goOut(app), endType) << names;
    }
}

TEST(GoingOutAtTheTable, ByEatingTheDiscard) {
    BareTable app({.myIdx = 1});
    // The jack of hearts completes the 9 and 10, which leaves the king of clubs to throw. Before
    // that discard the hand cannot go out, as the next check shows.
    app.deal({"Jh", "As 2s 3s 5c 5d 5h 9h 10h Kc"});
    EXPECT_EQ(app.logic().getUInfo().uType, U_LAO);
    app.discard(0, "Jh");
    EXPECT_EQ(goOut(app), U_NORMAL | U_AFTER_EAT);
}

TEST(GoingOutAtTheTable, AfterThreeEatsMakesTheFeederPayForAll) {
    BareTable app({.myIdx = 1});
    // Each fed card completes a pair of mine: 3s with As 2s, 5h with 5c 5d, and Jh with 9h 10h. Kc
    // and Qs are thrown after the first two eats, so 8d is the one card left over at the end.
    app.deal({"3s 5h Jh", "As 2s 5c 5d 9h 10h Kc Qs 8d"});
    for (const auto& [fed, spare] : {std::pair("3s", "Kc"), std::pair("5h", "Qs")}) {
        app.discard(0, fed);
        app.eat(1);
        app.discard(1, spare);
        // The feeder has to draw before the next discard, or the turn would not come round.
        app.draw(0);
    }
    app.discard(0, "Jh");
    app.eat(1);
    EXPECT_EQ(app.notices.last(), u"Lan chuyển cho Minh Anh 1000 Bảo"_s);
    EXPECT_EQ(app.use<PlayModel>().curAct->nextActType, PlayVO::ACT_U);
    EXPECT_EQ(goOut(app), U_NORMAL | U_DEN);
    // The player who fed all three cards, in seat 0, is the one held liable.
    EXPECT_EQ(app.summary->uDenOrBaoUid, app.guests[0].account.uid);
}

TEST(GoingOutAtTheTable, ByAnotherPlayerIsShownAtTheirSeat) {
    BareTable app({.myIdx = 1});
    app.deal({"As 4s 7s 10s Ks 2c 5c 8c 3d 6d"});
    app.play({.type = ActType::GoOut, .player = 0});
    EXPECT_TRUE(app.view->seats[0]->wentOut);
}

TEST(Accusation, ThatIsWrongCostsAStakeAndPlayGoesOn) {
    BareTable app({.canIllegalPlay = true});
    app.deal();
    app.send(accusation(0, 1));
    // The accuser loses 1000 and the accused gets 950 of it.
    EXPECT_EQ(app.notices, QStringList{u"Minh Anh bắt báo sai  bị trừ 1000 Bảo, Lan nhận được 950 Bảo."_s});
    EXPECT_TRUE(app.view->seats[1]->isCleared);

    // With the kitty on, the whole 1000 goes there instead of to the accused.
    app.table().configure({.kitty = true});
    app.send(accusation(0, 1));
    EXPECT_EQ(app.notices.last(), u"Minh Anh bắt báo sai  vào gà 1000 Bảo"_s);

    // Coming back rebuilds the board, so the counts of 2 below have to survive a new entry to the
    // table.
    app.leave();
    app.enter();
    EXPECT_TRUE(app.isInStep());
    EXPECT_EQ(app.board().players[0]->numBatBaoSai, 2);
    EXPECT_EQ(app.board().players[1]->numBiBatBaoSai, 2);
}

TEST(Accusation, ThatIsRightStopsPlay) {
    BareTable app({.canIllegalPlay = true});
    // The king of hearts fits nothing in the second hand, so eating it is the illegal play that
    // makes the accusation right.
    app.deal({"Kh", "As 2s 3s 5c 5d 5h 7s 8s 9s"});
    app.discard(0, "Kh");
    app.eat(1);
    int stops = 0;
    app.use<StopPlaySignal>().add(&app, [&] { ++stops; });

    app.send(accusation(0, 1));
    EXPECT_EQ(app.notices.last(), u"Minh Anh bắt báo đúng Lan bị báo "_s);
    EXPECT_TRUE(app.board().players[1]->isBao);
    EXPECT_EQ(stops, 1);
    app.closeGame();
    EXPECT_TRUE(app.summary.value().isEndByBao());
}

TEST(Accusation, OfMyselfStillDiscardsTheCard) {
    BareTable app({.canIllegalPlay = true});
    app.deal({"Kh"});
    PlayVO confession = accusation(0, 0);
    // An accusation of oneself carries a card, which has to leave the hand for the pile without a
    // notice.
    confession.card = card("Kh").v;
    app.send(confession);
    EXPECT_EQ(text(app.view->seats[0]->pile), "Kh");
    EXPECT_FALSE(app.board().myPlayer()->getCardByValue(confession.card));
    EXPECT_EQ(app.notices, QStringList());
}

TEST(PlayerWithoutMelds, HasNothingToLayDownAndComesLast) {
    BareTable app;
    // My hand has no meld and no card comes that makes one, so the round runs to its normal end.
    app.deal({"As 4s 7s 10s Ks 2c 5c 8c 3d Ah", "2h 3h 4h 9c 9d 6s Jd Qc Ac"}, "Kh Kd Qh Qd Jh Jc 10h");
    app.discard(0, "Ks");
    while (!app.game().ending()) {
        if (app.game().turn() == 1) {
            app.play(app.game().asked() == ActType::Draw ? sandbox::standInMove(app.game())
                                                         : sandbox::botMove(app.game()));
            continue;
        }
        app.draw(0);
        // Copied after the draw, so that the last card can still be thrown once the attempts to
        // lay down have failed.
        const rules::Cards held = app.board().myPlayer()->cardHolders;
        EXPECT_TRUE(app.logic().autoHaGui().empty());
        // Three cards that form no meld are refused with a notice, and the move goes on.
        EXPECT_FALSE(app.logic().tryAutoHa({held[0], held[1], held[2]}));
        EXPECT_EQ(app.notices.last(), u"Không thể hạ với các quân bài được rút."_s);
        app.send({PlayVO::ACT_DANH, 0, {.card = held.back()}});
    }
    EXPECT_TRUE(app.isInStep());
    EXPECT_TRUE(app.board().myPlayer()->zelks.empty());
    app.closeGame();
    EXPECT_EQ(app.summary.value().endType, NORMAL);
    EXPECT_LT(app.summary->changeExps[0], app.summary->changeExps[1]);
    // These are the nine cards left after the first discard: each later turn threw away as much as
    // it drew.
    EXPECT_EQ(text(app.summary->cardHolders[0]), "As Ah 2c 3d 4s 5c 7s 8c 10s");
}

} // namespace
} // namespace zelk::test
