#pragma once

#include "platform/Random.h"
#include "platform/gameserver/Messages.h"

#include <QJsonValue>

// What a hostile peer makes of a good message: somewhere inside it a key is dropped, a type swapped, a list cut or
// grown, or a number put out of range.
namespace zelk::soak {

Message forge(const Message& message, Random& random);
QJsonValue forge(const QJsonValue& value, Random& random);

} // namespace zelk::soak
