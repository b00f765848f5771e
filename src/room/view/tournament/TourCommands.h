#pragma once

#include "platform/injection/Command.h"
#include "room/model/vo/JoinVO.h"

namespace zelk {

class IQZModal;
class LdrModel;
class QZExtEvent;
class SceneModel;
class TourModel;

/// Opens the popup to wait in, while a seating is open, and asks to take part.
class TourJoinCmd : public Command {
public:
    void execute(const TourJoinVO& vo);

private:
    Inject<TourModel> tour_;
    Inject<LdrModel> ldr_;
    Inject<SceneModel> scene_;
    Inject<IQZModal> modal_;
};

/// "z": the list of the final's tables.
class TourFinalListCommand : public Command {
public:
    void execute(const QZExtEvent& event);

private:
    Inject<IQZModal> modal_;
};

} // namespace zelk
