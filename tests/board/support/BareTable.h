#pragma once

#include "board/BoardContext.h"
#include "board/logic/IBoardView.h"
#include "board/logic/PlayLogic.h"
#include "board/model/PlayModel.h"
#include "board/model/vo/GameVO.h"
#include "sandbox/ScriptedUser.h"
#include "support/CardText.h"
#include "support/Journey.h"

#include <deque>

namespace zelk::test {

/// A table without pictures: its seats only note where each card was put.
class BareView : public Sprite, public IBoardView {
public:
    struct Seat : ISeatView {
        explicit Seat(BareView& table) : table(table) {}

        void showOnHandCards(const rules::Cards&) override {}
        void addDiscard(rules::QZCard card, bool animate) override { table.move({card}, pile, animate); }
        void addPassedCard(rules::QZCard card, bool animate) override { table.move({card}, pile, animate); }
        void eatCard(rules::QZCard card, bool animate) override { table.move({card}, rows, animate); }
        void haZelks(const rules::Zelks& zelks, const rules::Cards& eaten, bool animate) override;
        void guiCard(int, const rules::Cards& cards, bool animate) override { table.move(cards, rows, animate); }
        void showUMovie() override { wentOut = true; }
        void hideBtnBatBao() override { isCleared = true; }

        BareView& table;
        rules::Cards pile;
        rules::Cards rows;
        bool wentOut = false;
        bool isCleared = false;
    };

    ISeatView& playerView(int playerIdx) override { return *seats.at(playerIdx); }
    void move(const rules::Cards& cards, rules::Cards& to, bool animate);

    std::vector<std::unique_ptr<Seat>> seats;
    int animations = 0;
};

struct TableOptions {
    int players = 2;
    /// -1 for a table that I have not come to yet.
    int myIdx = 0;
    bool canIllegalPlay = false;
    sandbox::TableSettings settings;
};

/// The client at a table of the sandbox, with a `BareView` in place of the table's screen. The others are Lan, Hùng
/// and Mai, and move only when the test says so.
class BareTable : public Journey, public Scope {
public:
    explicit BareTable(const TableOptions& options = {});
    ~BareTable();

    /// From the table's context.
    template <class T>
    T& use() const {
        return *context_->injector()->get<T>();
    }
    BoardModel& board() const { return use<BoardModel>(); }
    PlayLogic& logic() const { return use<PlayLogic>(); }
    sandbox::Table& table();
    const sandbox::Game& game() { return *table().dealer().game(); }

    void enter();
    void leave();
    sandbox::ScriptedUser& addGuest(const QString& name);

    /// Deals these hands by player index, and waits for the start. What is left open is shuffled.
    void deal(std::initializer_list<const char*> hands = {}, const char* stock = "", std::optional<int> first = 0);
    /// Waits for the summary and the reset.
    void closeGame();

    /// Has the dealer accept a move, and lets its echo arrive.
    void play(const sandbox::Act& act);
    void draw(int playerIdx) { play({.type = sandbox::ActType::Draw, .player = playerIdx}); }
    void eat(int playerIdx) { play({.type = sandbox::ActType::Eat, .player = playerIdx}); }
    void discard(int playerIdx, const char* name);
    /// Sends my own play through the client; it is an error when the dealer does not accept it.
    void send(const PlayVO& act);

    /// The table in words, as the client's models have it and as the dealer has it.
    std::string asClientSeesIt() const;
    std::string asDealerSeesIt();
    /// Whether those two agree, and the seats were told of every card.
    testing::AssertionResult isInStep();

    Ref<BareView> view;
    std::deque<sandbox::ScriptedUser> guests;
    /// The notices since they were last cleared.
    QStringList notices;
    std::optional<SumUpVO> summary;

private:
    void open();
    void close();

    Ref<BoardContext> context_;
};

} // namespace zelk::test
