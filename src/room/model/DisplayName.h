#pragma once

#include "framework/Consts.h"
#include "platform/gameserver/User.h"

namespace zelk {

/// The name that other players see; `User::name` is the uid.
inline QString displayName(const User& user) {
    return user.variables.get<QString>(Consts::VAR_UNAME).value_or(QString());
}

} // namespace zelk
