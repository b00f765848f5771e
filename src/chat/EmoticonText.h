#pragma once

#include "chat/EmoticonSet.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace zelk {

/// How a text makes room for its emoticons, and when and where they appear.
struct EmoticonStyle {
    /// In place of each shortcut.
    int spaces = 0;
    Millis delay = 0ms;
    double scale = 1;
    /// From the box of the first space.
    QPointF offset;
};

/// Plain text with animated emoticons in place of its shortcuts. The owner formats, sizes and wraps `field`, which
/// stands at the origin; the emoticons go where their gaps are once the style's delay is over.
class EmoticonText : public Sprite {
public:
    static constexpr EmoticonStyle CHAT_LINE{.spaces = 7, .delay = 100ms, .scale = 0.9, .offset = {2, -4}};
    static constexpr EmoticonStyle SEAT_BUBBLE{.spaces = 9, .delay = 50ms, .scale = 1, .offset = {12, -2}};

    explicit EmoticonText(const EmoticonStyle& style) : style_(style) {}

    /// The emoticons of the text before go, those that have not appeared yet included.
    void setText(const QString& text);

    TextField* const field = addNew<TextField>();

private:
    void layEmoticons(const std::vector<EmoticonSet::Gap>& gaps);

    EmoticonStyle style_;
    Sprite* emoticons_ = addNew<Sprite>();
    Connection pending_;
};

} // namespace zelk
