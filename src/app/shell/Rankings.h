#pragma once

#include "app/shell/ShellJob.h"

#include <QJsonObject>

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class LoadingProgress;
class MyUserModel;
class TopView;

/// The ranking button: fetches the four lists and the player's own ranks at once, and shows them in one popup.
class Rankings : public ShellJob {
public:
    Rankings();

private:
    void request();
    void onTop(const QJsonObject& reply);
    void onMyRanks(const QJsonObject& reply);

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<LoadingProgress> loading_;
    Inject<Dialog> dialog_;
    Inject<MyUserModel> me_;
    /// Owns the replies of the latest tap; a new tap drops those of the one before.
    Scope tap_;
    Ref<TopView> popup_;
    /// The own ranks, while the popup is still to come.
    std::optional<QJsonObject> myRanks_;
};

} // namespace zelk
