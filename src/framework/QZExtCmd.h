#pragma once

#include "framework/StaticText.h"

/// The codes of the requests to the game server's extension.
namespace zelk::QZExtCmd {

/// Start the game.
inline constexpr StaticText Start = u"a";
/// Accept a spectator's request to play.
inline constexpr StaticText AcceptPlay = u"ap";
/// Change the table settings.
inline constexpr StaticText Setting = u"e";
/// Find the table of a player id.
inline constexpr StaticText FindBoard = u"f";
/// Claim the free coins.
inline constexpr StaticText FreeCoin = u"fc";
/// Accuse a player of illegal eating.
inline constexpr StaticText BatBao = u"g";
/// Invite players to my table.
inline constexpr StaticText Invite = u"i";
/// Join a table.
inline constexpr StaticText Join = u"j";
/// Ask to kick a player, or vote for it.
inline constexpr StaticText Kick = u"k";
/// A move.
inline constexpr StaticText Play = u"p";
/// Quick join by criteria.
inline constexpr StaticText QuickJoin = u"q";
/// Quick play in a zone.
inline constexpr StaticText QuickPlay = u"qp";
/// Check for a game to resume.
inline constexpr StaticText CheckResume = u"r";
/// Ask to play at the table.
inline constexpr StaticText RequestPlay = u"rp";
/// Ask for the table's score history.
inline constexpr StaticText GamesResult = u"sh";
/// Join a tournament zone.
inline constexpr StaticText TourJoin = u"t";
/// Ask for the users of the table.
inline constexpr StaticText UserInBoard = u"ul";
/// Leave the tournament waiting.
inline constexpr StaticText LeaveTour = u"v";
/// Declare a win ("ù").
inline constexpr StaticText U = u"w";
/// Answer the server's ping.
inline constexpr StaticText Pong = u"y";
/// Ask for the tournament finals list.
inline constexpr StaticText GetTourFinals = u"z";
/// Subscribe to the list of waiting players.
inline constexpr StaticText Subscribe = u"+";
/// Unsubscribe from that list.
inline constexpr StaticText Unsubscribe = u"-";
/// Seat the chosen players.
inline constexpr StaticText TourArrangeBoard = u"ta";

} // namespace zelk::QZExtCmd
