#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Callback.h"

namespace zelk {

/// A sprite that shows one of its frames, numbered from 1, behind its other children.
/// It stands at the first frame until `play`, loops, and runs only while it is on a stage.
class MovieClip : public Sprite {
public:
    MovieClip();

    /// `content` may be null, or the same object for several frames. Returns the frame's number.
    int addFrame(Ref<DisplayObject> content, const QString& label = {});
    /// Runs each time that the frame is entered.
    void addFrameScript(int frame, Callback<> script);
    void setFrameTime(Millis time) { frameTime_ = time; }

    int currentFrame() const { return current_; }
    QString currentLabel() const;
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    /// An unknown frame leaves the present one showing.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label) { gotoAndPlay(frameOf(label)); }

private:
    struct Frame {
        Ref<DisplayObject> content;
        QString label;
        Callback<> script;
    };

    int frameOf(const QString& label) const;
    void enter(int frame);
    void runTicker(bool run);

    std::vector<Frame> frames_;
    int current_ = 0;
    Millis frameTime_ = 42ms;
    bool playing_ = false;
    Connection ticker_;
};

} // namespace zelk
