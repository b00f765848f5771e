#pragma once

#include "sandbox/game/Act.h"
#include "sandbox/game/Deal.h"

namespace zelk::sandbox {

/// What an eat in the lay-down round leads to. The numbers are those on the wire.
enum class Remeld {
    Off = 0,      ///< Nothing: everyone lays down once, and sends onto their own melds only.
    LastPays = 1, ///< Play goes on until the stock is empty; when somebody then goes out, the last eater pays for all.
    EachPays = 2, ///< The same, and every such eater pays for all.
};

struct GameRules {
    Coins stake = 1000;
    Remeld remeld = Remeld::LastPays;
    bool cardPassing = true;
    bool kitty = false;
    /// Illegal eats and discards are accepted, and may be accused.
    bool illegalPlay = false;
};

struct PlayerCards {
    Cards hand;
    /// Eaten and not laid down yet.
    Cards eaten;
    /// Discards, the top one last.
    Cards pile;
    std::vector<Cards> melds;
    int eats = 0;
    int wrongAccusations = 0;
    bool hasDiscarded = false;

    bool isKhan() const { return !hasDiscarded && eats == 0 && !hasRelatedCards(hand); }
    /// Holds an eaten card that can no longer be melded.
    bool isExposed() const { return !canMeldAll(eaten, hand); }
};

struct Ending {
    enum class Kind { Points, WentOut, Exposed };

    Kind kind = Kind::Points;
    /// Who went out or was caught.
    int player = -1;
    int goingOut = 0;
    /// Who pays for all after a going-out, the chief culprit first.
    std::vector<int> liable;
};

enum class Refusal {
    GameOver,
    NotAsked,
    CardNotHeld,
    IllegalEat,
    IllegalDiscard,
    NotAMeld,
    IllegalSend,
    EatenCardNotLaid,
    CannotGoOut,
    IllegalAccusation,
};

/// One game as the dealer sees it: every card, whose turn it is, and the judge of each move. It knows no clock.
class Game {
public:
    static constexpr int MAX_EATS = 3;
    static constexpr int MAX_WRONG_ACCUSATIONS = 3;

    /// `lastToGoOut` is the player who went out in the game before, if any.
    Game(GameRules rules, Deal deal, std::optional<int> lastToGoOut = {});

    /// Applies the move and adds it to `history()`, or changes nothing and says why.
    std::optional<Refusal> play(Act act);

    const GameRules& rules() const { return rules_; }
    const Deal& deal() const { return deal_; }
    const std::vector<Act>& history() const { return history_; }
    /// What everyone pays into the kitty before the first move.
    std::vector<Payment> antes() const;

    int playerCount() const { return static_cast<int>(state_.players.size()); }
    const PlayerCards& player(int index) const { return state_.players.at(index); }
    int previous(int index) const { return (index + playerCount() - 1) % playerCount(); }
    const Cards& stock() const { return state_.stock; }
    int drawsLeft() const { return static_cast<int>(state_.stock.size()); }
    int turn() const { return state_.turn; }
    ActType asked() const { return state_.asked; }
    int firstToLayDown() const { return state_.firstToLayDown; }
    /// The players in the order in which their lay-down turns first came.
    const std::vector<int>& layDownOrder() const { return state_.layDownOrder; }
    const std::optional<Ending>& ending() const { return state_.ending; }
    /// The ending of a game that is over: asked of a running one, `std::logic_error`.
    const Ending& ended() const;

private:
    /// All that a move changes, so that a refused one can be taken back.
    struct State {
        std::vector<PlayerCards> players;
        Cards stock;
        int turn = 0;
        ActType asked = ActType::Discard;
        int firstToLayDown = 0;
        std::vector<int> layDownOrder;
        std::vector<int> layDownRoundEaters;
        std::optional<Ending> ending;
    };

    std::optional<Refusal> apply(Act& act);
    std::optional<Refusal> draw(Act& act);
    std::optional<Refusal> eat(Act& act);
    std::optional<Refusal> layDownAndDiscard(Act& act);
    std::optional<Refusal> goOut(Act& act);
    std::optional<Refusal> accuse(Act& act);

    std::optional<Refusal> takeDiscard(Act& act);
    std::optional<Refusal> placeCards(Act& act);
    std::optional<Refusal> layMeld(PlayerCards& owner, Cards& meld);
    std::optional<Refusal> sendCards(const Act& act);
    bool isPlainlyNeeded(int player, Card card) const;
    bool holdsTenCards(int player) const;
    bool isLayDownRound() const { return drawsLeft() < playerCount(); }

    void askToFinishTurn();
    void passTurn();
    void endByGoingOut(Act& act, bool withTenCards);

    GameRules rules_;
    Deal deal_;
    std::optional<int> lastToGoOut_;
    State state_;
    std::vector<Act> history_;
};

} // namespace zelk::sandbox
