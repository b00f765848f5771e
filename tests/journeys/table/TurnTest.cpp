#include "board/view/HaGuiView.h"
#include "board/view/HaZelkWaySelectView.h"
#include "board/view/SumUpView.h"
#include "support/CardText.h"
#include "support/TableJourney.h"

namespace zelk {
namespace {

using namespace test;
using sandbox::ActType;

constexpr const char* MY_HAND = "4s 5s 6s 7s 7c 7d 7h Qh 2c";

/// Lan opens, and we both throw away what we draw. She lays down 9h 10h Jh, and last throws away the 8s; then it is
/// my lay-down turn, with the draw still to make.
void playUpToMyLastTurn(TableJourney& app, const char* myHand = MY_HAND) {
    app.stack({myHand, "9h 10h Jh 8s Ks 3d 5d 9c Jd Qs"}, "As Ac Ad Ah Kc Kd 2h", LAN);
    app.deal();
    app.play({.type = ActType::Discard, .player = LAN, .card = card("Ks").v});
    while (true) {
        const int drawn = app.game().stock().front();
        app.tap(app.bar()->btnDraw);
        app.letCardsLand();
        app.drop(app.cardView(drawn));
        if (app.game().drawsLeft() == 2)
            break;
        app.drawAndDiscard(LAN);
    }
    app.play({.type = ActType::Draw, .player = LAN});
    app.play({.type = ActType::LayDown, .player = LAN, .card = card("8s").v, .melds = {values("9h 10h Jh")}});
}

void draw(TableJourney& app) {
    app.tap(app.bar()->btnDraw);
    app.letCardsLand();
}

std::string markedCards(TableJourney& app, DisplayObject* within) {
    rules::Cards marked;
    for (const CardView* each : app.findAll<CardView>(within))
        if (each->isMarked())
            marked.emplace_back(each->value());
    return text(marked);
}

TEST(Eating, ByDragTakesALegalCardThatIsDroppedOnTheHand) {
    TableJourney app;
    app.stack({MY_HAND, "Ks 8s"}, "As Ac", LAN);
    app.deal();
    app.play({.type = ActType::Discard, .player = LAN, .card = card("Ks").v});
    app.pullIn(app.cardView("Ks"));
    EXPECT_TRUE(app.sees(u"Bạn không được phép ăn láo"_s));
    draw(app);
    EXPECT_FALSE(app.cardView("Ks")->hasDragableStroke());
    app.drop(app.cardView("As"));
    app.drawAndDiscard(LAN, "8s");

    EXPECT_TRUE(app.cardView("8s")->hasDragableStroke());
    app.drag(app.cardView("8s"), QPointF(600, 150));
    app.letCardsLand();
    EXPECT_EQ(app.game().player(ME).eats, 0);
    EXPECT_TRUE(app.showsTheDealersCards());

    app.pullIn(app.cardView("8s"));
    app.letCardsLand();
    EXPECT_EQ(app.game().player(ME).eaten, values("8s"));
    EXPECT_TRUE(app.showsTheDealersCards());
}

TEST(LayingDown, TheProposalShowsMeldsAndSendsAndPlaysThemAll) {
    TableJourney app;
    playUpToMyLastTurn(app, "4s 5s 6s 7s 2d 2c Qh 8h 10c");
    app.tap(app.bar()->btnEat);
    app.wait(7s);

    auto* proposal = app.find<HaGuiView>();
    app.shot(u"HaGuiView"_s);
    EXPECT_EQ(markedCards(app, proposal), "8s 9h 10h Jh");
    EXPECT_FALSE(proposal->txtNotHaveHa->isVisible() || proposal->txtNotHaveGui->isVisible());
    app.tap(proposal->btnHaGui);
    app.letCardsLand();

    EXPECT_FALSE(app.sees<HaGuiView>());
    EXPECT_EQ(app.game().player(LAN).melds.at(0).size(), 5u);
    EXPECT_EQ(markedCards(app, nullptr), "8s");
    EXPECT_TRUE(app.showsTheDealersCards());
}

TEST(LayingDown, ACardEatenInThatTurnCannotBePulledOutOfItsRow) {
    TableJourney app({.hasHelp = false});
    playUpToMyLastTurn(app);
    app.tap(app.bar()->btnEat);
    app.letCardsLand();
    EXPECT_FALSE(app.cardView("8s")->hasDragableStroke());
    app.drag(app.cardView("8s"), QPointF(600, 150));
    EXPECT_TRUE(app.showsTheDealersCards());

    // A plain discard takes the eaten card's meld to the table with it.
    app.drop(app.cardView("Qh"));
    app.letCardsLand();
    EXPECT_TRUE(app.game().player(ME).eaten.empty());
    EXPECT_TRUE(app.showsTheDealersCards());
}

TEST(LayingDown, ByHandOffersTheWaysAndThenTakesSends) {
    TableJourney app({.hasHelp = false});
    playUpToMyLastTurn(app);
    draw(app);
    EXPECT_TRUE(app.sees(u"Rút các quân tạo thành zelk"_s));

    app.lift("4s");
    app.tap(app.bar()->btnHa);
    EXPECT_TRUE(app.sees(u"Bạn phải chọn một zelk để hạ"_s));
    app.wait(7s);
    app.lift("5s 6s 7s 7c 7d 7h");
    app.tap(app.bar()->btnHa);
    app.tap(app.findAll<HaZelkWaySelectRowView>().at(1)->radioSelect);
    app.shot(u"HaZelkWaySelectView"_s);
    app.tap(app.find<HaZelkWaySelectView>()->btnHa);
    app.letCardsLand();
    EXPECT_EQ(text(app.game().player(ME).melds), "7c 7d 7h | 4s 5s 6s 7s");

    ZelkView* hers = app.seat(LAN)->eatenZone->rows[0];
    app.lift("2c");
    app.shot(u"BoardView-sending"_s);
    app.tap(hers->btnGui);
    EXPECT_TRUE(app.sees(u"Không thể gửi bài đang rút vào zelk này được"_s));
    app.lift("2c Qh");
    app.tap(hers->getFirstCard());
    app.letCardsLand();
    EXPECT_EQ(text(app.game().player(LAN).melds), "9h 10h Jh Qh");
    EXPECT_TRUE(app.showsTheDealersCards());
    EXPECT_TRUE(app.table().dealer().refusals().empty());
}

TEST(LayingDown, TheButtonLooksOtherwiseWhereHandsAreNotSorted) {
    for (const bool sortsHands : {true, false}) {
        TableJourney app({.hasHelp = sortsHands});
        playUpToMyLastTurn(app);
        draw(app);
        ASSERT_TRUE(app.bar()->btnHa->isEnabled());
        EXPECT_EQ(app.bar()->btnHa->picture(),
                  Picture::named(sortsHands ? u"table/btn_ha_up"_s : u"table/btn_ha_up1"_s));
        if (!sortsHands)
            app.shot(u"BoardView-lay-down-unsorted"_s);
    }
}

TEST(LayingDown, WithoutRemeldingOnlyMyOwnRowsTakeCards) {
    TableJourney app({.hasHelp = false, .settings = {.remeld = sandbox::Remeld::Off}});
    playUpToMyLastTurn(app);
    draw(app);
    app.lift("4s 5s 6s");
    app.tap(app.bar()->btnHa);
    app.letCardsLand();
    EXPECT_FALSE(app.seat(LAN)->eatenZone->rows[0]->btnGui->isEnabled());
    app.lift("7s");
    app.tap(app.seat(ME)->eatenZone->rows[0]->btnGui);
    EXPECT_EQ(text(app.game().player(ME).melds), "4s 5s 6s 7s");
}

TEST(LayingDown, ASendOntoARowWhoseMeldIsUnknownIsReportedAndNotSent) {
    TableJourney app({.hasHelp = false});
    playUpToMyLastTurn(app);
    draw(app);
    app.lift("4s 5s 6s");
    app.tap(app.bar()->btnHa);
    app.letCardsLand();

    app.use<BoardModel>().players[LAN]->zelks.clear();
    app.lift("Qh");
    app.tap(app.seat(LAN)->eatenZone->rows[0]->btnGui);
    EXPECT_TRUE(app.sees(u"liên hệ với Mod: 39 51,Lan,"_s));
    EXPECT_TRUE(app.sees(u"Không thể gửi bài"_s));
    EXPECT_EQ(text(app.game().player(LAN).melds), "9h 10h Jh");
}

TEST(LayingDown, TheDialogsEndWithTheGame) {
    for (const bool choosesAWay : {false, true}) {
        TableJourney app;
        playUpToMyLastTurn(app);
        draw(app);
        if (choosesAWay) {
            app.tap(app.find<HaGuiView>()->btnClose);
            app.lift("4s 5s 6s 7s 7c 7d 7h");
            app.tap(app.bar()->btnHa);
        }
        ASSERT_TRUE(app.sees<PopupZelk>());
        app.push(u"o"_s);
        EXPECT_FALSE(app.sees<PopupZelk>());
    }
}

// The server's echo of my play is held back: only the client can have stopped the clock.
TEST(TurnClock, StopsWhenISendTheDiscardButRunsOnThroughALayDown) {
    TableJourney app({.hasHelp = false});
    playUpToMyLastTurn(app);
    draw(app);
    MyClockView* mine = app.bar()->myClock;
    ASSERT_TRUE(mine->isVisible());

    app.lift("4s 5s 6s");
    app.tap(app.bar()->btnHa);
    app.letCardsLand();
    EXPECT_TRUE(mine->isVisible());

    app.sandbox.game.wiretap.dropNextRequest(u"p"_s);
    app.drop(app.cardView("Qh"));
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"p"_s).back().get<Byte>(u"t"_s).value_or(0), PlayVO::ACT_DANH);
    EXPECT_FALSE(mine->isVisible());
}

