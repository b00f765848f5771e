#pragma once

#include "board/logic/BoardLogic.h"
#include "board/model/PlayModel.h"
#include "board/signals/PlaySignals.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/Command.h"

// The end of a game, the way to the next, and the way back into a running one.
namespace zelk {

class TourModel;
struct ShowTimeOutMsgSignal;

/// "s": the game is over.
class SumUpReceivedCommand : public Command {
public:
    void execute(const SumUpVO& summary);

private:
    Inject<BoardModel> board_;
    Inject<SceneModel> scene_;
    Inject<TourModel> tour_;
    Inject<HideTimeCounterSignal> hideTimeCounterSignal_;
    Inject<StopPlaySignal> stopPlaySignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
    Inject<ShowSumUpSignal> showSumUpSignal_;
    Inject<BoardStatusChangedSignal> boardStatusChangedSignal_;
};

/// "o": the table is reset for the next game.
class StopGameCommand : public Command {
public:
    void execute();

private:
    Inject<BoardModel> board_;
    Inject<PlayModel> play_;
    Inject<BoardLogic> boardLogic_;
    Inject<StopGameSignal> stopGameSignal_;
    Inject<StartCounterSignal> startCounterSignal_;
};

/// "r": replays the running game through the handlers of live messages. A table does so only once.
class ResumeBoardCommand : public Command {
public:
    void execute(const ResumeVO& snapshot);

private:
    template <class VO>
    void replay(QZExtEvent::Code code, const VO& record) {
        dispatch(QZExtEvent(code, std::make_shared<VO>(record)));
    }

    Inject<BoardModel> board_;
    Inject<ResumeCompletedSignal> resumeCompletedSignal_;
};

/// Replaces the countdown to the deal. The owner's runs out first, so the others never see theirs end in vain.
class ShowTimeCounterCommand : public Command {
public:
    void execute(ShowTimeCounterVO counter);

private:
    Inject<BoardModel> board_;
    Inject<HideTimeCounterSignal> hideTimeCounterSignal_;
    Inject<AddTimeCounterSignal> addTimeCounterSignal_;
};

} // namespace zelk
