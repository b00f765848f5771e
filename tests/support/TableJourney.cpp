/*
 * Brings a signed-in player to one sandbox table, then lets a test play there and compare the
 * screen with the dealer. The constructor prepares the zone, starts the client, signs in and seats
 * the guests and bots; after that a test usually calls `stack`, then `deal`, then makes moves. The
 * player's own moves go through taps and drags on the views, while the others' go straight to the
 * dealer. Views are looked up afresh for each step, so the board must be showing when they are
 * used.
 */
#include "support/TableJourney.h"

#include "app/Main.h"
#include "board/view/HaGuiView.h"
#include "board/view/MyCardsView.h"
#include "board/view/NocView.h"
#include "framework/Consts.h"
#include "platform/Random.h"
#include "room/model/SceneModel.h"
#include "sandbox/game/Strategy.h"
#include "support/CardText.h"

#include <algorithm>

namespace zelk {

namespace {

using sandbox::ActType;

constexpr sandbox::Place PLACE{1, 0, 0};

// Leaves the client unstarted, so that the constructor can still change the zone before the login.
JourneyOptions journeyOptions(const TableJourneyOptions& table) {
    JourneyOptions options{.window = table.window, .begin = JourneyOptions::Begin::NotStarted};
    options.sandbox.seed = table.seed;
    options.sandbox.bots.perTable = table.bots;
    return options;
}

std::vector<int> valuesOf(const std::vector<CardView*>& cards) {
    std::vector<int> values;
    std::ranges::transform(cards, std::back_inserter(values), &CardView::value);
    return values;
}

std::string inOrder(const std::vector<int>& values) {
    return test::text(rules::toCards(values));
}

std::string sorted(std::vector<int> values) {
    std::ranges::sort(values);
    return inOrder(values);
}

// Sorts the cards within each row and then the rows, because their order does not matter, and
// skips empty rows: {7, 3} and {} read the same as {3, 7}. The pile keeps its order, which does
// count.
std::string describe(const std::vector<int>& pile, const std::vector<std::vector<int>>& rows) {
    std::vector<std::string> melds;
    for (const std::vector<int>& row : rows)
        if (!row.empty())
            melds.push_back(sorted(row));
    std::ranges::sort(melds);
    std::string words = "\npile [" + inOrder(pile) + "], rows";
    for (const std::string& meld : melds)
        words += " [" + meld + "]";
    return words;
}

} // namespace

TableJourney::TableJourney(const TableJourneyOptions& options) : Journey(journeyOptions(options)) {
    Random::shared().seed(options.seed);
    sandbox::Zone& zone = sandbox.zones[PLACE.zone];
    zone.autoHaGui = zone.autoSortCard = options.hasHelp;
    zone.canIllegalPlay = options.canIllegalPlay;
    start();
    signIn();

    if (options.entersFirst)
        enter();
    // Three names, so `guests` can be at most 3.
    const QStringList names{u"Lan"_s, u"Hùng"_s, u"Mai"_s};
    for (int index = 0; index < options.guests; ++index)
        addGuest(names.at(index));
    // The 1 is the player, who must have entered for the board model to exist. One guest and two
    // bots make it wait for 4.
    if (options.bots > 0)
        waitUntil([&] { return use<BoardModel>().sitCount() == 1 + options.guests + options.bots; });
    table().configure(options.settings);
    wait(0ms);
}

sandbox::Table& TableJourney::table() {
    return sandbox.tables.at(PLACE);
}

// The phase comes first, since `game()` dereferences the dealer's pointer. A player without a seat
// has no index, which equals no turn.
bool TableJourney::isMyTurn() {
    return table().dealer().phase() == sandbox::Dealer::Phase::Playing && !game().ending() &&
           table().dealer().indexOf(player) == game().turn();
}

CardView* TableJourney::cardView(int value) const {
    for (CardView* card : findAll<CardView>())
        if (card->value() == value)
            return card;
    throw DriverError(u"The card %1 is not showing."_s.arg(QString::fromStdString(inOrder({value}))));
}

CardView* TableJourney::cardView(const char* name) const {
    return cardView(test::card(name).v);
}

// Sorts by position, as the order in which views are found need not be the order seen.
std::string TableJourney::handOnScreen() const {
    std::vector<CardView*> hand = findAll<CardView>(find<MyCardsView>());
    std::ranges::stable_sort(hand, {}, &CardView::x);
    return inOrder(valuesOf(hand));
}

// Writes both sides in the same format and compares the texts, so a failure shows the two in full.
testing::AssertionResult TableJourney::showsTheDealersCards() {
    const std::optional<int> myIdx = table().dealer().indexOf(player);
    std::string dealt = "stock " + std::to_string(game().drawsLeft());
    std::string shown = "stock " + std::to_string(find<NocView>()->nocCards->numChildren());
    // Without a seat there is no hand to compare, and both texts leave it out.
    if (myIdx) {
        dealt += ", hand [" + sorted(game().player(*myIdx).hand) + "]";
        shown += ", hand [" + sorted(valuesOf(findAll<CardView>(find<MyCardsView>()))) + "]";
    }
    for (int index = 0; index < game().playerCount(); ++index) {
        const sandbox::PlayerCards& cards = game().player(index);
        std::vector<std::vector<int>> laid = cards.melds;
        // Each eaten card counts as a row of its own beside the melds: eaten cards 12 and 30 add
        // the rows {12} and {30}.
        for (const int eaten : cards.eaten)
            laid.push_back({eaten});
        dealt += describe(cards.pile, laid);

        std::vector<std::vector<int>> rows;
        for (const ZelkView* row : seat(index)->eatenZone->rows)
            rows.push_back(valuesOf(row->cards()));
        shown += describe(valuesOf(seat(index)->rightHandZone->cards()), rows);
        // Added to one side only, so a card left at an avatar always makes the comparison fail.
        if (!seat(index)->avatar->childrenOf<CardView>().empty())
            shown += " and a card stuck at the avatar";
    }
    if (shown != dealt)
        return testing::AssertionFailure() << "on the screen: " << shown << "\nthe dealer: " << dealt;
    return testing::AssertionSuccess();
}

void TableJourney::enter() {
    scene().joinBoardOnInvited(PLACE.zone, PLACE.room, PLACE.table);
    waitUntil([this] { return sees<BoardView>(); });
    wait(0ms);
}

void TableJourney::leave() {
    tap(root()->btnLeaveBoard);
    // The board's disappearance is not enough: a join still under way would get mixed up with the
    // test's next step.
    waitUntil([this] { return !sees<BoardView>() && !scene().isJoining(); });
}

sandbox::ScriptedUser& TableJourney::addGuest(const QString& name) {
    // `guests` is a deque, so references handed out earlier stay valid when another guest is added
    // at the end.
    guests.emplace_back(sandbox, sandbox::NewAccount{.name = name, .coins = 50'000'000}).join(PLACE);
    wait(0ms);
    return guests.back();
}

void TableJourney::stack(std::initializer_list<const char*> hands, const char* stock, int firstPlayer) {
    sandbox::StackedDeck deck{.stock = test::values(stock), .firstPlayer = firstPlayer};
    for (const char* names : hands)
        deck.hands.push_back(test::values(names));
    sandbox.tables.stackDeck(deck);
}

void TableJourney::deal() {
    tap(boardView()->btnStart);
    waitForStart();
}

void TableJourney::waitForStart() {
    waitUntil([this] { return sees<NocView>(); });
    wait(1600ms); // The zone's help sorts the hand.
}

void TableJourney::lift(const char* names) {
    for (const int value : test::values(names))
        tap(cardView(value));
}

void TableJourney::drop(CardView* card) {
    drag(card, QPointF(Consts::GAME_WIDTH / 2 + 120, Consts::GAME_HEIGHT / 3));
}

void TableJourney::pullIn(CardView* card) {
    drag(card, QPointF(Consts::GAME_WIDTH / 2, Consts::GAME_HEIGHT - 100));
}

// Asks the sandbox's bot for a move and carries it out on the screen, so it must be the player's
// turn. A lay-down proposal that is showing is accepted first, whatever the bot chose. Going out
// and drawing use buttons even with `byDrag`. When a discard names no card, the board model picks
// one.
void TableJourney::playMyMove(bool byDrag) {
    const sandbox::Act move = sandbox::botMove(game());
    const BoardModel& board = use<BoardModel>();
    if (sees<HaGuiView>()) {
        tap(find<HaGuiView>()->btnHaGui);
    } else if (move.type == ActType::GoOut) {
        tap(bar()->btnU);
    } else if (move.type == ActType::Draw) {
        tap(bar()->btnDraw);
    } else if (move.type == ActType::Eat) {
        byDrag ? pullIn(cardView(board.prvMyPlayer()->rightHandCards.back().v)) : tap(bar()->btnEat);
    } else if (CardView* card = cardView(move.card.value_or(board.myPlayer()->autoDanh().v)); byDrag) {
        drop(card);
    } else {
        // The tap lifts the card, and the button then discards what is lifted.
        tap(card);
        tap(bar()->btnDanh);
    }
}

// Bypasses the client. A refused move throws, so the test stops there and not at a later mismatch.
void TableJourney::play(const sandbox::Act& act) {
    if (const auto refusal = table().dealer().play(act))
        throw DriverError(u"The dealer refused a move, with reason %1."_s.arg(static_cast<int>(*refusal)));
    letCardsLand();
}

void TableJourney::drawAndDiscard(int playerIdx, const char* name) {
    // Looks at the front of the stock before the draw takes that card away.
    const int discard = name ? test::card(name).v : game().stock().front();
    play({.type = ActType::Draw, .player = playerIdx});
    play({.type = ActType::Discard, .player = playerIdx, .card = discard});
}

} // namespace zelk
