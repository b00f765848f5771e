#pragma once

#include "room/view/tutorial/TutorialPages.h"

namespace zelk {

/// Five coach marks over the zone map, leafed through by tapping anywhere.
class TutorialView : public Sprite {
public:
    static constexpr int PAGE_COUNT = 5;

    /// For the zone that the zone map shows.
    TutorialView();

    /// Puts the page on screen, fades it in and counts it.
    void updateScreenShow(int index);

    int indexShowNow() const { return indexShowNow_; }
    TutorialPage* screenShow() const { return arrScreen_.at(indexShowNow_); }

    Child<TextField> txtStatus{this,
                               {.y = 20,
                                .z = 1,
                                .width = 350,
                                .height = 40,
                                .css = "font=UTM Avo;size=17;color=0xFFFFFF;italic=true;align=center"}};

private:
    void show(int index);

    std::vector<Ref<TutorialPage>> arrScreen_;
    int indexShowNow_ = 0;
};

} // namespace zelk
