#pragma once

#include "platform/events/Signal.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace zelk {

/// The status of the daily and weekly missions, which the missions popup shows.
struct DataDailyMissionSignal : Signal<QJsonValue> {};

/// A fixed mission was updated: 0 shows the list again as it is kept, 1 loads it again.
struct UpdateInfoSuccessedSignal : Signal<int> {};
/// The code that the player typed to prove the phone number.
struct VerifyPhoneNumberSignal : Signal<QString> {};
/// The identity service refused the code.
struct VerifyPhoneCallbackSignal : Signal<> {};
/// The social network's account, whose "id" links it to the player.
struct VerifyFbCallbackSignal : Signal<QJsonObject> {};
/// The proof of an e-mail address, from the link that was sent to it.
struct VerifyEmailSignal : Signal<QString> {};
/// A sign-in link for a user name: the name and the proof, and the link's task.
struct FirebaseAuthSucceededSignal : Signal<QStringList, int> {};

} // namespace zelk
