/*
 * Answers web requests about player profiles and keeps the play records behind them. recordGame
 * updates the records when a game ends, and initialData and detail read them back. The password
 * and gender changes act on the requesting account, whereas detail looks up the player named in
 * the request.
 */
#include "sandbox/features/Profiles.h"

#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

Profiles::Profiles(Sandbox& sandbox) : Feature(sandbox) {
    sandbox.web.post(u"get-init-data2"_s, std::bind_front(&Profiles::initialData, this));
    sandbox.web.get(u"detail/"_s, std::bind_front(&Profiles::detail, this));
    sandbox.web.post(u"change-pass"_s, std::bind_front(&Profiles::changePassword, this));
    sandbox.web.get(u"change-gender/"_s, std::bind_front(&Profiles::changeGender, this));
    sandbox.tables.gameEnded.add(this, &Profiles::recordGame);
}

HttpResponse Profiles::changePassword(const WebRequest& request) {
    const QString current = request.json[u"pass"].toString();
    const QString wanted = request.json[u"newPass"].toString();
    if (!request.account->hasPassword(current))
        return refusedReply(u"Mật khẩu hiện tại không đúng"_s);
    // Five characters are refused and six are enough. The current password is checked first, so a
    // wrong one is reported whatever the length of the new one.
    if (wanted.size() < 6)
        return refusedReply(u"Mật khẩu mới quá ngắn"_s);
    request.account->setPassword(wanted);
    return okReply();
}

HttpResponse Profiles::changeGender(const WebRequest& request) {
    // The match is exact, so a lower-case letter is refused.
    static const QStringList GENDERS{u"M"_s, u"F"_s, u"N"_s};
    if (!GENDERS.contains(request.tail))
        return refusedReply(u"Giới tính không hợp lệ"_s);
    request.account->gender = request.tail;
    return okReply({{u"gender"_s, request.tail}});
}

HttpResponse Profiles::initialData(const WebRequest& request) const {
    return okReply({{u"bl"_s, jsonArray(request.account->blockedAvatars)},
                    {u"app"_s, QJsonObject{{u"t"_s, request.account->record.games}}},
                    {u"wave"_s, promotionWave}});
}

HttpResponse Profiles::detail(const WebRequest& request) const {
    // The id is the part before the first comma, so "12,2" looks up 12. If decryption fails, the
    // empty text still splits into one empty part, which converts to 0, and the lookup goes on
    // with that id.
    const QByteArray uidAndApp = sandbox_.cipher.decrypt(request.tail).value_or(QByteArray());
    const Account* account = sandbox_.accounts.find(uidAndApp.split(',').first().toInt());
    if (!account)
        return refusedReply(u"Không tìm thấy người chơi"_s);

    const PlayRecord& record = account->record;
    // Letters here have their own meaning: "w" counts games won by going out and "t" counts tron,
    // while in the outer object they are all wins and all games.
    const QJsonObject feats{{u"m"_s, record.biggestWin},
                            {u"w"_s, record.goingsOut},
                            {u"t"_s, record.tron},
                            {u"d"_s, record.dongHoa},
                            {u"g"_s, record.kittiesWon}};
    return jsonReply(QJsonObject{{u"i"_s, QString::number(account->uid)},
                                 {u"n"_s, account->name},
                                 {u"g"_s, account->gender},
                                 {u"b"_s, account->coins()},
                                 {u"e"_s, account->experience()},
                                 {u"c"_s, account->gifts},
                                 {u"d"_s, account->debtCode},
                                 {u"v"_s, account->vipScore},
                                 {u"w"_s, record.wins},
                                 {u"t"_s, record.games},
                                 {u"x"_s, feats},
                                 {u"tp"_s, record.trophies}});
}

// Every seat gains a game, but the other counters change for the winner alone. The first place is
// used as a seat index, so the settlement must not be empty, and the dealer must still hold the
// ended game.
void Profiles::recordGame(Table& table, const Settlement& settlement) {
    const auto& seats = table.dealer().seats();
    for (const Dealer::Seat& seat : seats)
        ++seat.account->record.games;

    const int winner = settlement.places.front();
    const int goingOut = table.dealer().game()->ended().goingOut;
    PlayRecord& record = seats[winner].account->record;
    ++record.wins;
    // Keeps the larger value: a share of 30'000 leaves a record of 50'000 as it is.
    record.biggestWin = std::max(record.biggestWin, settlement.shares[winner].coins);
    record.goingsOut += goingOut != 0 ? 1 : 0;
    // goingOut is a set of bits, and 0 means that nobody went out. One game can therefore raise
    // goingsOut, tron and dongHoa together.
    record.tron += (goingOut & GoingOut::TRON) != 0 ? 1 : 0;
    record.dongHoa += (goingOut & GoingOut::DONG_HOA) != 0 ? 1 : 0;
    record.kittiesWon += settlement.kittyWon > 0 ? 1 : 0;
}

} // namespace zelk::sandbox
