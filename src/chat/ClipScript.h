#pragma once

#include <span>

namespace zelk {

/// When an emoticon's animation rests, what the pointer plays again, and how the drawing moves meanwhile.
/// Frames are numbered from 1.
struct ClipScript {
    enum class Kind {
        /// Loops from frame 2 to `last`, and rests on `rest` in its last pass.
        Counted,
        /// Plays once; the pointer starts it from `replayFrom`, even while it replays.
        Restarted,
        /// Plays once; the pointer lets it play on to `last`, from where it goes to `afterLast`.
        Resumed,
    };
    enum class Motion { Bob, Hop, Shake, Sway, Pulse, Spin, Shiver, Drift };

    /// For `replayFrom`: the clip plays on from where it rests.
    static constexpr int ONWARDS = 0;

    static std::span<const ClipScript> all();
    /// Null when no emoticon has this number.
    static const ClipScript* find(int number);

    int number = 0;
    Motion motion = Motion::Bob;
    Kind kind = Kind::Counted;
    int rest = 1;
    int last = 1;
    int afterLast = 2;
    int passes = 1;
    int replayFrom = ONWARDS;
    /// The passes that a replay counts as done.
    int replayCount = 0;
};

/// Runs a script, one frame a step.
class Playhead {
public:
    explicit Playhead(const ClipScript& script) : script_(script) {}

    int frame() const { return frame_; }
    bool isPlaying() const { return playing_; }

    void step();
    /// The pointer has come over the clip.
    void replay();

private:
    void enter(int frame);
    void rest();

    const ClipScript& script_;
    int frame_ = 1;
    int passes_ = 0;
    bool playing_ = true;
    bool hasRested_ = false;
};

} // namespace zelk
