/*
 * Keeps friendships and open requests in memory. They change through the public methods, which
 * onMessage and onCommand also call for commands from the broker topic "friend". Each change is
 * told to the accounts concerned on their own topic, "f" followed by the uid, while the web
 * handlers list and find only read. Until one of the serve overloads has made the client, changes
 * still take effect but nobody is told.
 */
#include "sandbox/features/Friends.h"

#include "mqtt/MqttUtil.h"
#include "sandbox/Broker.h"
#include "sandbox/MemoryBroker.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Bots.h"
#include "sandbox/features/SignIn.h"

namespace zelk::sandbox {
namespace {

// The values travel as the first byte of a payload, so their order is part of the protocol.
enum Command { Request, Accept, Refuse, Remove, Locate };

constexpr int THIS_APP = 2;
/// Below every uid.
constexpr int COMPONENT_ID = 1;
constexpr int MAX_FOUND = 20;

// The common start of each message to a player: the command, then the uid of the account it is
// about. Callers append the rest.
MqttWriter about(Command command, const Account& account) {
    return MqttWriter().writeByte(command).writeInt(account.uid);
}

} // namespace

Friends::Friends(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.get(u"friend-list"_s, std::bind_front(&Friends::list, this));
    sandbox.web.post(u"find-user"_s, std::bind_front(&Friends::find, this));
}

void Friends::serve(const Broker& broker) {
    serve(connector_, broker.optionsFor(COMPONENT_ID));
}

void Friends::serve(MemoryBroker& broker) {
    serve(broker, broker.optionsFor(COMPONENT_ID));
}

void Friends::serve(TcpConnector& connector, MqttOptions options) {
    sandbox_.feature<SignIn>().configuration[u"mqtt"_s] =
        QStringList{options.host, QString::number(options.port), options.username, options.password}.join(u':');

    options.will = false;
    client_ = make<MQTTClient>(connector, options);
    client_->topicEvent.add(this, &Friends::onMessage);
    // Subscribing on both events restores the topics after a reconnect and repeats the roll call.
    // The listeners are added before connect(), so that the first CONNECT finds them in place.
    for (const MQTTEvent::Type accepted : {MQTTEvent::CONNECT, MQTTEvent::RECONNECT}) {
        client_->addEventListener(accepted, this, [this] {
            client_->subscribe({{u"friend"_s, 1}, {u"online"_s, 1}, {u"offline"_s, 1}});
            // The roll call asks everyone to announce themselves.
            client_->publishData(u"online"_s, MqttWriter().writeInt(0).writeByte(0).bytes, 1);
        });
    }
    client_->connect();
}

HttpResponse Friends::list(const WebRequest& request) {
    const Account& me = *request.account;
    // The first four arrays run in parallel, one index for each friend, and so do askers and
    // askerNames. An entry added to one must be added to its partners.
    QJsonArray uids, names, locations, apps, askers, askerNames, asked;
    for (const auto& [one, uid] : friendships_) {
        if (one != me.uid)
            continue;
        // Dereferenced without a test: an account has to stay known for as long as a friendship or
        // request names its uid.
        const Account& other = *sandbox_.accounts.find(uid);
        uids << uid;
        names << other.name;
        locations << locationOf(other);
        apps << appOf(other);
    }
    for (const auto& [from, to] : requests_) {
        if (from == me.uid)
            asked << to;
        if (to == me.uid) {
            askers << from;
            askerNames << sandbox_.accounts.find(from)->name;
        }
    }
    return okReply({{u"u"_s, uids},
                    {u"n"_s, names},
                    {u"al"_s, locations},
                    {u"a"_s, apps},
                    {u"r"_s, askers},
                    {u"m"_s, askerNames},
                    {u"k"_s, asked},
                    {u"l"_s, locationOf(me)}});
}

HttpResponse Friends::find(const WebRequest& request) {
    const QString name = request.json[u"name"].toString();
    QJsonArray found;
    // An empty name finds nothing, rather than matching every account. After MAX_FOUND hits the
    // others are passed over.
    for (const Account& account : sandbox_.accounts.all())
        if (!name.isEmpty() && found.size() < MAX_FOUND && account.name.contains(name, Qt::CaseInsensitive))
            found << QJsonObject{{u"uid"_s, account.uid}, {u"name"_s, account.name}};
    return okReply({{u"name"_s, name}, {u"ul"_s, found}});
}

void Friends::onMessage(const MqttPublishEvent& event) {
    if (event.tpe != MqttPublishEvent::RECEIVE)
        return;
    isListening_ = true; // The first message is its own roll call.

    MqttReader payload(event.payLoad);
    if (event.topic == u"friend") {
        // The payload holds the command byte, the sender's uid and the other's uid, and has to be
        // read in that order. An unknown uid, or the same one twice, drops the command.
        const int command = payload.readByte();
        const Account* sender = sandbox_.accounts.find(payload.readInt());
        const Account* other = sandbox_.accounts.find(payload.readInt());
        if (sender && other && sender != other)
            onCommand(command, *sender, *other);
    } else {
        // The roll call carries uid 0 and app 0, so when it comes back it overwrites no player's
        // entry. For "offline" only the uid is read.
        const int uid = payload.readInt();
        apps_[uid] = event.topic == u"online" ? payload.readByte() : 0;
    }
}

void Friends::onCommand(int command, const Account& sender, const Account& other) {
    // Accept needs an open request from the other side, or anyone could make a friendship alone.
    // Refuse and Remove need no test here, since their methods act only on a pair that they find.
    if (command == Request)
        request(sender, other);
    else if (command == Accept && hasAsked(other, sender))
        befriend(sender, other);
    else if (command == Refuse)
        refuse(sender, other);
    else if (command == Remove)
        part(sender, other);
    else if (command == Locate && areFriends(sender, other))
        tell(sender, about(Locate, other).writeInt(locationOf(sender)).writeInt(locationOf(other)).bytes);
}

void Friends::request(const Account& from, const Account& to) {
    if (areFriends(from, to) || hasAsked(from, to))
        return;
    // A bot accepts on the spot, so a request to one is never stored.
    if (to.isBot) {
        befriend(from, to);
        return;
    }
    requests_ << Pair(from.uid, to.uid);
    tell(to, about(Request, from).writeString(from.name).bytes);
}

void Friends::refuse(const Account& refuser, const Account& asker) {
    if (requests_.removeAll(Pair(asker.uid, refuser.uid)) > 0)
        tell(asker, about(Refuse, refuser).bytes);
}

void Friends::befriend(const Account& one, const Account& other) {
    // Each pass stores one order of the pair, drops a request in that order and tells one side.
    // After both, no request between the two is left open, whoever asked.
    for (const auto& [me, you] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        friendships_.emplace(me->uid, you->uid);
        requests_.removeAll(Pair(me->uid, you->uid));
        tell(*me, about(Accept, *you).writeInt(locationOf(*you)).writeString(you->name).bytes);
    }
}

void Friends::part(const Account& one, const Account& other) {
    // Only a pair that was really erased is told, so parting twice sends nothing the second time.
    for (const auto& [me, you] : {std::pair(&one, &other), std::pair(&other, &one)})
        if (friendships_.erase({me->uid, you->uid}) > 0)
            tell(*me, about(Remove, *you).bytes);
}

bool Friends::areFriends(const Account& one, const Account& other) const {
    // One order is enough, because befriend and part treat both alike.
    return friendships_.contains({one.uid, other.uid});
}

bool Friends::hasAsked(const Account& from, const Account& to) const {
    return requests_.contains(Pair(from.uid, to.uid));
}

int Friends::appOf(const Account& account) const {
    // For a bot the game's own connection decides, not an announcement in apps_.
    if (account.isBot)
        return sandbox_.game.peer(account.uid) ? THIS_APP : 0;
    // A uid that was never announced gives 0, the same as after "offline".
    return apps_.value(account.uid);
}

// Packs zone, room, table and app into one number, two decimal digits for each part after the
// zone: zone 1, room 2, table 3 gives 1020302. At no table it is the app number alone, so 0 means
// offline.
int Friends::locationOf(const Account& account) const {
    const Table* table = sandbox_.tables.of(account);
    if (!table)
        return appOf(account);
    const Place place = table->place();
    return ((place.zone * 100 + place.room) * 100 + place.table) * 100 + THIS_APP;
}

void Friends::tell(const Account& account, const QByteArray& payload) {
    if (client_)
        client_->publishData(u"f%1"_s.arg(account.uid), payload, 1);
}

void Friends::giveCompany(const Account& account) {
    const auto newBot = [this]() -> Account& { return sandbox_.feature<Bots>().recruit().account; };
    befriend(account, newBot());
    befriend(account, newBot());
    const Account& absent = newBot();
    befriend(account, absent);
    sandbox_.game.disconnect(absent);
    // The bot has to be the one who asks. The other way round, request would befriend the two at
    // once and leave nothing to answer.
    request(newBot(), account);
}

} // namespace zelk::sandbox
