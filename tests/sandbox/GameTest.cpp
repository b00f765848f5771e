/*
 * Plays the sandbox's card game straight through its rules, with no server or clock. A test builds
 * a game from written hands and a stock, feeds it acts through play, which returns a refusal or
 * nothing, and then inspects the players' cards, the history and the ending. settle turns a
 * finished game into coins and places. One long test lets bots play shuffled games under many
 * rules, while the others script the exact moves that lead to one rule.
 */
#include "sandbox/game/Game.h"
#include "platform/Random.h"
#include "sandbox/game/Payouts.h"
#include "sandbox/game/Strategy.h"
#include "support/CardText.h"

#include <gmock/gmock.h>
#include <set>

namespace zelk::sandbox {
namespace {

using test::values;
using testing::ElementsAre;

Card card(std::string_view name) {
    // The name must hold at least one card, since front() of an empty list is undefined.
    return values(name).front();
}

/// The first hand has ten cards and opens. The length of the stock sets the round.
Game gameOf(const std::vector<std::string_view>& hands, std::string_view stock, GameRules rules = {}) {
    // Hands are taken as written, so the caller answers for their sizes and for no card appearing
    // twice.
    Deal deal{.stock = values(stock)};
    for (const auto hand : hands)
        deal.hands.push_back(values(hand));
    return {rules, deal};
}

Act draw(int player) {
    return {ActType::Draw, player};
}

Act eat(int player) {
    return {ActType::Eat, player};
}

Act discard(int player, std::string_view name) {
    return {ActType::Discard, player, card(name)};
}

Act layDown(int player, std::string_view meld) {
    return {.type = ActType::LayDown, .player = player, .melds = {values(meld)}};
}

// The target meld is named by its owner and any one card lying in it.
Act send(int player, int owner, std::string_view meldCard, std::string_view cards) {
    return {.type = ActType::LayDown, .player = player, .sends = {{owner, card(meldCard), values(cards)}}};
}

Act accuse(int player, int accused) {
    return {.type = ActType::Accuse, .player = player, .accused = accused};
}

// A failed assertion leaves only this helper, not the test that called it. The message gives the
// number of moves accepted so far, which is the index of the refused one.
void playAll(Game& game, const std::vector<Act>& acts) {
    for (const Act& act : acts)
        ASSERT_EQ(game.play(act), std::nullopt) << "move " << game.history().size();
}

// Gathers the stock and every player's melds, hand, eaten cards and pile. As a multiset it keeps
// duplicates, so a card that was copied shows up just as one that was lost.
std::multiset<Card> everyCardOf(const Game& game) {
    std::multiset<Card> all(game.stock().begin(), game.stock().end());
    for (int index = 0; index < game.playerCount(); ++index) {
        const PlayerCards& cards = game.player(index);
        std::vector<Cards> places = cards.melds;
        places.insert(places.end(), {cards.hand, cards.eaten, cards.pile});
        for (const Cards& place : places)
            all.insert(place.begin(), place.end());
    }
    return all;
}

// The coins are in player order, not in the order of the places.
std::vector<Coins> coinsOf(const Settlement& settlement) {
    std::vector<Coins> coins;
    for (const auto& share : settlement.shares)
        coins.push_back(share.coins);
    return coins;
}

// The opener holds three kings and two sevens. Its 7s completes 5s 6s and its 7c completes 5c 6c
// in the second hand, so either discard can be eaten.
constexpr std::string_view OPENER = "7s 7c Kh Kd Ks 2c 4d 9h Jc Qs";
constexpr std::string_view SECOND = "5s 6s 8s 5c 6c Kc Ah 3d 10d";
constexpr std::string_view LONG_STOCK = "2h 3h 4h 5h 6h 7h 8h";

TEST(SandboxGame, BotsFinishEveryGameWithEachCardInOnePlace) {
    // The fixed seed repeats the same games on every run, so the minimum numbers of eats and sends
    // at the end are stable.
    Random random(7);
    std::set<Ending::Kind> endings;
    int eats = 0;
    int sends = 0;
    for (int number = 0; number < 360; ++number) {
        SCOPED_TRACE(number);
        const int players = 2 + number % 3;
        // The divisors make the settings independent: three player counts, three kinds of
        // remelding and two switches repeat every 36 games. Game 100, for example, has 3 players,
        // remelding kind 0 and both switches off, and passes 100 / 36 % 3 = 2 to the deal.
        const GameRules rules{
            .remeld = Remeld(number / 3 % 3), .cardPassing = number / 9 % 2 == 0, .kitty = number / 18 % 2 == 0};
        Game game(rules, Deal::shuffled(players, number / 36 % players, random));
        const auto dealt = everyCardOf(game);
        // Nine cards a hand, one more for the opener and a stock of 4 * players - 1 make 13 for
        // each player, all different.
        ASSERT_EQ(std::set(dealt.begin(), dealt.end()).size(), 13u * players);

        while (!game.ending()) {
            const Act act = random.chance(0.1) ? standInMove(game) : botMove(game);
            ASSERT_EQ(game.play(act), std::nullopt);
            ASSERT_EQ(everyCardOf(game), dealt);
            // Stops a game that would never end.
            ASSERT_LT(game.history().size(), 100u);
            eats += act.type == ActType::Eat ? 1 : 0;
            sends += int(act.sends.size());
        }
        endings.insert(game.ending()->kind);

        const Settlement result = settle(game, {std::vector<Coins>(players, 1'000'000), 3000, 100});
        Coins total = result.kittyLeft;
        for (const Coins coins : coinsOf(result))
            total += coins;
        EXPECT_EQ(total, 3000) << "without the house's share, coins only change hands";
        for (int place = 1; place < players; ++place)
            EXPECT_LT(result.shares[result.places[place]].experience,
                      result.shares[result.places[place - 1]].experience);
    }
    // The set is sorted by the enum's order, so these are exactly the kinds that occurred.
    EXPECT_THAT(endings, ElementsAre(Ending::Kind::Points, Ending::Kind::WentOut));
    EXPECT_GT(eats, 100);
    EXPECT_GT(sends, 20);
}

TEST(SandboxGame, RefusesIllegalMovesAndChangesNothing) {
    struct Case {
        std::string_view stock;
        std::vector<Act> before;
        Act act;
        Refusal refusal;
    };
    // Player 1 now holds 5s 6s 7s 8s. Discarding 6s would break up the run that the eaten card
    // needs, hence the refusal below.
    const std::vector<Act> eatenSeven{discard(0, "7s"), eat(1)};
    const std::vector<Act> bothLaidDown{discard(0, "7s"), eat(1), layDown(1, "5s 6s 7s"), discard(1, "Ah"), draw(0)};
    // The stock decides what is asked: after the same eat, the long one calls for a discard, while
    // a single remaining card means the eaten card must be laid down first. In the last row 8s
    // would fit the run but 5c does not, and the whole send is refused.
    const std::vector<Case> cases{
        {LONG_STOCK, {}, draw(0), Refusal::NotAsked},
        {LONG_STOCK, {}, discard(1, "Ah"), Refusal::NotAsked},
        {LONG_STOCK, {}, discard(0, "Ah"), Refusal::CardNotHeld},
        {LONG_STOCK, {}, layDown(0, "Kh Kd Ks"), Refusal::NotAsked},
        {LONG_STOCK, {}, {.type = ActType::Discard, .player = 0, .melds = {values("Kh Kd Ks")}}, Refusal::CardNotHeld},
        {LONG_STOCK, {}, {ActType::GoOut, 1}, Refusal::CannotGoOut},
        {LONG_STOCK, {}, {ActType::GoOut, 0, card("2c"), {values("Kh Kd Ks")}}, Refusal::CannotGoOut},
        {LONG_STOCK, {discard(0, "9h")}, eat(1), Refusal::IllegalEat},
        {LONG_STOCK, {discard(0, "9h"), draw(1)}, draw(1), Refusal::NotAsked},
        {LONG_STOCK, eatenSeven, discard(1, "6s"), Refusal::IllegalDiscard},
        {LONG_STOCK, eatenSeven, accuse(0, 1), Refusal::IllegalAccusation},
        {"2h", eatenSeven, discard(1, "Ah"), Refusal::EatenCardNotLaid},
        {"2h", eatenSeven, layDown(1, "5s 7s 8s"), Refusal::NotAMeld},
        {"2h", eatenSeven, layDown(1, "7s 8s 9s"), Refusal::CardNotHeld},
        {"4s", bothLaidDown, send(0, 1, "5s", "4s"), Refusal::IllegalSend},
        {"4s", {discard(0, "7s"), eat(1), layDown(1, "5s 6s 7s")}, send(1, 1, "5s", "8s 5c"), Refusal::IllegalSend},
    };
    for (int row = 0; const auto& [stock, before, act, refusal] : cases) {
        SCOPED_TRACE(row++);
        Game game = gameOf({OPENER, SECOND}, stock);
        playAll(game, before);
        // Copied after the opening moves, so the comparison covers the refused act alone.
        const Game untouched = game;

        EXPECT_EQ(game.play(act), refusal);
        EXPECT_EQ(game.history().size(), before.size());
        for (const int index : {0, 1}) {
            EXPECT_EQ(game.player(index).hand, untouched.player(index).hand);
            EXPECT_EQ(game.player(index).pile, untouched.player(index).pile);
            EXPECT_EQ(game.player(index).melds, untouched.player(index).melds);
        }
    }
}

TEST(SandboxGame, SendsReachOtherPlayersMeldsOnlyWithRemelding) {
    for (const Remeld remeld : {Remeld::Off, Remeld::LastPays}) {
        Game game = gameOf({"7s 3s Kh Kd Ks 2c 4d 9h Jc Qs", SECOND}, "4s", {.remeld = remeld});
        // Player 0 draws the 4s, the only card in the stock, and lays down a meld before trying to
        // add 3s 4s to the other player's run.
        playAll(game,
                {discard(0, "7s"), eat(1), layDown(1, "5s 6s 7s"), discard(1, "Ah"), draw(0), layDown(0, "Kh Kd Ks")});
        EXPECT_EQ(game.history()[2].melds.front(), values("7s 5s 6s")) << "the eaten card comes first";

        const auto refusal = game.play(send(0, 1, "6s", "3s 4s"));
        EXPECT_EQ(refusal, remeld == Remeld::Off ? std::optional(Refusal::IllegalSend) : std::nullopt);
    }
}

TEST(SandboxGame, AnEatPassesACardAndMovesTheFirstLayDown) {
    const std::vector<std::string_view> hands{OPENER, "Ac 3c 9c Qc 2d 6d Jd 4s 10s", SECOND};
    for (const bool cardPassing : {true, false}) {
        Game game = gameOf(hands, "4c 2h 3h 4h 5h 6h 7h 8h", {.cardPassing = cardPassing});
        // Player 2 eats the 4c that player 1 discarded. With passing on, the 9h moves from player
        // 0's pile to player 1's, which the eat had emptied. Player 1 is first to lay down under
        // either rule.
        playAll(game, {discard(0, "9h"), draw(1), discard(1, "4c"), eat(2)});

        EXPECT_EQ(game.player(0).pile, values(cardPassing ? "" : "9h"));
        EXPECT_EQ(game.player(1).pile, values(cardPassing ? "9h" : ""));
        EXPECT_EQ(game.firstToLayDown(), 1);
    }
}

TEST(SandboxGame, AThirdEatForcesGoingOutAtTheFeedersExpense) {
    Game game = gameOf({"7s 7c 3d Kd Ks 2c 4h 9h Jc Qs", "5s 6s 5c 6c Ad 2d Ah 10d Jh"}, "2h 3h 5h 6h 7h 8h 10h");
    // Each eaten card completes another meld: 5s 6s 7s, then 5c 6c 7c, then Ad 2d 3d. After the
    // third, going out is the only act accepted.
    playAll(game, {discard(0, "7s"), eat(1), discard(1, "Ah"), draw(0), discard(0, "7c"), eat(1), discard(1, "10d"),
                   draw(0), discard(0, "3d"), eat(1)});
    ASSERT_EQ(game.asked(), ActType::GoOut);
    EXPECT_EQ(game.play(discard(1, "Jh")), Refusal::NotAsked);

    playAll(game, {standInMove(game)});
    EXPECT_EQ(game.history().back().goingOut, GoingOut::PLAIN | GoingOut::DEN);
    // The winner gets 8000 less 5%, which is 7600. With only 6000 to his name the loser pays that
    // much, and the other 2000 are recorded as unpaid.
    EXPECT_THAT(coinsOf(settle(game, {{100'000, 100'000}})), ElementsAre(-8000, 7600));

    const Settlement shortOfCoins = settle(game, {{6000, 100'000}});
    EXPECT_EQ(shortOfCoins.shares[0].coins, -6000);
    EXPECT_EQ(shortOfCoins.shares[0].unpaid, 2000);
}

TEST(SandboxGame, GoingOutMayComeOutOfTurnAndWinsTheKitty) {
    // No two cards of the second hand share a rank or lie close in a suit, so player 1 may go out
    // before the opener has moved.
    Game khan = gameOf({OPENER, "As 4s 8s 2d 5d 10d 3h 6h Qh"}, "Ac 3c 4c 5c 6c 8c 9c", {.kitty = true});
    playAll(khan, {{ActType::GoOut, 1}});
    EXPECT_EQ(khan.history().back().goingOut, GoingOut::KHAN);
    const Settlement result = settle(khan, {{100'000, 100'000}, 8000});
    EXPECT_EQ(result.kittyWon, 10'000);
    EXPECT_EQ(result.kittyLeft, 0);
    // Both players put 1000 into the kitty, raising it from 8000 to 10'000. The loser pays 5000
    // more; the winner receives that and the kitty, each less 5%.
    EXPECT_THAT(coinsOf(result), ElementsAre(-6000, -1000 + 4750 + 9500));

    Game fed = gameOf({"7s 7c Kh Kd Kc 2c 4d 9h Jc Qc", "As 2s 3s 4s 5s 6s 9s 10s Js"}, LONG_STOCK);
    // Going out takes the discarded 7s directly, without an eat first. The act states only
    // AFTER_EAT, and the game adds the other flags from the melds.
    playAll(fed, {discard(0, "7s"),
                  {.type = ActType::GoOut,
                   .player = 1,
                   .melds = {values("As 2s 3s 4s 5s 6s 7s"), values("9s 10s Js")},
                   .goingOut = GoingOut::AFTER_EAT}});
    EXPECT_EQ(fed.ending()->goingOut, GoingOut::PLAIN | GoingOut::AFTER_EAT | GoingOut::TRON | GoingOut::DONG_HOA);
    EXPECT_EQ(fed.history().back().nextAct, ActType::None);
}

TEST(SandboxGame, WhereCheatingIsAllowedItCanBeAccused) {
    Game game = gameOf({OPENER, SECOND}, LONG_STOCK, {.illegalPlay = true});
    playAll(game, {discard(0, "7s"), eat(1), accuse(0, 1)});
    EXPECT_EQ(game.history().back().nextAct, ActType::Discard) << "a wrong accusation lets the play go on";

    // The same discard is refused under the normal rules. Here it is accepted, and the accusation
    // then ends the game with the accused in last place.
    playAll(game, {discard(1, "6s"), accuse(0, 1)});
    ASSERT_TRUE(game.ending());
    EXPECT_EQ(game.ending()->kind, Ending::Kind::Exposed);
    EXPECT_THAT(settle(game, {{100'000, 100'000}}).places, ElementsAre(0, 1));
}

TEST(SandboxGame, APlayerWithoutAMeldComesLastWhateverThePoints) {
    Game game = gameOf({OPENER, "As 2d 3h 5s 6d Ah 2s 5c 6c"}, "3c Qd");
    // Player 1 ends with much lower cards than player 0 but without three that form a meld, and
    // still pays the 4000.
    playAll(game, {discard(0, "2c"), draw(1), discard(1, "6c"), draw(0), layDown(0, "Kh Kd Ks"), discard(0, "4d")});
    EXPECT_THAT(coinsOf(settle(game, {{100'000, 100'000}})), ElementsAre(3800, -4000));
}

} // namespace
} // namespace zelk::sandbox
