/*
 * Tells the event factory which record class belongs to which extension event code. Registering
 * and unregistering walk the same constant table, so a row added there is covered by both. The
 * tournament result is registered apart from the table and is therefore left in place.
 */
#include "board/model/vo/GameVO.h"
#include "board/model/vo/GamesResultVO.h"
#include "board/model/vo/SeatingVO.h"
#include "board/wiring/Wiring.h"
#include "framework/ExtEventFactory.h"
#include "room/model/vo/WaitingUsersVO.h"

namespace zelk::boardWiring {
namespace {

struct Row {
    QZExtEvent::Code code;
    void (ExtEventFactory::*registerVOClass)(QZExtEvent::Code);
};

// Turns a type into data that a table can hold: row<KickVO>(QZExtEvent::Kick) yields the code Kick
// with a pointer to registerVOClass<KickVO>.
template <class VO>
constexpr Row row(QZExtEvent::Code code) {
    return {code, &ExtEventFactory::registerVOClass<VO>};
}

// A row's class must fit what the handlers expect. Both request mediators cast the UserInBoard
// record to UserListInBoardVO and fall back to empty lists if the cast fails.
constexpr Row RECORDS[] = {
    row<ChiaBaiVO>(QZExtEvent::Card_Shuffler),
    row<StartVO>(QZExtEvent::Start),
    row<PlayVO>(QZExtEvent::Play),
    row<PlayVO>(QZExtEvent::U),
    row<PlayVO>(QZExtEvent::Bat_Bao),
    row<SumUpVO>(QZExtEvent::Sumup),
    row<ResumeVO>(QZExtEvent::Resume),
    row<BoardStartCounterVO>(QZExtEvent::BoardStartCounter),
    row<KickVO>(QZExtEvent::Kick),
    row<UserListInBoardVO>(QZExtEvent::UserInBoard),
    row<ReqOrAcceptPlayVO>(QZExtEvent::AcceptPlay),
    row<ReqOrAcceptPlayVO>(QZExtEvent::RequestPlay),
    row<WaitingUsersVO>(QZExtEvent::Subscribe),
    row<WaitingUserVO>(QZExtEvent::JoinLeave),
};

} // namespace

void registerRecords(ExtEventFactory& factory) {
    for (const auto& [code, registerVOClass] : RECORDS)
        (factory.*registerVOClass)(code);
    // This one stays: a tournament's result arrives after its table has closed.
    factory.registerVOClass<GamesResultVO>(QZExtEvent::GamesResult);
}

void unregisterRecords(ExtEventFactory& factory) {
    for (const Row& record : RECORDS)
        factory.unregisterVOClass(record.code);
}

} // namespace zelk::boardWiring
