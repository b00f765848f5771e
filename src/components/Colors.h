#pragma once

#include "platform/display/Color.h"

namespace zelk::Colors {

inline constexpr Rgb RED = 0xD1312D;
inline constexpr Rgb GREEN = 0x58A728;
inline constexpr Rgb YELLOW = 0xFFA700;
inline constexpr Rgb BLUE = 0x0000FF;
inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb BROWN = 0x6D583D;
inline constexpr Rgb DISABLED = 0x7F7F7F;
/// The band behind the players' names on a table's thumbnail.
inline constexpr Rgb ROOM_BG_USER_PLAY = 0x0C2136;
/// Text on rice paper or gold, and text on lacquer, wood or jade.
inline constexpr Rgb INK = 0x472108;
inline constexpr Rgb CREAM = 0xFFF6DC;

} // namespace zelk::Colors
