/*
 * Holds the client's live configuration and answers questions about zones and stakes. `init`
 * copies the settings and puts the zone tables and the canvas back to their defaults, so
 * `fitCanvas` has to be called after it. The lookups accept zone numbers that do not exist and
 * return an empty value for them. The zone on show is stored as a distance from `startZone`, not
 * as a number.
 */
#include "framework/Consts.h"

#include "framework/Settings.h"

#include <QUrl>
#include <algorithm>

namespace zelk::Consts {
namespace {

constexpr int DEFAULT_START_ZONE = 1;
constexpr int DEFAULT_TABLES_IN_ROOM = 30;

int zoneShowOffset = 0;

QList<QList<int>> stakesOf(const QList<ZoneSpecs>& zones) {
    QList<QList<int>> choices;
    for (const ZoneSpecs& zone : zones)
        choices.append(zone.arrStake);
    return choices;
}

void resetCanvas() {
    GAME_WIDTH = AppW;
    GAME_HEIGHT = AppH;
    appOffsetX = appOffsetY = PaddingX = PaddingY = 0;
    pixelsPerUnit = 1;
}

} // namespace

QString HOST;
int PORT = 0;
QString HomePage;
QString XFLoginUrl;
QString XFLogoutUrl;
QByteArray CIPHER_KEY;
QString PHONE_HOTLINE;
QString PHONE_SUPPORT;
QString LINK_FANPAGE;
QString LINK_FORUM;
QString FacebookID;
QString PlayStoreKey;
QString ANDROID_APP_URL;
QString IOS_APP_URL;
QMap<QString, QString> PARTNERS;
QList<int> MODS;
QList<int> PLAYERS_OF_MOD;

// Has to be defined before `arrStake`, which is computed from it: variables of one source file are
// initialised in the order of their definitions.
QList<ZoneSpecs> ZONES = defaultZones();
QList<QList<int>> arrStake = stakesOf(ZONES);
int startZone = DEFAULT_START_ZONE;
int maxBoardZone = DEFAULT_TABLES_IN_ROOM;

void init(const Settings& settings) {
    resetCanvas();
    menuView = {};

    HOST = settings.host;
    PORT = settings.port;
    // Resolving "/" drops the link's path and query and leaves the root with its final slash, so
    // the paths below are appended without one.
    HomePage = QUrl(settings.siteLink).resolved(QUrl(u"/"_s)).toString(QUrl::RemoveUserInfo);
    XFLoginUrl = HomePage + u"login/login"_s;
    XFLogoutUrl = HomePage + u"logout/?_xfToken="_s;
    CIPHER_KEY = settings.cipherKey;
    PHONE_HOTLINE = settings.phoneHotline;
    PHONE_SUPPORT = settings.phoneSupport;
    LINK_FANPAGE = settings.linkFanpage;
    LINK_FORUM = settings.linkForum;
    FacebookID = settings.facebookId;
    PlayStoreKey = settings.playStoreKey;
    ANDROID_APP_URL = settings.androidAppUrl;
    IOS_APP_URL = settings.iosAppUrl;
    PARTNERS = settings.partners;
    MODS = settings.mods;
    PLAYERS_OF_MOD = settings.playersOfMod;

    ZONES = defaultZones();
    arrStake = stakesOf(ZONES);
    startZone = DEFAULT_START_ZONE;
    maxBoardZone = DEFAULT_TABLES_IN_ROOM;
    zoneShowOffset = 0;
}

void fitCanvas(QSizeF screen) {
    resetCanvas();
    const double longSide = std::max(screen.width(), screen.height());
    const double ratio = longSide / std::min(screen.width(), screen.height());
    // A 1920 x 1080 screen has the ratio 1.78, above the design's 1.55: the width becomes about
    // 1102, `appOffsetX` 142 and `PaddingX` 71. A 1024 x 768 screen goes the other way: the height
    // becomes 720, `appOffsetY` 100 and `PaddingY` (720 - 630) / 2 = 45. At exactly the design's
    // ratio `PaddingY` is -5, not 0.
    if (ratio > AppRatio) {
        GAME_WIDTH = ratio * AppH;
        appOffsetX = GAME_WIDTH - AppW;
        PaddingX = appOffsetX / 2;
    } else {
        GAME_HEIGHT = AppW / ratio;
        appOffsetY = GAME_HEIGHT - AppH;
        PaddingY = (GAME_HEIGHT - DefaultH) / 2;
    }
    pixelsPerUnit = longSide / GAME_WIDTH;
}

bool hasZone(int number) {
    return number >= 0 && number < ZONES.size();
}

ZoneSpecs zone(int number) {
    return ZONES.value(number);
}

QList<int> stakes(int zone) {
    return arrStake.value(zone);
}

int stakeIndex(int zone, qint64 stake) {
    const QList<int> choices = stakes(zone);
    int index = 0;
    // Relies on the choices being in ascending order, as it stops at the first one above `stake`.
    // With 100, 500, 1000 a stake of 700 gives 1, and a stake of 50 gives 0.
    while (index + 1 < choices.size() && choices[index + 1] <= stake)
        ++index;
    return index;
}

qint64 roundStake(qint64 value) {
    qint64 step = 1;
    // `divStake` ascends, so the last candidate that fits is the greatest: 25,300 takes the step
    // 10,000 and becomes 20,000. Below 1000 the step stays 1 and the value is unchanged.
    for (const qint64 candidate : divStake) {
        if (candidate <= value)
            step = candidate;
    }
    return value - value % step;
}

int zoneShow() {
    return startZone + zoneShowOffset;
}

void setZoneShow(int number) {
    // A number below `startZone` is stored as 0. With `startZone` 1, showing zone 2 stores 1; if
    // `startZone` then becomes 2, zone 3 is shown.
    zoneShowOffset = std::max(0, number - startZone);
}

} // namespace zelk::Consts
