#pragma once

#include "room/services/ApiData.h"
#include "room/services/ApiReply.h"

class QImage;

namespace zelk {

struct HttpRequest;

/// The endpoints of the web back end. Each request ends in exactly one of its callbacks; nothing is retried here.
class IApi {
public:
    /// The negative "result" of a transfer, a loan or a repayment. Any other is the new balance.
    enum Result {
        WrongPass = -1,
        NoRight = -2,
        NoCoin = -3,
        HasDebt = -4,
        /// The player holds too much to borrow.
        HasCoin = -5,
        NoDebt = -6,
        SameId = -7,
        Exception = -9,
    };

    virtual ~IApi() = default;

    // Signing in
    void login(const LoginData& data, const ApiCallbacks& done);
    void fbLogin(const FbLoginData& data, const ApiCallbacks& done);
    void registerUser(const RegisterData& data, const ApiCallbacks& done);
    void checkUserName(const QString& name, const ApiCallbacks& done);
    void checkUpdate(const ApiCallbacks& done);
    void getInitData(const ApiCallbacks& done);

    // The lobby
    void getModContact(const ApiCallbacks& done);
    void getTop(const ApiCallbacks& done);
    void getMyTop(const QString& uidInBase36, const ApiCallbacks& done);
    void getNotice(int app, const ApiCallbacks& done);

    // Players
    void getUserDetail(const QString& uid, int app, const ApiCallbacks& done);
    void getUserName(const QString& id, const ApiCallbacks& done);
    void getFriendList(const ApiCallbacks& done);
    void findUser(const FindUserByNameData& data, const ApiCallbacks& done);
    void report(const ReportData& data, const ApiCallbacks& done);
    void blockAvatar(const BlockAvatarData& data, const ApiCallbacks& done);
    void uploadAvatar(const QString& fileName, const QImage& picture, const ApiCallbacks& done);
    void deleteAvatar(const ApiCallbacks& done);
    void changeGender(const QString& gender, const ApiCallbacks& done);
    void changePassword(const ChangePassData& data, const ApiCallbacks& done);

    // Coins
    void transferCoin(const TransferCoinData& data, const ApiCallbacks& done);
    void borrowCoin(const ApiCallbacks& done);
    void repayCoin(const ApiCallbacks& done);
    void getPayEnable(const ApiCallbacks& done);
    void payCardNew(const PayCardDataNew& data, const ApiCallbacks& done);
    void getTotalReceived(int method, const QString& carrier, const ApiCallbacks& done);
    void getCoinEstimatePayYourselfWallet(const ApiCallbacks& done);
    void payByWallet(const QJsonObject& purchase, const ApiCallbacks& done);
    void payGiftCode(const QString& code, const ApiCallbacks& done);
    /// The body is JSON text, whose keys the back end reads in their order.
    void getLichSuList(const QByteArray& query, const ApiCallbacks& done);

    // Missions
    void getDailyTask(const ApiCallbacks& done);
    void updateDailyTask(const UpdateDailyTaskData& data, const ApiCallbacks& done);
    void getDataMission(const ApiCallbacks& done);
    void updateDataMission(const QJsonObject& mission, const ApiCallbacks& done);

protected:
    virtual void send(HttpRequest request, const ApiCallbacks& done) = 0;

private:
    void get(const QString& path, const ApiCallbacks& done);
    void post(const QString& path, const QJsonObject& body, const ApiCallbacks& done);
    void post(const QString& path, const QByteArray& json, const ApiCallbacks& done);
    void postNothing(const QString& path, const char* contentType, const ApiCallbacks& done);
};

} // namespace zelk