TEST(TurnClock, StopsWhenIGoOutInAnotherPlayersTurnButNotWhenIAccuse) {
    TableJourney app({.canIllegalPlay = true});
    // No two of my cards could ever meld, so I may go out before my first discard.
    app.stack({"As 4s 7s 10s Kc 3c 6d 9d Qh", "Kd Kh 2s 5c 8d Jh 2d 5h 8s Jc"}, "2c 2h", LAN);
    app.deal();
    Clock* hers = app.seat(LAN)->avatar->clock;
    ASSERT_TRUE(hers->isVisible());
    app.sandbox.game.wiretap.dropNextRequest(u"w"_s);
    app.tap(app.bar()->btnU);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"w"_s).size(), 1u);
    EXPECT_FALSE(hers->isVisible());

    app.play({.type = ActType::Discard, .player = LAN, .card = card("Jc").v});
    draw(app);
    app.drop(app.cardView("Kc"));
    app.letCardsLand();
    app.play({.type = ActType::Eat, .player = LAN});
    ASSERT_TRUE(hers->isVisible());
    app.sandbox.game.wiretap.dropNextRequest(u"g"_s);
    app.tap(app.seat(LAN)->btnBatBao);
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"g"_s).size(), 1u);
    EXPECT_TRUE(hers->isVisible());
}

