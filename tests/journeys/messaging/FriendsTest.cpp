/*
 * Plays friendship and chat between the client and a second person over a real message broker,
 * with the sandbox answering web and game requests. Two clocks are at work: stepped time moves
 * only when a test waits, while the sockets need real time, which until() grants without moving
 * the stepped clock. Whatever crosses the broker is therefore awaited with until(), and timers in
 * the client are served with wait(). The fixture signs the player in, and a test brings Lan online
 * itself when it needs her to answer.
 */
#include "sandbox/features/Friends.h"
#include "app/Main.h"
#include "chat/Emoticon.h"
#include "friend/view/AddFriendView.h"
#include "friend/view/FriendChatView.h"
#include "friend/view/FriendListView.h"
#include "friend/view/RequestFriendListView.h"
#include "mqtt/MqttUtil.h"
#include "room/model/LdrModel.h"
#include "room/view/shell/MenuView.h"
#include "sandbox/Broker.h"
#include "sandbox/ScriptedUser.h"
#include "support/Journey.h"
#include "support/RunUntil.h"

namespace zelk {
namespace {

/// The client and the sandbox on a real broker. Lan is a friend, whose side of the broker the test plays.
struct FriendJourney : testing::Test, Journey, Scope {
    // The order matters: the connector is put in place and the sandbox is listening on the broker
    // before the player signs in, so that the client's first connection finds both. The tables are
    // kept free of bots and crowd.
    FriendJourney()
        : Journey({.begin = JourneyOptions::Begin::AtLogin,
                   .sandbox = {.bots = {.perTable = 0}, .crowd = false, .lobbyPeriod = 0ms}}) {
        platform.services.tcp = connector;
        friends.befriend(player, lan.account);
        friends.serve(broker);
        until([this] { return friends.isListening(); });
        signIn();
        until([this] { return friends.appOf(player) != 0; });
        wait(5s);
    }

    // Stops the client while the broker and the connector still exist, as the members are
    // destroyed only after this body has run.
    ~FriendJourney() override { stop(); }

    /// Lets the sockets work, while the stepped time stands still.
    void until(const std::function<bool()>& holds) {
        const auto check = [&] {
            wait(0ms);
            return holds();
        };
        // On giving up, the error carries the texts on screen, which tell how far the journey got.
        if (!runUntil(check))
            throw DriverError(u"The broker did not bring it about. "_s + texts().join(u" | "_s));
    }

    void untilSees(const QString& text) {
        until([&] { return static_cast<bool>(sees(text)); });
    }

    // The listener is added before connecting, so no early line is missed. The last step waits
    // until the sandbox has taken in the published presence, not merely until it was sent.
    void lanComesOnline() {
        lanLink->topicEvent.add(this, [this](const MqttPublishEvent& event) {
            // A chat payload starts with the sender's uid as a four-byte integer; skipping it
            // leaves the string of the form "name:text".
            if (event.tpe == MqttPublishEvent::RECEIVE)
                lanHeard << MqttReader(event.payLoad.mid(4)).readString();
        });
        lanLink->connect();
        until([this] { return lanLink->isServicing(); });
        lanLink->subscribe({{u"c%1"_s.arg(lan.account.uid), 2}});
        lanLink->publishData(u"online"_s, MqttWriter().writeInt(lan.account.uid).writeByte(2).bytes, 1);
        until([this] { return friends.appOf(lan.account) != 0; });
    }

    void lanSays(const QString& text) {
        // Builds what the client sends in the other direction: the uid, then the name and the text
        // joined by a colon.
        const QByteArray payload = MqttWriter().writeInt(lan.account.uid).writeString(u"Lan Anh:"_s + text).bytes;
        lanLink->publishData(u"c%1"_s.arg(player.uid), payload, 2);
    }

    void openList() {
        tap(root()->btnMenu);
        settle();
        tap(find<MenuView>()->btnFriend);
        settle();
    }

    FriendItemView* rowOf(const sandbox::Account& account) { return find<FriendListView>()->rows->rowOf(account.uid); }
    McChat* chat() { return find<FriendChatView>()->mcChat; }

    void say(const QString& text) {
        type(chat()->txtInput, text);
        press(Qt::Key_Return);
    }

    QString menuBadge() { return texts(root()->btnMenu).join(QString()); }

