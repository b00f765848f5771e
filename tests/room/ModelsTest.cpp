/*
 * Feeds raw server values to the room's models and checks what they decode to. The value objects
 * are filled directly or from a message and then queried. LdrModel instead takes several replies
 * in a row, each laid over what the earlier ones left, so the order of the init calls matters.
 */
#include "framework/Consts.h"
#include "platform/storage/Cipher.h"
#include "room/model/LdrModel.h"
#include "room/model/vo/LobbyVO.h"
#include "room/model/vo/UserGameVO.h"
#include "support/App.h"

namespace zelk {
namespace {

TEST(UserGameVO, LevelsAndTitlesFollowTheExperience) {
    struct Case {
        int exp, level, from, to, icon;
    };
    // Each row holds the experience, the level, its lower bound, its upper bound and the icon. The
    // lower bound belongs to the level: 999 is still level 8 and 1000 is level 9. From 13'200 on,
    // each level takes 400, so 50'000 is level 70 + 36'800 / 400 = 162.
    const Case cases[] = {{-5, 1, 0, 50, 1},
                          {700, 7, 700, 850, 6},
                          {999, 8, 850, 1000, 7},
                          {1000, 9, 1000, 1200, 7},
                          {13'199, 69, 13'000, 13'200, 13},
                          {13'200, 70, 13'200, 13'600, 14},
                          {13'600, 71, 13'600, 14'000, 14},
                          {50'000, 162, 50'000, 50'400, 15}};
    for (const Case& c : cases) {
        const UserGameVO vo{.exp = c.exp};
        EXPECT_EQ((std::array<qint64, 4>{vo.level(), vo.minExpLevel(), vo.maxExpLevel(), vo.levelIcon()}),
                  (std::array<qint64, 4>{c.level, c.from, c.to, c.icon}));
    }
    EXPECT_EQ(UserGameVO{.exp = INT_MAX}.levelName(), u"Rồng Vàng"_s);
}

TEST(UserGameVO, DecodesGradeDebtAndTrophies) {
    SteppedScheduler time;
    EXPECT_EQ(UserGameVO{.vipScore = 199}.vip().id, 0);
    EXPECT_EQ(UserGameVO{.vipScore = 10'000}.vip().id, 9);
    EXPECT_EQ(UserGameVO{.debtCode = 13}.debt(), 250'000'000);

    // A code can also carry a time, here the clock's current second plus 2. The debt is still open
    // after 6 days and expired after 8.
    const UserGameVO debtor{.debtCode = static_cast<int>(time.epochMillis() / 1000) + 2};
    EXPECT_EQ(debtor.debt(), 50'000'000);
    time.advance(6 * 24h);
    EXPECT_FALSE(debtor.isDebtExpired());
    time.advance(2 * 24h);
    EXPECT_TRUE(debtor.isDebtExpired());

    // Each digit stands for one pass, so a single 1 and three 0s read as one pass of the higher
    // title and three of the lower.
    EXPECT_EQ(UserGameVO{.trophyDigits = u"0100"_s}.trophy(), u"Đỗ Cử Nhân 1 lần, Tú Tài 3 lần"_s);
    EXPECT_EQ(UserGameVO{}.trophy(), u"Chưa đỗ lần nào"_s);
}

TEST(UserCountVO, ReadsZonesOfRoomsOrNothing) {
    const auto read = [](const QString& text) {
        UserCountVO vo;
        vo.fromSFSObject({{u"c"_s, text}});
        return vo.counts;
    };
    // Semicolons part the zones and commas the rooms. The trailing semicolon leaves an empty zone,
    // which is allowed, whereas an empty number between commas is an error.
    EXPECT_EQ(read(u"12,0;5;"_s), (QList<QList<int>>{{12, 0}, {5}, {}}));
    EXPECT_THROW(read(u"3,,4"_s), BadMessage);
    EXPECT_THROW(read(u"1.5"_s), BadMessage);
}

TEST(LdrModel, TakesWhatAValidConfigurationNamesAndKeepsTheRest) {
    const App app;
    // Builds a reply whose cfg is encrypted and in Base64, as the model expects it, beside a plain
    // host.
    const auto reply = [](const QByteArray& cfg) {
        return QJsonObject{{"host", "plain"},
                           {"cfg", QString::fromLatin1(Cipher::encryptEcb(Consts::CIPHER_KEY, cfg)->toBase64())}};
    };
    LdrModel ldr;
    ldr.init(QJsonObject{{"pay", 4}, {"cfg", "not a token"}});
    // The port is not a number, so messaging must stay off.
    ldr.init(reply(R"({"mqtt": "broker:port:u:p"})"));
    ldr.init(reply(R"(["not an object"])"));
    EXPECT_EQ(ldr.HOST, u"plain"_s);
    EXPECT_FALSE(ldr.mqttEnable);

    // The host inside cfg wins over the plain one beside it. No reply after the first carries pay,
    // so its value has to outlast them. The colon within the password is lost: p:q becomes pq.
    ldr.init(reply(R"({"host": "secret", "mod": [7, 8], "mqtt": "broker:1883:u:p:q"})"));
    EXPECT_EQ(ldr.HOST, u"secret"_s);
    EXPECT_EQ(Consts::MODS, (QList{7, 8}));
    EXPECT_TRUE(ldr.mqttEnable && ldr.mqttPort == 1883 && ldr.isEnableCardOnly());
    EXPECT_EQ(ldr.mqttPassWord, u"pq"_s);
}

} // namespace
} // namespace zelk