TEST(GoingOut, IsRefusedUntilTheHandIsMelded) {
    TableJourney app;
    app.stack({"4s 5s 6s 9c 9d 9h Jh Qh 2c", "Ks"}, "Kh", LAN);
    app.deal();
    app.tap(app.bar()->btnU);
    EXPECT_TRUE(app.sees(u"Bạn không ù được"_s));

    app.play({.type = ActType::Discard, .player = LAN, .card = card("Ks").v});
    draw(app);
    app.tap(app.bar()->btnU);
    app.letCardsLand();
    EXPECT_TRUE(app.showsTheDealersCards());
    app.shot(u"BoardView-going-out"_s);
    app.waitUntil([&] { return app.sees<SumUpView>(); });
    EXPECT_EQ(app.find<SumUpView>()->imgTitle->picture(), Picture(ImgResource::TITLE_U));
}

TEST(Accusing, IsOfferedAfterAnEatAndEndsTheGameWhenItIsRight) {
    for (const bool isLegal : {true, false}) {
        TableJourney app({.canIllegalPlay = true});
        app.stack({"Ks Qd 2c 4h 6d 8c 10s 3s 3h 7h", isLegal ? "Kc Kd" : "Ac 2d 4s 5c 6h 7d 8s 9h 10c"});
        app.deal();
        app.drop(app.cardView("Ks"));
        ActionButton* button = app.seat(LAN)->btnBatBao;
        EXPECT_FALSE(button->isShowing());

        app.play({.type = ActType::Eat, .player = LAN});
        app.hover(button);
        app.wait(500ms);
        EXPECT_TRUE(app.sees(u"Tố cáo Ăn láo."_s));
        app.tap(button);
        EXPECT_FALSE(button->isShowing());
        EXPECT_TRUE(app.sees(isLegal ? u"Minh Anh bắt báo sai"_s : u"Minh Anh bắt báo đúng Lan bị báo"_s));
        EXPECT_EQ(app.game().ending().has_value(), !isLegal);
    }
}

TEST(Accusing, MyselfIsAutomaticWhenIReachTheLayDownTurnExposed) {
    TableJourney app({.canIllegalPlay = true});
    playUpToMyLastTurn(app, "4s 2s 6d 7c 3c 3h 5h Qh 2c");
    app.tap(app.bar()->btnEat);
    app.waitUntil([&] { return app.sees<SumUpView>(); });
    EXPECT_EQ(app.sandbox.game.wiretap.requests(u"g"_s).size(), 1u);
    EXPECT_TRUE(app.sees(u"Bị Báo. "_s));
}

} // namespace
} // namespace zelk
