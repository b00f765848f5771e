#pragma once

/// The places around the table, as the local player sees it.
namespace zelk::Seat {

inline constexpr int BOTTOM = 0;
inline constexpr int RIGHT = 1;
inline constexpr int TOP = 2;
inline constexpr int LEFT = 3;

} // namespace zelk::Seat
