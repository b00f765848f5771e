#pragma once

#include "chat/ClipScript.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// Plays an emoticon's script: its drawing moves and, where it has a second pose, alternates with it.
/// The origin is the middle of the drawing. It runs only on a stage.
class EmoticonClip : public Sprite {
public:
    static constexpr Millis FRAME_TIME = 40ms;

    explicit EmoticonClip(const ClipScript& script);

    const Playhead& playhead() const { return playhead_; }
    const Picture& picture() const { return drawing_->picture(); }

private:
    void run();
    void step();
    void draw();

    const ClipScript& script_;
    Playhead playhead_;
    Picture restingPose_;
    Picture secondPose_;
    Sprite* pivot_ = addNew<Sprite>();
    Bitmap* drawing_ = pivot_->addNew<Bitmap>();
    Connection ticker_;
};

} // namespace zelk
