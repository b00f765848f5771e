#pragma once

#include "platform/events/Ref.h"

#include <QString>

namespace zelk {

class Sprite;

/// One image notice of the web site.
struct DataImageNotice {
    QString url;
    /// What a tap opens; empty for nothing.
    QString link;
    int x = 0;
    int y = 0;
    int index = 0;
    /// The page that shows it, once that is built.
    Ref<Sprite> image;
};

} // namespace zelk
