/*
 * Plays the broker for the messaging service: the fixture writes raw MQTT packets into a scripted
 * socket and reads what the client sent back. Chat lines, presence and friend changes arrive on
 * topics, while the friend list comes over the sandbox's web side, which a test can hold or fail
 * to force an order. Unread counts are read both from the service and from stored per-user data. A
 * test must call connectAs before it delivers anything, as there is no socket until then.
 */
#include "framework/QZUtils.h"
#include "friend/FriendData.h"
#include "mqtt/MqttUtil.h"
#include "platform/http/Json.h"
#include "room/model/LdrModel.h"
#include "room/services/IMqttService.h"
#include "sandbox/features/Friends.h"
#include "support/Journey.h"

namespace zelk {
namespace {

const QString FRIEND_LIST = u"friend-list"_s;

/// The service of a signed-in client, with the test as its broker.
struct Messaging : testing::Test, Journey, Scope {
    Messaging() { sandbox.feature<sandbox::Friends>().befriend(player, lan); }

    ScriptedTcp::Socket& socket() { return *platform.tcp.sockets.back(); }
    FriendData* data() const { return get<LdrModel>()->friendVO.get(); }

    void acceptConnection() {
        socket().accept();
        socket().receive(QByteArray::fromHex("20020000"));
        wait(0ms);
    }

    void connectAs(int uid) {
        service.connect(uid, u"broker"_s, 1883, {}, {});
        acceptConnection();
    }

    void deliver(const QString& topic, const MqttWriter& payload) {
        socket().receive(
            MQTTMessage{MQTTMessage::PUBLISH, MqttWriter().writeString(topic).bytes + payload.bytes}.toBytes());
    }

    void lineFrom(int uid) { deliver(u'c' + me, MqttWriter().writeInt(uid).writeString(u"Lan:chào"_s)); }

    /// Since the last call.
    qsizetype announcements() {
        // The exchange empties the buffer, so a later call counts afresh; the pattern counted is
        // my uid followed by the byte 2.
        return std::exchange(socket().written, {}).count(MqttWriter().writeInt(player.uid).writeByte(2).bytes);
    }

    IMqttService& service = *get<IMqttService>();
    sandbox::Account& lan = sandbox.accounts.add({u"Lan"_s});
    const QString me = QString::number(player.uid);
};

TEST_F(Messaging, WhatComesBeforeTheFriendListIsAppliedToIt) {
    sandbox.web.hold(FRIEND_LIST);
    service.setStatusChanel(true);
    connectAs(player.uid);
    lineFrom(lan.uid);
    // 4242 is no friend, so once the list is in, this line is dropped and one unread line remains.
    lineFrom(4242);
    deliver(u"online"_s, MqttWriter().writeInt(lan.uid).writeByte(3));
    sandbox.web.restore(FRIEND_LIST);
    wait(0ms);

    EXPECT_EQ(data()->find(lan.uid)->app, 3);
    EXPECT_EQ(service.numMissMsg(), 1);
    EXPECT_TRUE(QZUtils::getChat(me, 4242).isEmpty());
}

TEST_F(Messaging, UnreadLinesStopAtFiftyAndGoWithTheFriendButNotWithAShortPayload) {
    connectAs(player.uid);
    for (int line = 0; line < 52; ++line)
        lineFrom(lan.uid);
    QZUtils::addHisChat(me, lan.uid, u"Lan:cũ"_s);
    deliver(u'f' + me, MqttWriter().writeByte(0).writeInt(4242).writeShort(9));
    // Ends before the uid that a removal carries, so no friend is removed and the count stays at
    // its cap, 50 of the 52 lines.
    deliver(u'f' + me, MqttWriter().writeByte(3).writeShort(0));
    EXPECT_EQ(service.numMissMsg(), 50);
    EXPECT_TRUE(data()->requests.isEmpty());

    deliver(u'f' + me, MqttWriter().writeByte(3).writeInt(lan.uid));
    EXPECT_EQ(service.numMissMsg(), 0);
    EXPECT_TRUE(QZUtils::getHisChat(me, lan.uid).isEmpty());
}

TEST_F(Messaging, AnnouncesMeOnceAndAgainAtARollCallOrAReconnect) {
    connectAs(player.uid);
    service.connect(player.uid, u"broker"_s, 1883, {}, {});
    service.setStatusChanel(true);
    service.friendListInit();
    wait(0ms);
    EXPECT_EQ(announcements(), 1);

    // Uid 0 is the roll call and makes the client announce itself again.
    deliver(u"online"_s, MqttWriter().writeInt(0).writeByte(0));
    EXPECT_EQ(announcements(), 1);

    wait(300s);
    ASSERT_EQ(platform.tcp.sockets.size(), 2U);
    acceptConnection();
    EXPECT_EQ(announcements(), 1);
}

TEST_F(Messaging, AFailingFriendListIsAskedForFiveTimes) {
    sandbox.web.fail(FRIEND_LIST);
    connectAs(player.uid);
    wait(1s);
    EXPECT_EQ(sandbox.web.requests(FRIEND_LIST).size(), 5U);
}

TEST_F(Messaging, TheNextUserGetsNothingOfThePreviousOne) {
    connectAs(player.uid);
    lineFrom(lan.uid);
    sandbox.web.hold(FRIEND_LIST);
    service.friendListInit();
    QZUtils::setNumMiss(u"77"_s, 5);

    // The held list belongs to the previous user and must not fill in friends here; the counts of
    // both users stay apart in storage, 5 and 1.
    service.connect(77, u"broker"_s, 1883, {}, {});
    sandbox.web.restore(FRIEND_LIST);
    wait(0ms);
    EXPECT_EQ(data(), nullptr);
    EXPECT_EQ(service.numMissMsg(), 5);
    EXPECT_EQ(QZUtils::getNumMiss(me), 1);
}

TEST_F(Messaging, LendsItsLinkForATopicOfTexts) {
    QStringList heard;
    service.addEventListener(u"MsgDWT"_s, {this, [&](const MqttPublishEvent& event) { heard << event.message; }});
    EXPECT_FALSE(service.publish(u"MsgDWT"_s, u"sớm"_s));
    connectAs(player.uid);
    deliver(u"MsgDWT"_s, MqttWriter().writeString(u"Lan:chào"_s));
    deliver(u"MsgOther"_s, MqttWriter().writeString(u"khác"_s));
    EXPECT_EQ(heard, QStringList{u"Lan:chào"_s});
}

TEST_F(Messaging, FriendsSortByUnreadLinesThenPresenceThenFromZToA) {
    // The columns may be shorter than the uids: 6 has no name and 5 no presence.
    FriendData friends(*Json::parse(R"({"u": [1, 2, 3, 4, 5, 6], "n": ["A", "Z", "B", "C", "D"], "a": [0, 0, 2, 1]})"),
                       me);
    for (const int uid : {1, 6, 6})
        QZUtils::addChat(me, uid, u"x"_s);
    friends.sort();
    QList<int> order;
    for (const Friend& other : friends.friends)
        order << other.uid;
    // 6 leads with two unread lines and 1 follows with one. Presence then counts as yes or no, so
    // 4 and 3 are equal there and C comes before B; last are Z and D.
    EXPECT_EQ(order, (QList<int>{6, 1, 4, 3, 2, 5}));
}

} // namespace
} // namespace zelk
