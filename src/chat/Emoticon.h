#pragma once

#include "chat/EmoticonSet.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// The animated emoticon of one shortcut of the embedded set. It is empty when there is no such shortcut or clip.
class Emoticon : public Sprite {
public:
    /// Before scaling. Drawings may reach a little beyond their width.
    static constexpr QSizeF USUAL_SIZE{20, 28};

    explicit Emoticon(int emotIndex, double scale = EmoticonSet::SCALE);

    int emotIdx() const { return emotIdx_; }
    QString shortcut() const { return EmoticonSet::embedded().shortcuts.value(emotIdx_); }
    /// The width that the set gives it, as scaled.
    double realWidth() const { return realWidth_; }

private:
    int emotIdx_;
    double realWidth_;
};

} // namespace zelk
