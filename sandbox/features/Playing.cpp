/*
 * Passes client commands on to the dealer of the sender's table. A request that does not fit, such
 * as a deal from someone other than the owner, is dropped without an answer.
 */
#include "sandbox/features/Playing.h"

#include "sandbox/Sandbox.h"
#include "sandbox/table/TableWire.h"

namespace zelk::sandbox {

Playing::Playing(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.game.onCommand(u"a"_s, std::bind_front(&Playing::deal, this));
    for (const QString& command : {u"p"_s, u"w"_s, u"g"_s})
        sandbox.game.onCommand(command, std::bind_front(&Playing::play, this, command));
    sandbox.game.onCommand(u"y"_s, [this](Peer& peer, const DataObject&) {
        if (Table* table = sandbox_.tables.of(peer.account))
            table->dealer().onPong(peer.account);
    });
}

void Playing::deal(Peer& peer, const DataObject& params) {
    Table* table = sandbox_.tables.of(peer.account);
    if (!table || table->owner() != &peer || !table->dealer().canDeal())
        return;
    // Must come before the deal, so that listeners can act on the parameters first.
    dealRequested.dispatch(*table, params);
    table->dealer().deal();
}

void Playing::play(const QString& command, Peer& peer, const DataObject& params) {
    const Act act = TableWire::readAct(params);
    Table* table = sandbox_.tables.of(peer.account);
    // The seat named in the act must be the sender's own, and the command must be the one that
    // belongs to the act's type.
    if (table && table->dealer().indexOf(peer.account) == act.player && TableWire::commandOf(act.type) == command)
        table->dealer().play(act);
}

} // namespace zelk::sandbox
