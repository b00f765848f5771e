/*
 * Handles the web requests that come before a session exists: login by name, login by social id, a
 * name check and registration. The ways in that succeed all end in welcome(), which opens the
 * session and builds the reply with the player's details and an enciphered block of connection
 * settings. Refusals return earlier with a message and open no session. The link from social id to
 * account is held in memory here, so a returning id finds the account made for it the first time.
 */
#include "sandbox/features/SignIn.h"

#include "platform/events/Scheduler.h"
#include "platform/http/Json.h"
#include "sandbox/Sandbox.h"

namespace zelk::sandbox {

SignIn::SignIn(Sandbox& sandbox) : Feature(sandbox) {
    constexpr auto ANYONE = WebBackEnd::Access::Anyone;
    sandbox.web.post(u"login"_s, std::bind_front(&SignIn::logIn, this), ANYONE);
    sandbox.web.post(u"fb-login"_s, std::bind_front(&SignIn::logInSocially, this), ANYONE);
    sandbox.web.get(u"check-name/"_s, std::bind_front(&SignIn::checkName, this), ANYONE);
    sandbox.web.post(u"register1"_s, std::bind_front(&SignIn::registerAccount, this), ANYONE);
}

HttpResponse SignIn::logIn(const WebRequest& request) {
    Account* account = sandbox_.accounts.findByName(request.json[u"username"].toString());
    if (!account || !account->hasPassword(request.json[u"pass"].toString()))
        return refusedReply(u"Tên đăng nhập hoặc mật khẩu không đúng"_s);
    return welcome(*account);
}

// There is no social network to ask, so a profile is taken at its word.
HttpResponse SignIn::logInSocially(const WebRequest& request) {
    const QString socialId = Json::toText(request.json[u"fbUid"]);
    if (socialId.isEmpty())
        return refusedReply(u"Tài khoản không hợp lệ"_s);

    // A new id gets a null entry, which the assignment below fills through this reference. The map
    // keeps bare pointers between requests, so accounts must stay at their addresses.
    Account*& account = bySocialId_[socialId];
    if (!account) {
        const QString wanted = request.json[u"fbUserName"].toString(u"Người chơi"_s);
        QString name = wanted;
        // Numbers the name until it is free: if "abc" and "abc 2" are taken, the account becomes
        // "abc 3".
        for (int number = 2; sandbox_.accounts.findByName(name); ++number)
            name = u"%1 %2"_s.arg(wanted, QString::number(number));
        // The first letter decides, in either case: "male" gives M, "Female" gives F, and anything
        // else, or nothing, gives N.
        const QString gender = request.json[u"gender"].toString().left(1).toUpper();
        account = &sandbox_.accounts.add({.name = name, .gender = gender == u"M" || gender == u"F" ? gender : u"N"_s});
    }
    return welcome(*account);
}

// "OK" means that a player of that name exists.
HttpResponse SignIn::checkName(const WebRequest& request) {
    return sandbox_.accounts.findByName(request.tail) ? okReply() : refusedReply(u"Không tìm thấy người chơi"_s);
}

HttpResponse SignIn::registerAccount(const WebRequest& request) {
    const QString name = request.json[u"username"].toString();
    const QString password = request.json[u"pass"].toString();
    // Names of 5 to 20 characters pass, both ends included; the password has a lower bound only.
    if (name.size() < 5 || name.size() > 20 || password.size() < 5)
        return refusedReply(u"Tên đăng nhập hoặc mật khẩu không hợp lệ"_s);
    // "phone" carries the second copy of the password.
    if (request.json[u"phone"].toString() != password)
        return refusedReply(u"Mật khẩu không khớp"_s);
    if (sandbox_.accounts.findByName(name))
        return refusedReply(u"Tên đăng nhập đã tồn tại"_s);
    return welcome(sandbox_.accounts.add({name, password}));
}

// Each call opens a session, so it must run only once the caller has accepted the player.
HttpResponse SignIn::welcome(Account& account) {
    QJsonArray moderators;
    for (const Account& other : sandbox_.accounts.all())
        if (other.isModerator)
            moderators << other.uid;
    QJsonObject secrets{
        {u"host"_s, sandbox_.address.host}, {u"port"_s, sandbox_.address.gamePort}, {u"mod"_s, moderators}};
    // Runs after the built-in keys are set, so an entry named "host", "port" or "mod" replaces the
    // built-in one.
    for (const QString& key : configuration.keys())
        secrets[key] = configuration.value(key);

    // The uid goes out as text, and "now" in whole seconds: 1999 ms gives 1.
    return okReply({{u"uid"_s, QString::number(account.uid)},
                    {u"name"_s, account.name},
                    {u"gender"_s, account.gender},
                    {u"now"_s, scheduler().epochMillis() / 1000},
                    {u"lastNews"_s, 0},
                    {u"sid"_s, sandbox_.accounts.openSession(account)},
                    {u"pay"_s, sandbox_.options.payMode},
                    {u"minPlay"_s, sandbox_.options.minPlay},
                    {u"cfg"_s, sandbox_.cipher.encrypt(Json::write(secrets))}});
}

} // namespace zelk::sandbox
