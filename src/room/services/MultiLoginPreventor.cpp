/*
 * Makes sessions that share local storage notice each other. Each start stores a fresh token, and
 * a repeated check ends the session once the stored token is another's. The static pair keeps the
 * last kick in the same storage, so it outlives the object.
 */
#include "room/services/MultiLoginPreventor.h"

#include "framework/Consts.h"
#include "framework/QZMsg.h"
#include "framework/QZUtils.h"
#include "platform/Random.h"
#include "platform/events/Scheduler.h"
#include "room/services/Connections.h"
#include "room/services/IConnectionService.h"
#include "room/services/ReloadOffer.h"

namespace zelk {
namespace {

constexpr StaticText LOGIN_TOKEN_KEY = u"r";
constexpr StaticText KICKED_TABLE_KEY = u"kv";
constexpr StaticText KICKED_TIME_KEY = u"kf";
constexpr Millis CHECK_PERIOD = 15s;
constexpr Millis KICK_LASTS = 2min;

// Zone 2, room 3, table 4 gives 4 + 300 + 2000 = "2304".
QString memoOf(const BoardID& table) {
    return QString::number(table.b + table.r * 100 + table.z * 1000);
}

} // namespace

void MultiLoginPreventor::startPrevent() {
    const QString token = QString::number(Random::shared().between(0, 9999));
    QZUtils::saveLocalStorage(LOGIN_TOKEN_KEY, token);
    // A check left from an earlier start would take the new token for another login and end this
    // very session.
    cancelAll();
    scheduler().every(this, CHECK_PERIOD, [this, token] { check(token); });
}

void MultiLoginPreventor::check(const QString& token) {
    const QString latest = QZUtils::getLocalStorage(LOGIN_TOKEN_KEY).value_or(QString());
    if (latest.isEmpty() || latest == token || !connection_->isConnected())
        return;
    connections_->disconnect();
    reloadOffer_->show(QZMsg::join(QZMsg::SESSIONTIMEOUT, Consts::GAME_NAME));
}

void MultiLoginPreventor::preventJoinBoardOnKicked(const BoardID& table) {
    QZUtils::saveLocalStorage(KICKED_TABLE_KEY, memoOf(table));
    QZUtils::saveLocalStorage(KICKED_TIME_KEY, QString::number(scheduler().epochMillis()));
}

bool MultiLoginPreventor::isJustKickedFromBoard(const BoardID& table) {
    // With no stored time this is 0, far longer ago than two minutes.
    const qint64 kickedAt = QZUtils::getLocalStorage(KICKED_TIME_KEY).value_or(QString()).toLongLong();
    return QZUtils::getLocalStorage(KICKED_TABLE_KEY) == memoOf(table) &&
           Millis(scheduler().epochMillis() - kickedAt) < KICK_LASTS;
}

} // namespace zelk
