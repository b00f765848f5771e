#pragma once

#include "platform/injection/Injector.h"

#include <QHash>
#include <QImage>
#include <QStringList>

namespace zelk {

class BoardModel;
struct AvatarChangeSignal;

/// The avatars fetched for this table, so that the seats, which are rebuilt after every game, need not fetch them
/// again. It forgets an avatar that has changed or was blocked.
class CacheModel : public Scope {
public:
    static constexpr int CAPACITY = 8;

    CacheModel();

    /// The first picture of a uid stays, unless `updateCache` says that this one is newer.
    void cacheAvatar(const QString& uid, const QImage& picture, bool updateCache = false);
    /// A null image when there is none.
    QImage cacheAva(const QString& uid) const { return pictures_.value(uid); }

private:
    void forget(const QString& uid);
    QString leastNeeded() const;

    Inject<BoardModel> boardModel_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
    QHash<QString, QImage> pictures_;
    QStringList order_;
};

} // namespace zelk
