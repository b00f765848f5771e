/*
 * Checks the settings file, the constants derived from it and the values kept between runs.
 * Settings::parse turns the file into a Settings or throws an error that names the faulty key, and
 * Consts::init puts the result where QZUtils and the zone tables read it. That state is shared by
 * the whole program, so each test that depends on it calls init first. The storage tests work
 * within a running App instead.
 */
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "framework/Settings.h"
#include "support/App.h"

#include <QJsonDocument>

namespace zelk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Starts from a small file that is accepted and changes one key, so that a fault can only come
// from that key. Inserting an undefined value removes the key from a QJsonObject, which is how a
// missing host is tried.
Settings settingsWith(const QString& key, const QJsonValue& value) {
    QJsonObject file{{u"host"_s, u"game.example.com"_s},
                     {u"siteLink"_s, u"https://example.com/play/zelk?from=app"_s},
                     {u"cipherKey"_s, QString::fromLatin1(QByteArray(16, 'k').toBase64())}};
    file.insert(key, value);
    return Settings::parse(QJsonDocument(file).toJson());
}

TEST(Settings, AFaultNamesItsKey) {
    // 70000 is above the highest port, 65535. Plain http is refused for an ordinary host, and also
    // for a name that merely begins like the loopback address.
    const std::pair<QString, QJsonValue> faults[]{
        {u"host"_s, QJsonValue::Undefined},
        {u"port"_s, 70'000},
        {u"siteLink"_s, u"http://example.com"_s},
        {u"siteLink"_s, u"http://127.0.0.1.example.com"_s},
        {u"cipherKey"_s, u"c2hvcnQ="_s},
        {u"mods"_s, QJsonArray{1, 0}},
        {u"phoneHotline"_s, 1900},
        {u"hots"_s, u"typo"_s},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { settingsWith(fault.first, fault.second); },
                    ThrowsMessage<SettingsError>(HasSubstr('"' + fault.first.toStdString() + '"')));
    }
    // The fault stands after the line break, so the message has to count lines from 1.
    EXPECT_THAT([] { Settings::parse("{\n\"host\" 1}"); }, ThrowsMessage<SettingsError>(HasSubstr("line 2")));
    EXPECT_THAT([] { Settings::load(u"absent.json"_s); }, ThrowsMessage<SettingsError>(HasSubstr("absent.json")));
}

TEST(Settings, TheSiteRootAndTheRolesFollowTheFile) {
    Consts::init(settingsWith(u"mods"_s, QJsonArray{7}));
    // Path and query of the site link are dropped and only its root is kept. The & within the id
    // is escaped, or it would begin another parameter.
    EXPECT_EQ(QZUtils::picture(u"1&x"_s, u"s"_s, 0), u"https://example.com/game/avatar?id=1%26x&type=s&date=0"_s);
    EXPECT_TRUE(QZUtils::isMod(u"7"_s) && QZUtils::showVip(u"7"_s));
    EXPECT_FALSE(QZUtils::isMod(8));

    // Plain http is accepted for the loopback address. The port is kept and the closing slash
    // added.
    Consts::init(settingsWith(u"siteLink"_s, u"http://127.0.0.1:8080"_s));
    EXPECT_EQ(Consts::HomePage, u"http://127.0.0.1:8080/"_s);
}

