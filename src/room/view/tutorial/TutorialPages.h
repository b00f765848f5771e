#pragma once

#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace zelk {

/// One coach mark: the guide, an arrow at what the page shows, and the guide's words in a bubble.
class TutorialPage : public Sprite {
public:
    enum class Arrow { None, Down, Left, Up };
    enum class Facing { Left, Right };

    /// Fades the guide in, and then the bubble with its words.
    void animation();

    Child<Bitmap> figure{this, {.z = 1}};
    Child<Bitmap> bubble{this, {.z = 2}};
    Child<TextField> txtBubble{this, {.z = 3}};
    Child<Bitmap> arrow{this, {.z = 4}};

protected:
    TutorialPage(const QString& words, Facing facing, Arrow arrowKind, bool isBubbleMirrored);

    /// The guide stands with the feet at `feet`; the bubble floats over the shoulder that the guide faces.
    void placeGuide(QPointF feet);
    /// The arrow's tip touches `tip`.
    void pointAt(QPointF tip);

private:
    Facing facing_;
    Arrow arrowKind_;
};

/// The play-now button.
class Tutorial1 : public TutorialPage {
public:
    Tutorial1();

    Child<Bitmap> button{this, Art{"lobby/choi_ngay_up"}};
};

/// A place of the zone map.
class Tutorial2 : public TutorialPage {
public:
    explicit Tutorial2(int zone);

    Child<Bitmap> area{this};
};

/// The choice between small and big stakes.
class Tutorial3 : public TutorialPage {
public:
    explicit Tutorial3(int zone);

    Child<Bitmap> bar{this};
    Child<Bitmap> selection{this};
    Child<Bitmap> txtSmall{this};
    Child<Bitmap> txtBig{this};
    Child<Bitmap> coin{this};
};

/// The player's own bar.
class Tutorial4 : public TutorialPage {
public:
    Tutorial4();

    Child<Bitmap> profile{this};
};

/// The buttons of the top right corner.
class Tutorial5 : public TutorialPage {
public:
    Tutorial5();

    Child<Bitmap> menu{this};
};

} // namespace zelk
