#pragma once

#include "platform/injection/Injector.h"
#include "room/model/vo/BoardID.h"

namespace zelk {

class Connections;
class IConnectionService;
class ReloadOffer;

/// What one machine remembers to keep its players honest: which login is the latest, and the table last kicked from.
class MultiLoginPreventor : public Scope {
public:
    /// From now on, ends this session when a later login shares its storage.
    void startPrevent();

    static void preventJoinBoardOnKicked(const BoardID& table);
    /// Whether it was less than two minutes ago.
    static bool isJustKickedFromBoard(const BoardID& table);

private:
    void check(const QString& token);

    Inject<IConnectionService> connection_;
    Inject<Connections> connections_;
    Inject<ReloadOffer> reloadOffer_;
};

} // namespace zelk
