/*
 * Runs the client's board logic against the sandbox's dealer without a screen and compares what
 * the two believe. A scene change opens or closes the board's context, and the signals of that
 * context keep one seat per player in BareView. Moves reach the dealer directly through play(), or
 * through the client's own logic through send(), and both wait for the echo. isInStep() then
 * compares the two descriptions and checks where the seats put the cards. A game must have been
 * dealt before moves are sent or states compared.
 */
#include "board/support/BareTable.h"

#include "app/Main.h"
#include "board/logic/BoardFlow.h"
#include "board/rules/CardSet.h"
#include "room/model/SceneModel.h"
#include "room/signals/ShellSignals.h"

#include <sstream>

namespace zelk::test {
namespace {

using rules::Cards;
using rules::toCards;

// The one table used throughout: my own entry, the guests and table() must agree on it.
constexpr sandbox::Place PLACE{1, 0, 0};

// Journey is left unstarted so that the constructor can still change the zone. Without bots, the
// seats go to nobody but me and the guests.
JourneyOptions withoutBots() {
    JourneyOptions options{.begin = JourneyOptions::Begin::NotStarted};
    options.sandbox.bots.perTable = 0;
    return options;
}

std::string describe(const Cards& pile, const Cards& eaten, const std::string& melds, std::ptrdiff_t held, int eats) {
    return (std::ostringstream() << "\nholds " << held << ", pile [" << text(pile) << "], ate " << eats << " ["
                                 << text(eaten) << "], melds [" << melds << "]")
        .str();
}

// The hand is taken by value and sorted because client and dealer may hold the same cards in
// different order. Piles are left as they are, so their order does count in the comparison.
std::string describeTurn(int drawsLeft, int firstToLayDown, int turn, Cards myHand) {
    std::ranges::sort(myHand, {}, &rules::QZCard::v);
    return (std::ostringstream() << drawsLeft << " draws, " << firstToLayDown << " lays down first, turn of " << turn
                                 << ", my hand [" << text(myHand) << "]")
        .str();
}

} // namespace

void BareView::Seat::haZelks(const rules::Zelks& zelks, const Cards& eaten, bool animate) {
    // Eaten cards must already lie in this seat's rows, put there by eatCard(). This is checked
    // first because the moves below change the rows.
    EXPECT_TRUE(rules::CardSet(rows).containsAll(rules::CardSet(eaten)));
    for (const rules::Zelk& zelk : zelks)
        table.move(zelk.cards, rows, animate);
}

void BareView::move(const Cards& cards, Cards& to, bool animate) {
    for (const rules::QZCard card : cards) {
        // The card is taken from all seats first, since it may come from another player's pile, as
        // with an eat. A card straight from a hand is found nowhere, and erasing it does nothing.
        for (const auto& seat : seats) {
            std::erase(seat->pile, card);
            std::erase(seat->rows, card);
        }
        to.push_back(card);
    }
    // Counts animated calls, not cards: a meld of three moved together adds one.
    animations += animate ? 1 : 0;
}

BareTable::BareTable(const TableOptions& options) : Journey(withoutBots()) {
    // Set before start(), while the sandbox is still at rest.
    sandbox.zones[PLACE.zone].canIllegalPlay = options.canIllegalPlay;
    start();
    signIn();

    // The shell must not open a table of its own.
    get<SceneChangedSignal>()->removeAll();
    get<SceneChangedSignal>()->add(this, [this] { scene().inBoard() ? open() : close(); });
    get<ShowTimeOutMsgSignal>()->add(
        this, [this](const std::optional<QString>& notice) { notice ? notices.append(*notice) : notices.clear(); });

    const QStringList names{u"Lan"_s, u"Hùng"_s, u"Mai"_s, u"Tuấn"_s};
    // Players join one after another, so the loop's order gives the indices. Names follow the
    // number of guests: with myIdx 0, Lan is player 1. With myIdx -1 everyone is a guest, so the
    // four names allow at most four players.
    for (int index = 0; index < options.players; ++index) {
        if (index == options.myIdx)
            enter();
        else
            addGuest(names[std::ssize(guests)]);
    }
    table().configure(options.settings);
    wait(0ms);
    // Joining and configuring may have raised notices; a test starts with none of them.
    notices.clear();
}

// The context is disposed here, while the Journey base and its injector still exist.
BareTable::~BareTable() {
    close();
}

sandbox::Table& BareTable::table() {
    return sandbox.tables.at(PLACE);
}

void BareTable::enter() {
    scene().joinBoardOnInvited(PLACE.zone, PLACE.room, PLACE.table);
    // context_ is set by open(), which runs from the scene signal and not from the call above.
    waitUntil([this] { return context_ != nullptr; });
    wait(0ms);
}

void BareTable::leave() {
    scene().goEntrance();
    waitUntil([this] { return context_ == nullptr; });
}

sandbox::ScriptedUser& BareTable::addGuest(const QString& name) {
    // guests is a deque, so the reference returned stays valid when later guests are added at the
    // end.
    guests.emplace_back(sandbox, sandbox::NewAccount{.name = name, .coins = 50'000'000}).join(PLACE);
    wait(0ms);
    return guests.back();
}

void BareTable::open() {
    view = make<BareView>();
    root()->addChildAt(view, 0);
    // The context is started with the view, so the view has to exist first.
    context_ = startContext<BoardContext>(view.get(), root()->injector());
    // Seats are appended and erased by index so that a seat keeps the same index as its player.
    use<PlayerJoinedSignal>().add(this, [this] { view->seats.push_back(std::make_unique<BareView::Seat>(*view)); });
    use<PlayerLeavedSignal>().add(this, [this](int index) { view->seats.erase(view->seats.begin() + index); });
    use<ShowSumUpSignal>().add(this, [this](const SumUpVO& shown) { summary = shown; });
    // Comes last, after the listeners, so that no signal it raises is missed.
    use<BoardFlow>().onBoardJoined();
}

void BareTable::close() {
    // Closing twice is normal: the scene signal may have closed the table before the destructor
    // does.
    if (!context_)
        return;
    // context_ is emptied before the disposal, so anything that runs during it already sees the
    // table as closed. The view is only taken off the stage and can still be read.
    std::exchange(context_, nullptr)->dispose();
    view->removeFromParent();
}

void BareTable::deal(std::initializer_list<const char*> hands, const char* stock, std::optional<int> first) {
    sandbox::StackedDeck deck{.stock = values(stock), .firstPlayer = first};
    for (const char* names : hands)
        deck.hands.push_back(values(names));
    // The deck must be stacked before the dealer deals. The old summary is dropped too, so one
    // found later belongs to this game.
    sandbox.tables.stackDeck(deck);
    summary.reset();
    table().dealer().deal();
    wait(sandbox::Dealer::DEAL_TIME);
}

void BareTable::closeGame() {
    wait(sandbox::Dealer::LAST_MOVE_TIME + sandbox::Dealer::SUMMARY_TIME);
}

void BareTable::play(const sandbox::Act& act) {
    // A refused move throws at once, so a wrong script stops at the faulty move and not at some
    // later comparison.
    if (const auto refusal = table().dealer().play(act))
        throw DriverError(u"The dealer refused a move, with reason %1."_s.arg(static_cast<int>(*refusal)));
    wait(0ms);
}

void BareTable::discard(int playerIdx, const char* name) {
    play({.type = sandbox::ActType::Discard, .player = playerIdx, .card = card(name).v});
}

void BareTable::send(const PlayVO& act) {
    // The send calls below give no answer, so acceptance is read from the history: it must have
    // grown once the pending events have run.
    const std::size_t before = game().history().size();
    if (act.actType == PlayVO::ACT_U)
        logic().sendU(act);
    else if (act.actType == PlayVO::ACT_BAT_BAO)
        logic().sendBatBao(act);
    else
        logic().sendPlay(act);
    wait(0ms);
    if (game().history().size() == before)
        throw DriverError(u"The dealer did not accept my act %1 with the melds [%2] at: %3"_s.arg(act.actType)
                              .arg(QString::fromStdString(text(act.haInfo)), QString::fromStdString(asDealerSeesIt())));
}

// The wording has to match asDealerSeesIt() piece by piece, since isInStep() compares the plain
// texts.
std::string BareTable::asClientSeesIt() const {
    const QZPlayer* me = board().myPlayer();
    const auto& curAct = use<PlayModel>().curAct;
    std::string words =
        describeTurn(board().nocNumbers, board().haDauIdx, board().activePlayerIdx, me ? me->cardHolders : Cards());
    // The number is compared with the dealer's enum, so both must number the acts alike. With no
    // current act the word "nothing" cannot equal a number, and the texts differ.
    words += ", asked " + (curAct ? std::to_string(curAct->nextActType) : "nothing");
    for (const QZPlayer* each : board().players)
        words +=
            describe(each->rightHandCards, each->eatCards, text(each->zelks), each->numCardHolder, each->numEatCards);
    return words;
}

std::string BareTable::asDealerSeesIt() {
    const auto myIdx = table().dealer().indexOf(player);
    std::string words = describeTurn(game().drawsLeft(), game().firstToLayDown(), game().turn(),
                                     myIdx ? toCards(game().player(*myIdx).hand) : Cards());
    words += ", asked " + std::to_string(static_cast<int>(game().asked()));
    for (int index = 0; index < game().playerCount(); ++index) {
        const sandbox::PlayerCards& each = game().player(index);
        words += describe(toCards(each.pile), toCards(each.eaten), text(each.melds), std::ssize(each.hand), each.eats);
    }
    return words;
}

testing::AssertionResult BareTable::isInStep() {
    if (asClientSeesIt() != asDealerSeesIt())
        return testing::AssertionFailure() << "client: " << asClientSeesIt() << "\ndealer: " << asDealerSeesIt();
    for (int index = 0; index < board().sitCount(); ++index) {
        const QZPlayer& each = *board().players[index];
        const BareView::Seat& seat = *view->seats.at(index);
        // Eaten cards and melds are joined as sets because an eaten card may be in a meld already
        // and must count once.
        rules::CardSet laid(each.eatCards);
        for (const rules::Zelk& zelk : each.zelks)
            laid = laid | rules::CardSet(zelk.cards);
        // Piles must agree in order; the rows need only hold the same cards.
        if (seat.pile != each.rightHandCards || rules::CardSet(seat.rows) != laid)
            return testing::AssertionFailure() << "seat " << index << " shows [" << text(seat.pile) << "] and ["
                                               << text(seat.rows) << "] at: " << asClientSeesIt();
    }
    return testing::AssertionSuccess();
}

} // namespace zelk::test
