#pragma once

#include "board/logic/IBoardView.h"
#include "board/logic/PlayLogic.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/Command.h"

namespace zelk {

/// "g": an accusation was right, which stops play, or wrong, which costs the accuser a stake.
class BatBaoCommand : public Command {
public:
    void execute(QZExtEvent& event);

private:
    void onRight(const PlayVO& accusation);
    void onWrong(const PlayVO& accusation);

    Inject<BoardModel> board_;
    Inject<PlayLogic> playLogic_;
    Inject<IBoardView> boardView_;
    Inject<StopPlaySignal> stopPlaySignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
};

} // namespace zelk
