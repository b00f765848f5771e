#pragma once

#include "platform/injection/Command.h"

#include <QString>

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class ViewedUser;
struct ApiReply;

/// Fetches the player that `ViewedUser` names, and shows the popup. Only the latest request shows one: a reply that a
/// later request has superseded is dropped, and a popup that is open gives way to the new one.
class ViewUserDetailCommand : public Command {
public:
    void execute();

private:
    void onReply(const ApiReply& reply);
    void onFailed();

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
    Inject<ViewedUser> viewedUser_;
    QString uid_;
    qint64 ip_ = 0;
};

} // namespace zelk
