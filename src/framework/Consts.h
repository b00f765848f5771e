#pragma once

#include "framework/StaticText.h"
#include "framework/ZoneSpecs.h"

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <array>

namespace zelk {
struct Settings;
}

/// The client's configuration: constants, what the settings file says, and what the server replaces at login.
namespace zelk::Consts {

/// Gives every variable here its value at start.
void init(const Settings& settings);

// The canvas, in design units

inline constexpr double AppW = 960;
inline constexpr double AppH = 620;
inline constexpr double DefaultH = 630;
inline constexpr double AppRatio = AppW / AppH;
inline constexpr QPointF TOUR_VIEW_POS{720, 65};

/// The live canvas: the design, widened or heightened to the shape of the screen.
inline double GAME_WIDTH = AppW;
inline double GAME_HEIGHT = AppH;
/// How far what is anchored right or at the bottom has moved.
inline double appOffsetX = 0;
inline double appOffsetY = 0;
/// How far what is centred has moved; `PaddingY` is measured against `DefaultH`.
inline double PaddingX = 0;
inline double PaddingY = 0;
/// The size of one design unit on the screen, as it was at start.
inline double pixelsPerUnit = 1;
/// The player's own bar, for the screens that stand beside it.
inline QRectF menuView;

/// Sets the live canvas for a screen of this size, in either orientation.
void fitCanvas(QSizeF screen);

// The game server and the web site

extern QString HOST;
extern int PORT;
inline constexpr StaticText EXTENSION_NAME = u"sfszelk";
inline constexpr int VERSION = 14;
/// This game among the maker's four.
inline constexpr int APP_ID = 2;
inline constexpr int AppCode = APP_ID;
inline constexpr StaticText COOKIE = u"Cookie";
inline constexpr StaticText SESSION_KEY = u"xf_session";
inline constexpr StaticText BASE_URL = u"";

/// The site's root, ending in "/".
extern QString HomePage;
extern QString XFLoginUrl;
extern QString XFLogoutUrl;
extern QByteArray CIPHER_KEY;
extern QString PHONE_HOTLINE;
extern QString PHONE_SUPPORT;
extern QString LINK_FANPAGE;
extern QString LINK_FORUM;

// The product

inline constexpr StaticText GAME_NAME = u"Brontel";
inline constexpr StaticText APP_NAME = u"Brontel";
inline constexpr StaticText Restrict09 = u"0-9";

extern QString FacebookID;
extern QString PlayStoreKey;
extern QString ANDROID_APP_URL;
extern QString IOS_APP_URL;
extern QMap<QString, QString> PARTNERS;
extern QList<int> MODS;
extern QList<int> PLAYERS_OF_MOD;

// Coins, stakes and times

/// A seat takes more than this many stakes in coins.
inline constexpr int COIN_STAKE = 20;
/// Below this the free coins are offered.
inline constexpr qint64 MIN_COIN = 20'000;
inline constexpr std::chrono::days DEBT_DURATION{7};
inline constexpr Millis MIN_PLAY_TIME = 8s;
inline constexpr Millis MAX_PLAY_TIME = 20s;
inline constexpr int MIN_PLAYER_TO_START_GAME = 2;
inline constexpr Millis SPREAD_TWEEN_TIME = 200ms;
inline constexpr Millis DRAW_TWEEN_TIME = 700ms;

// Zones. Their numbers come from the server, so read the tables through `zone` and `stakes`.

/// The zones from this number on are the levels of the tournament.
inline constexpr int NORMAL_ZONES_COUNT = 4;
inline constexpr std::array<qint64, 4> divStake{1000, 10'000, 100'000, 1'000'000};

extern QList<ZoneSpecs> ZONES;
/// The stake choices of the normal zones.
extern QList<QList<int>> arrStake;
/// The lower of the two zones that the lobby offers.
extern int startZone;
/// Tables in a room.
extern int maxBoardZone;

bool hasZone(int number);
/// A nameless zone without rooms or stakes when there is none of this number.
ZoneSpecs zone(int number);
/// Empty for a tournament zone or an unknown one.
QList<int> stakes(int zone);
/// The index of the zone's greatest stake choice that is not above `stake`; 0 when there is none.
int stakeIndex(int zone, qint64 stake);
/// Rounds down to the greatest step of `divStake` that fits.
qint64 roundStake(qint64 value);

/// The zone that the lobby shows. It moves with `startZone` and is never below it.
int zoneShow();
void setZoneShow(int number);

// Room variables

/// Players in the running game; -1 while none runs.
inline constexpr StaticText VAR_SITCOUNT = u"c";
inline constexpr StaticText VAR_STAKE = u"k";
/// The turn time in milliseconds.
inline constexpr StaticText VAR_TIME = u"t";
/// The re-meld rule: 0 off, 1 "ù đền", 2 "ù đền chồng".
inline constexpr StaticText VAR_TAI_GUI = u"u";
/// The kitty; it is there only while the kitty rule is on.
inline constexpr StaticText VAR_GA_NUOI = u"g";
inline constexpr StaticText VAR_SCORE = u"s";
/// Only ever sent, with the table's settings.
inline constexpr StaticText VAR_PASSWORD = u"d";
inline constexpr StaticText VAR_GAME_NO = u"n";
/// Who dropped out of the running game, each [user id, seat id, name, coins, experience, IP address].
inline constexpr StaticText VAR_NAME_DIS = u"l";
inline constexpr StaticText VAR_PREV_PLAYERS = u"p";
/// Whether the kitty rule is on, as the lobby sees it.
inline constexpr StaticText VAR_IS_NUOI_GA = u"@";
/// Whether card passing is on.
inline constexpr StaticText VAR_ARRANGE_CARD = u"a";
/// 0 anyone may sit, 1 spectators ask to play, 2 they ask and scores are kept.
inline constexpr StaticText VAR_GAME_MODE = u"m";

// User variables

inline constexpr StaticText VAR_COIN = u"c";
inline constexpr StaticText VAR_EXP = u"x";
inline constexpr StaticText VAR_UNAME = u"n";
inline constexpr StaticText VAR_IP = u"i";

} // namespace zelk::Consts

/// How long things stay on screen.
namespace zelk::Timeout {

/// The wait before a tournament's result is shown to a player who is in a room or at a table.
inline constexpr Millis SHOW_ROUND_SUMUP = 10s;
inline constexpr Millis MSG_DURATION = 3s;
inline constexpr Millis BubbleChat = 5s;

} // namespace zelk::Timeout
