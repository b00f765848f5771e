/*
 * Steps through frames by exchanging one child at the back. Every change of frame goes through
 * `enter`, whether it comes from a goto, the first `addFrame` or the ticker. `playing_` holds what
 * was asked for, while the ticker runs only if the clip is also on a stage.
 */
#include "platform/display/MovieClip.h"

#include "platform/events/Scheduler.h"

namespace zelk {

MovieClip::MovieClip() {
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { runTicker(playing_); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { runTicker(false); });
}

int MovieClip::addFrame(Ref<DisplayObject> content, const QString& label) {
    frames_.push_back({std::move(content), label});
    if (current_ == 0)
        enter(1);
    return totalFrames();
}

void MovieClip::addFrameScript(int frame, Callback<> script) {
    // The first frame is entered as soon as it is added, so a script set here for it runs only
    // when it is entered again.
    if (frame >= 1 && frame <= totalFrames())
        frames_[frame - 1].script = std::move(script);
}

QString MovieClip::currentLabel() const {
    return current_ > 0 ? frames_[current_ - 1].label : QString();
}

int MovieClip::frameOf(const QString& label) const {
    const auto found = std::ranges::find(frames_, label, &Frame::label);
    return found == frames_.end() ? 0 : static_cast<int>(found - frames_.begin()) + 1;
}

void MovieClip::play() {
    playing_ = true;
    runTicker(stage() != nullptr);
}

void MovieClip::stop() {
    playing_ = false;
    runTicker(false);
}

void MovieClip::gotoAndStop(int frame) {
    // Stops before entering, so that a `play` in the frame's script has the last word.
    stop();
    enter(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    enter(frame);
}

void MovieClip::enter(int frame) {
    if (frame < 1 || frame > totalFrames() || frame == current_)
        return;
    DisplayObject* previous = current_ > 0 ? frames_[current_ - 1].content.get() : nullptr;
    current_ = frame;
    // A copy, because the script may add frames and so move the vector's elements.
    const Frame entered = frames_[frame - 1];
    if (entered.content != previous) {
        removeChild(previous);
        addChildAt(entered.content, 0);
    }
    entered.script();
}

void MovieClip::runTicker(bool run) {
    if (!run)
        ticker_.cancel();
    else if (!ticker_.isActive())
        ticker_ = scheduler().every(this, frameTime_, [this] { enter(current_ < totalFrames() ? current_ + 1 : 1); });
}

} // namespace zelk
