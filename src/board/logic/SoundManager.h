#pragma once

#include "board/model/BoardModel.h"
#include "board/signals/PlaySignals.h"
#include "platform/injection/Actor.h"

namespace zelk {

class ISoundService;
struct SoundCtrlSignal;

/// The voice that comments on the game. It hears each message after the table has applied it, and is silent until the
/// sound switch says otherwise.
class SoundManager : public Actor {
public:
    SoundManager();

private:
    void onSoundCtrl(bool soundOn, bool musicOn);
    void onPlay(const PlayVO& play);
    void say(const QStringList& keys);

    /// The key of the comment, for the table as the play has left it; empty when there is nothing to say.
    QString commentOn(const PlayVO& play) const;
    QString commentOnDraw() const;
    QString commentOnEat(const QZPlayer& eater) const;
    QString commentOnDiscard(const QZPlayer& actor, int card) const;
    QString commentOnLayDown(const QZPlayer& actor, const PlayVO& play) const;

    Inject<BoardModel> board_;
    Inject<ISoundService> soundService_;
    Inject<SoundCtrlSignal> soundCtrlSignal_;
    Inject<RequestPlaySoundSignal> requestPlaySoundSignal_;
    bool soundOn_ = false;
};

} // namespace zelk
