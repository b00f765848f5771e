#pragma once

#include "board/card/CardView.h"
#include "board/model/BoardModel.h"
#include "board/view/BoardView.h"
#include "board/view/OnBoardActionsView.h"
#include "board/view/PlayerView.h"
#include "sandbox/ScriptedUser.h"
#include "support/Journey.h"

#include <deque>

namespace zelk {

namespace test {

/// The players' indexes at a journey's table when I enter first and the guests come after me in order.
constexpr int ME = 0;
constexpr int LAN = 1;
constexpr int HUNG = 2;
constexpr int MAI = 3;

} // namespace test

struct TableJourneyOptions {
    QSize window{960, 620};
    /// People who move only when the test says so: Lan, Hùng and Mai.
    int guests = 1;
    int bots = 0;
    /// False leaves the table to the guests until `enter`.
    bool entersFirst = true;
    /// The zone sorts hands and proposes lay-downs.
    bool hasHelp = true;
    bool canIllegalPlay = false;
    std::uint64_t seed = 1;
    sandbox::TableSettings settings;
};

/// A journey at a table, with the eyes to compare the screen with the dealer's cards and the hands to play them.
/// Cards are written as in `CardText.h`.
class TableJourney : public Journey {
public:
    explicit TableJourney(const TableJourneyOptions& options = {});

    sandbox::Table& table();
    const sandbox::Game& game() { return *table().dealer().game(); }
    bool isMyTurn();

    BoardView* boardView() const { return find<BoardView>(); }
    template <class T>
    T& use() const {
        return *boardView()->injector()->get<T>();
    }
    PlayerView* seat(int playerIdx) const { return boardView()->playerViews.at(playerIdx); }
    OnBoardActionsView* bar() const { return find<OnBoardActionsView>(); }
    /// The card that is showing on the table, wherever it lies.
    CardView* cardView(int value) const;
    CardView* cardView(const char* name) const;
    /// From left to right.
    std::string handOnScreen() const;
    /// Whether every card that shows is where the dealer has it, and none is missing.
    testing::AssertionResult showsTheDealersCards();

    void enter();
    /// By the leave button.
    void leave();
    sandbox::ScriptedUser& addGuest(const QString& name);

    /// Fixes the next deal, by player index. What is left open is shuffled.
    void stack(std::initializer_list<const char*> hands, const char* stock = "", int firstPlayer = 0);
    /// Presses the deal button, and waits until the first turn has begun and the hand lies still.
    void deal();
    void waitForStart();

    void lift(const char* names);
    /// Drags a card of the hand to the middle of the table.
    void drop(CardView* card);
    /// Drags the previous player's top discard into the hand.
    void pullIn(CardView* card);
    /// Makes one sensible move of mine: with buttons, or by dragging where a drag can make it.
    void playMyMove(bool byDrag);

    /// Has the dealer accept another player's move, and lets the cards arrive.
    void play(const sandbox::Act& act);
    /// That player draws, and discards the named card or else the one drawn.
    void drawAndDiscard(int playerIdx, const char* name = nullptr);
    /// Waits for the longest flight of a card.
    void letCardsLand() { wait(750ms); }

    std::deque<sandbox::ScriptedUser> guests;
};

} // namespace zelk