TEST(Zones, StakesAreLookedUpSafelyAndRoundedDown) {
    Consts::init({});
    EXPECT_EQ(Consts::stakeIndex(1, 9500), 5);
    EXPECT_EQ(Consts::stakeIndex(1, 60'000), 10);
    // A zone that does not exist yields index 0 and no rooms, so callers need no range check of
    // their own.
    for (const int unknown : {-1, 4, 99}) {
        EXPECT_EQ(Consts::stakeIndex(unknown, 5000), 0);
        EXPECT_TRUE(Consts::zone(unknown).rooms.isEmpty());
    }
    EXPECT_EQ(Consts::roundStake(35'000), 30'000);
    // An amount below the smallest step is returned unchanged rather than becoming 0.
    EXPECT_EQ(Consts::roundStake(999), 999);

    const ZoneSpecs zone = Consts::zone(1);
    // The arguments are the stake wanted, the level and the coins. 159000 / 20 = 7950 rounds down
    // to 7000. In the next call a twentieth would be 50000, so the level sets the limit, and with
    // no coins the lowest stake of 1000 remains.
    EXPECT_EQ(zone.allowedStake(9000, 20, 159'000), 7000) << "a twentieth of the coins";
    EXPECT_EQ(zone.allowedStake(9000, 2, 1'000'000), 3000) << "by the level";
    EXPECT_EQ(zone.allowedStake(9000, 2, 0), 1000);
}

TEST(Zones, TheZoneShownMovesWithTheFirstOneOffered) {
    Consts::init({});
    Consts::setZoneShow(0);
    EXPECT_EQ(Consts::zoneShow(), 1);
    Consts::setZoneShow(2);
    // The choice is kept relative to the first zone, so once that is 2, the chosen 2 reads as 3
    // with no new call to setZoneShow.
    Consts::startZone = 2;
    EXPECT_EQ(Consts::zoneShow(), 3);
}

TEST(ParameterCipher, TokensGoOutPathSafeAndComeInAsPlainBase64) {
    Consts::init({.cipherKey = "0123456789abcdef"});
    const QString token = QZUtils::encrypt(u"103,2"_s);
    EXPECT_EQ(token, u"vzP2xfj5Wy3_Eg5FOinpkw=="_s); // As the openssl command computes it.
    // An outgoing token has _ in place of /, while decrypt expects the plain alphabet, so the sign
    // is put back first.
    EXPECT_EQ(QZUtils::decrypt(QString(token).replace(u'_', u'/')), u"103,2"_s);
    // The outgoing form itself is refused, as are an empty token, one too short for a block and a
    // block of the right length that does not decrypt to valid text.
    for (const QString& broken : {token, QString(), u"AAAA"_s, u"AAAAAAAAAAAAAAAAAAAAAA=="_s})
        EXPECT_EQ(QZUtils::decrypt(broken), std::nullopt);
}

TEST(LocalStorage, ChoicesOutliveTheRun) {
    App app;
    const auto switches = [] {
        return std::tuple(QZUtils::nhacNen(), QZUtils::nhacAction(), QZUtils::moiChoi(), QZUtils::getBGMusic());
    };
    EXPECT_EQ(switches(), std::tuple(false, true, true, 0));

    // Each value differs from its default, so one that was lost in the restart would show.
    QZUtils::setNhacNen(true);
    QZUtils::setNhacAction(false);
    QZUtils::setMoiChoi(false);
    QZUtils::setBGMusic(258);
    QZUtils::setUsername(u"Huệ"_s);
    QZUtils::setPass(u"bí mật"_s);
    QZUtils::removePass();
    app.restart();
    EXPECT_EQ(switches(), std::tuple(true, false, false, 258));
    EXPECT_EQ(QZUtils::username(), u"Huệ"_s);
    EXPECT_EQ(QZUtils::pass(), std::nullopt);
}

TEST(LocalStorage, ChatLinesAreCappedAndKeptApart) {
    const App app;
    // A user id shaped like a path must not lead into the storage of user "7", which is checked
    // below.
    const QString me = u"/../../7"_s;
    for (int line = 1; line <= 101; ++line) {
        // The return value tells whether the line still fitted; from the 51st on, the oldest line
        // makes room.
        EXPECT_EQ(QZUtils::addChat(me, 9, QString::number(line)), line <= 50);
        QZUtils::addHisChat(me, 9, QString::number(line));
    }
    // Of 101 lines the chat keeps the last 50, so the first is 101 - 50 + 1 = 52. The history
    // keeps 100 and begins at 2.
    EXPECT_EQ(QZUtils::getChat(me, 9).value(0), u"52"_s);
    EXPECT_TRUE(QZUtils::getChat(u"7"_s, 9).isEmpty() && QZUtils::getChat(me, 8).isEmpty());
    EXPECT_EQ(QZUtils::delChat(me, 9), 50);
    EXPECT_EQ(QZUtils::delChat(me, 9), 0);
    // Deleting the chat leaves the history as it was.
    EXPECT_EQ(QZUtils::getHisChat(me, 9).value(0), u"2"_s);
}

} // namespace
} // namespace zelk
