#pragma once

#include <QtGlobal>

namespace zelk::sandbox {

using Coins = qint64;

} // namespace zelk::sandbox
