/*
 * Keeps pictures by uid and, beside them, the uids in order of arrival. Both must hold the same
 * uids, so each removal goes through forget().
 */
#include "board/model/CacheModel.h"

#include "board/model/BoardModel.h"
#include "room/signals/PlayerSignals.h"

namespace zelk {

CacheModel::CacheModel() {
    constexpr int BEFORE_THE_SEATS = 1;
    // Runs early, so that later listeners do not find the old picture.
    avatarChangeSignal_->add(
        this, [this](int uid, int) { forget(QString::number(uid)); }, BEFORE_THE_SEATS);
}

void CacheModel::cacheAvatar(const QString& uid, const QImage& picture, bool updateCache) {
    // Happens even when the new picture is null.
    if (updateCache)
        forget(uid);
    if (picture.isNull() || pictures_.contains(uid))
        return;
    if (order_.size() == CAPACITY)
        forget(leastNeeded());
    pictures_.insert(uid, picture);
    order_ << uid;
}

void CacheModel::forget(const QString& uid) {
    pictures_.remove(uid);
    order_.removeOne(uid);
}

QString CacheModel::leastNeeded() const {
    // The oldest uid without a player here goes first.
    for (const QString& uid : order_)
        if (boardModel_->lastIndexWhere([&](const QZPlayer& player) { return player.uid() == uid; }) == -1)
            return uid;
    return order_.first();
}

} // namespace zelk