    sandbox::Broker broker;
    std::shared_ptr<NetworkTcpConnector> connector = std::make_shared<NetworkTcpConnector>();
    sandbox::Friends& friends = sandbox.feature<sandbox::Friends>();
    sandbox::ScriptedUser lan{sandbox, {.name = u"Lan Anh"_s, .coins = 5'000'000, .gender = u"F"_s}};
    // Initialised from connector, broker and lan, so it has to stay declared after them.
    Ref<MQTTClient> lanLink = make<MQTTClient>(*connector, broker.optionsFor(lan.account.uid));
    QStringList lanHeard;
};

TEST_F(FriendJourney, SearchAndAsk) {
    sandbox::Account& tuan = sandbox.accounts.add({.name = u"Tuấn Anh"_s, .gender = u"M"_s});
    sandbox.accounts.add({u"Anh Thư"_s});
    openList();
    tap(u"Thêm bạn"_s);
    // Two letters send no search even after a second. The third starts one after a short pause,
    // and the search button then adds none for the same text.
    type(u"An"_s);
    wait(1s);
    EXPECT_TRUE(sandbox.web.requests(u"find-user"_s).empty());
    type(u"h"_s);
    wait(500ms);
    tap(u"TÌM"_s);
    EXPECT_EQ(sandbox.web.requests(u"find-user"_s).size(), 1U);
    // The names that contain "Anh" are Lan Anh, Tuấn Anh and Anh Thư, besides the player's own.
    EXPECT_EQ(findAll<AddFriendItemView>().size(), 3U) << "all but myself";

    AddFriendItemView* row = find<AddFriendView>()->rows->rowOf(tuan.uid);
    tap(row->btnAdd);
    EXPECT_EQ(row->status->text(), u"Đã gửi yêu cầu kết bạn"_s);
    shot(u"AddFriendView"_s);
    until([&] { return friends.hasAsked(player, tuan); });
    friends.refuse(tuan, player);
    // The refusal travels back over the broker and makes the same row offer its button again, so
    // the player can ask a second time.
    until([&] { return row->btnAdd->isVisible(); });

    tap(row->btnAdd);
    until([&] { return friends.hasAsked(player, tuan); });
    friends.befriend(tuan, player);
    until([&] { return rowOf(tuan); });
    EXPECT_EQ(row->status->text(), u"Đã là bạn"_s);

    // Holds back the reply for "Thư" until the field reads "Minh Anh". If the late reply were
    // taken, one row would replace the three on show.
    sandbox.web.hold(u"find-user"_s);
    type(find<AddFriendView>()->txtName, u"Thư"_s);
    wait(500ms);
    type(find<AddFriendView>()->txtName, u"Minh Anh"_s);
    sandbox.web.restore(u"find-user"_s);
    wait(0ms);
    EXPECT_EQ(findAll<AddFriendItemView>().size(), 3U) << "the reply is for an older text";
    // Now the search for the newer text runs. It matches only the player, who is left out, so
    // nobody is found.
    wait(500ms);
    EXPECT_TRUE(sees(u"Không tìm thấy kết quả nào."_s));
    shot(u"AddFriendView-nobody"_s);
}

TEST_F(FriendJourney, AcceptRefuseAndRemove) {
    // The tags in the name must appear as typed, here and in the question before removal, and not
    // turn into bold text.
    sandbox::Account& bold = sandbox.accounts.add({u"<b>Hùng</b>"_s});
    sandbox::Account& mai = sandbox.accounts.add({.name = u"Mai"_s, .gender = u"F"_s});
    friends.giveCompany(player);
    openList();
    friends.request(bold, player);
    friends.request(mai, player);
    untilSees(u"Đang có 3 người yêu cầu kết bạn."_s);
    tap<RequestNumView>();
    // The second tap must not open another list on top of the first.
    tap<RequestNumView>();
    ASSERT_EQ(findAll<RequestFriendListView>().size(), 1U);
    shot(u"RequestFriendListView"_s);

    // A reference into the open view, not to be used once the tap on the friend's row has closed
    // the list.
    const auto& requests = find<RequestFriendListView>()->rows;
    tap(requests->rowOf(mai.uid)->btnReject);
    EXPECT_FALSE(requests->rowOf(mai.uid));
    tap(requests->rowOf(bold.uid)->btnAccept);
    until([&] { return rowOf(bold); });
    EXPECT_FALSE(requests->rowOf(bold.uid));
    EXPECT_FALSE(friends.hasAsked(mai, player));

    tap(rowOf(bold));
    EXPECT_FALSE(sees<RequestFriendListView>());
    tap(u"Xóa bạn"_s);
    tap(rowOf(bold)->btnRemove);
    EXPECT_TRUE(sees(u"Bạn có muốn xoá <b>Hùng</b> khỏi"_s));
    shot(u"FriendListView-remove"_s);
    tap(u"Đồng Ý"_s);
    until([&] { return !rowOf(bold); });
    EXPECT_FALSE(sees<FriendChatView>());
    EXPECT_FALSE(friends.areFriends(bold, player));
}

TEST_F(FriendJourney, PresenceUnreadLinesAndAChatWithEmoticons) {
    friends.giveCompany(player);
    openList();
    EXPECT_EQ(rowOf(lan.account)->status->text(), u"Offline"_s);
    lanComesOnline();
    until([&] { return rowOf(lan.account)->status->text() == u"Online - Zelk"; });
    lanSays(u"Chào bạn :D"_s);
    lanSays(u"Tối nay làm vài ván rồi đi ăn [phở] nhé, mình mời [xu][xu]"_s);
    until([&] { return rowOf(lan.account)->numMissMsg() == 2; });
    EXPECT_EQ(menuBadge(), u"2"_s);
    shot(u"FriendListView"_s);

    tap(rowOf(lan.account));
    EXPECT_EQ(menuBadge(), QString());
    say(u"Được luôn [hay]"_s);
    // Sent with no pause after the line before, this one is dropped: Lan hears only the first.
    say(u"quá nhanh"_s);
    untilSees(u"Được luôn"_s);
    lanSays(u"Hẹn 8 giờ ;)"_s);
    untilSees(u"Hẹn 8 giờ"_s);
    until([&] { return !lanHeard.isEmpty(); });
    EXPECT_EQ(lanHeard, QStringList{u"Minh Anh:Được luôn [hay]"_s});
    EXPECT_EQ(menuBadge(), QString());
    wait(100ms);
    // The lines so far hold six codes: :D, [phở], [xu] twice, [hay] and ;).
    EXPECT_EQ(findAll<Emoticon>().size(), 6U);
    shot(u"FriendChatView"_s);
    tap(chat()->btnEmoticon);
    shot(u"FriendChatView-picker"_s);

    // The search takes the chat's place before the broker has confirmed the last line.
    wait(1s);
    // The second that has passed lets this line through, unlike the hurried one above.
    say(u"tạm biệt"_s);
    tap(u"Thêm bạn"_s);
    until([&] { return lanHeard.size() == 2; });
    lanSays(u"ừ"_s);
    // With the search in the chat's place, Lan's line counts as unread although the panel is open.
    until([&] { return rowOf(lan.account)->numMissMsg() == 1; });
    tap(rowOf(lan.account));
    // Two lines from Lan, one answer, her third line, the farewell and her last word make six; the
    // dropped line left no trace.
    EXPECT_EQ(findAll<ChatItem>().size(), 6U);

    lanLink->close();
    until([&] { return find<FriendChatView>()->txtPosition->text() == u"Offline"; });
    tap(find<FriendListView>()->btnClose);
    EXPECT_FALSE(sees<FriendPanel>());
}

TEST_F(FriendJourney, HistoryAndUnreadLinesOutlastARestartAndSoDoLinesSentMeanwhile) {
    lanComesOnline();
    openList();
    tap(rowOf(lan.account));
    say(u"một"_s);
    untilSees(u"một"_s);
    tap(find<FriendChatView>()->btnClose);
    lanSays(u"hai"_s);
    until([&] { return menuBadge() == u"1"; });

    stop();
    // The sandbox has to see the player gone first, or "ba" could still reach the old connection.
    until([&] { return friends.appOf(player) == 0; });
    lanSays(u"ba"_s);
    start();
    waitUntilOnline();
    until([&] { return get<LdrModel>()->friendVO != nullptr; });
    wait(5s);
    // "hai" was unread before the restart and "ba" came during it, so both count.
    until([&] { return menuBadge() == u"2"; });
    openList();
    tap(rowOf(lan.account));
    EXPECT_EQ(texts(chat()->sp), (QStringList{u"một"_s, u"hai"_s, u"ba"_s}));
}

TEST_F(FriendJourney, InviteAFriendToMyTableWhereWeCannotChatDuringAGame) {
    lanComesOnline();
    openList();
    tap(rowOf(lan.account));
    tap(u"Mời chơi"_s);
    EXPECT_TRUE(sees(u"Bạn không thể mời chơi khi đang ở ngoài bàn"_s));
    tap(u"Đồng ý"_s);
    tap(find<FriendListView>()->btnClose);

    goToTable(1, 0, 3);
    settle();
    openList();
    tap(rowOf(lan.account));
    tap(u"Mời chơi"_s);
    EXPECT_EQ(lan.received(u"i"_s).size(), 1U);
    EXPECT_FALSE(find<FriendChatView>()->btnInvite->isEnabled());

    lan.join({1, 0, 3});
    // Sets the count as a variable of the player's room, the way the server would, and lets the
    // client take it in at once. A count of 2 locks the chat input, and -1 frees it again.
    const auto setSitCount = [&](int count) {
        sandbox.game.setVariables(sandbox.tables.of(player)->room(), {{u"c"_s, count}});
        wait(0ms);
    };
    setSitCount(2);
    EXPECT_FALSE(chat()->txtInput->isEditable());
    tap(find<FriendChatView>()->btnClose);
    // A chat opened during the game has to start locked, not only one that was open when it began.
    tap(rowOf(lan.account));
    EXPECT_FALSE(chat()->txtInput->isEditable());
    // The position is told over the broker, hence until(). Table index 3 reads as "Bàn 4".
    until([&] { return find<FriendChatView>()->txtPosition->text().endsWith(u"Bàn 4"); });
    shot(u"FriendChatView-locked"_s);
    setSitCount(-1);
    EXPECT_TRUE(chat()->txtInput->isEditable());
}

} // namespace
} // namespace zelk
