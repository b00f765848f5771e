#pragma once

#include "platform/controls/ScrollPane.h"

namespace zelk {

/// The scroll pane of lists, 505 x 285 at first, with a slim grey bar and no ground of its own.
class CustomScrollPane : public ScrollPane {
public:
    CustomScrollPane();

    void setWidthThumb(int width) { setScrollBarWidth(width); }

protected:
    void skinBar(Skin thumb, Skin track);
};

/// With the pictured bar of the chat, the friends and the room list.
class QZScrollPane : public CustomScrollPane {
public:
    QZScrollPane();
};

/// With the thin bar of the coin history.
class CustomScrollPane_vorn3 : public CustomScrollPane {
public:
    CustomScrollPane_vorn3();
};

/// With the yellow thumb of the game results.
class CustomScrollZelkNew : public CustomScrollPane {
public:
    CustomScrollZelkNew();
};

} // namespace zelk
