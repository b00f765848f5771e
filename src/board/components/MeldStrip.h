#pragma once

#include "board/rules/Zelk.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// Melds side by side, as the lay-down dialogs show them. It shrinks where they need more than `maxWidth`.
class MeldStrip : public Sprite {
public:
    MeldStrip(const rules::Zelks& melds, const rules::Cards& tinted, double maxWidth);
};

} // namespace zelk
