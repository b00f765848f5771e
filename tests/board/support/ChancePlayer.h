/*
 * Plays a game for a test, one move per step(). On my turn it picks a move by chance that the
 * client's rules allow and sends it through the client; on the others' turns the sandbox's bot
 * decides. choose() goes out when it can and otherwise follows what is asked: draw or eat, lay
 * down, or discard. The random source has a fixed seed, so its sequence of choices repeats from
 * run to run.
 */
#pragma once

#include "board/support/BareTable.h"
#include "sandbox/game/Strategy.h"

namespace zelk::test {

/// Plays my turns with whatever the client's rules allow, chosen by chance.
class ChancePlayer {
public:
    explicit ChancePlayer(BareTable& app) : app_(app) {}

    /// The next move of the game, whoever's it is.
    void step() {
        if (app_.game().turn() == app_.board().myIdx)
            app_.send(choose());
        else
            app_.play(sandbox::botMove(app_.game()));
    }

private:
    const QZPlayer& me() const { return *app_.board().myPlayer(); }
    PlayVO act(int type, const rules::LayDown& cards = {}) const { return {type, app_.board().myIdx, cards}; }

    PlayVO choose() {
        // curAct is read without a check, so this may run only while the client is being asked for
        // a move.
        const int asked = app_.use<PlayModel>().curAct->nextActType;
        // Going out is tried first, whatever is asked; U_LAO is the one result that is not sent.
        if (const PlayVO out = app_.logic().getUInfo(); out.uType != EndReason::U_LAO)
            return out;
        if (asked == PlayVO::ACT_DRAW) {
            const auto top = app_.board().prvMyPlayer()->getTopRightHandCard();
            // An empty pile gives no top card and leads to a draw. A legal eat is always taken, so
            // that games get many eaten cards.
            return act(top && !me().isIllegalEat(*top) ? PlayVO::ACT_EAT : PlayVO::ACT_DRAW);
        }
        return asked == PlayVO::ACT_HA_GUI ? layDown() : act(PlayVO::ACT_DANH, {.card = legalDiscard()});
    }

    PlayVO layDown() {
        const rules::Plan plan = app_.logic().autoHaGui();
        if (!plan.showZelks.empty() && random_.chance(0.3)) {
            rules::Cards lifted = plan.showZelks.front().cards;
            // A planned meld may contain eaten cards, which are not in the hand and cannot be
            // lifted; tryAutoHa() has to bring them in itself.
            std::erase_if(lifted, [this](rules::QZCard each) { return !me().getCardByValue(each.v); });
            // No result is possible here, and the choice then goes on with the plan below.
            if (const auto byHand = app_.logic().tryAutoHa(lifted))
                return *byHand;
        }
        if (!plan.empty() && random_.chance(0.8))
            return app_.logic().layDown(plan.act);
        // Without eaten cards nothing has to be laid down, so a plain discard stands for a player
        // who holds melds back.
        if (me().eatCards.empty())
            return act(PlayVO::ACT_DANH, {.card = legalDiscard()});
        // Eaten cards must be laid down, at best together with the discard. If that discard would
        // expose them, the planned act is used; value_or() builds it in either case.
        return app_.logic().autoHaDanh(legalDiscard()).value_or(app_.logic().layDown(plan.act));
    }

    rules::QZCard legalDiscard() {
        // The hand must not be empty, or the upper bound would be -1.
        const rules::QZCard any = me().cardHolders[random_.between(0, me().numCardHolder - 1)];
        return random_.chance(0.5) && !me().isIllegalPlay(any) ? any : me().autoDanh();
    }

    BareTable& app_;
    Random random_{7};
};

// Three remeld rules times two flags give 12 tables.
inline std::vector<sandbox::TableSettings> everyKindOfTable() {
    using sandbox::Remeld;
    std::vector<sandbox::TableSettings> kinds;
    for (const Remeld remeld : {Remeld::Off, Remeld::LastPays, Remeld::EachPays})
        for (const bool cardPassing : {false, true})
            for (const bool kitty : {false, true})
                kinds.push_back({.remeld = remeld, .cardPassing = cardPassing, .kitty = kitty});
    return kinds;
}

} // namespace zelk::test
