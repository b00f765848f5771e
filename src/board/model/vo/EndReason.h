#pragma once

#include "platform/Literals.h"

/// How a game ended: below 0 one of the end types, above 0 the flags of a going-out.
namespace zelk::EndReason {

inline constexpr int NONE = -1;
inline constexpr int EAT_3_CARDS = -2;
/// A player was caught exposed.
inline constexpr int BAO = -3;
/// By points.
inline constexpr int NORMAL = -4;

/// In place of flags: the player cannot go out.
inline constexpr int U_LAO = -1;
inline constexpr int U_NORMAL = 1;
inline constexpr int U_KHAN = 2;
inline constexpr int U_TRON = 4;
inline constexpr int U_DEN = 8;
inline constexpr int U_THONG = 16;
inline constexpr int U_DONG_HOA = 32;
/// With the previous player's top discard.
inline constexpr int U_AFTER_EAT = 64;

/// The flags in words: "Ù Tròn, Đền".
QString makeStr(int flags);

} // namespace zelk::EndReason
