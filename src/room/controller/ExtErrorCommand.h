#pragma once

#include "platform/injection/Command.h"
#include "room/model/vo/SessionVO.h"

namespace zelk {

class Dialog;
class MyUserModel;
class SceneModel;
class TourModel;
class ViewedUser;

/// "x": tells the player why the server refused something, and ends the join that it was about.
class ExtErrorCommand : public Command {
public:
    void execute(const ExtErrVO& error);

private:
    void refuseJoin(const QString& message, const QString& title = u"Thông Báo"_s);
    void onDebtExpired();
    void dropOutOfTournament(ExtErrVO::Reason reason);
    QString whyNotSeated() const;

    Inject<SceneModel> scene_;
    Inject<TourModel> tour_;
    Inject<MyUserModel> me_;
    Inject<ViewedUser> viewedUser_;
    Inject<Dialog> dialog_;
};

} // namespace zelk
