#pragma once

#include "board/model/BoardModel.h"
#include "board/signals/LobbySignals.h"

namespace zelk {

/// Tells the lobby whether a game is in progress.
class MULogic : public IMULogic, public Scope {
public:
    void init() override { boardStateMunal_->add(this, &MULogic::answer); }
    void release() override { boardStateMunal_->remove(this); }

private:
    void answer(MUVO* slot) { slot->value = board_->isPlaying(); }

    Inject<BoardModel> board_;
    Inject<BoardStateMunal> boardStateMunal_;
};

} // namespace zelk
