#pragma once

#include "chat/EmoticonText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// What a player has just said, beside the avatar for a few seconds. Its origin is the tip of its tail.
class BubbleChatView : public Sprite {
public:
    BubbleChatView();

    void showMsg(int seat, const QString& text, Rgb color);

private:
    Bitmap* bubble_ = addNew<Bitmap>();
    EmoticonText* text_ = addNew<EmoticonText>(EmoticonText::SEAT_BUBBLE);
    Scope showing_;
};

} // namespace zelk
