#pragma once

#include "components/TextFields.h"
#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

namespace zelk {

struct BoardInfoVO;

/// A seat on a table's thumbnail, with the frames "inactive", "active" and "playing".
class McUser : public MovieClip {
public:
    McUser();
};

/// One table in the room's grid: its number, seats, stake, and whether it is locked or has a kitty.
class BoardThumbView : public Sprite {
public:
    BoardThumbView(double width, double height, int boardNo);

    /// The table's index, from 0.
    int boardNo() const { return boardNo_; }
    /// Fades in as that table. Without `info` nothing is known of it but its number.
    void update(int boardNo, const BoardInfoVO* info);

    Child<Bitmap> bg{this, ImgResource::ROOM_BG_ROW_BOARD};
    Child<FitTextField> txtNumber{this, {.css = "font=Avo;size=36;bold=true;color=0xFFF6DC"}};
    const std::array<McUser*, 4> seats{addNew<McUser>(), addNew<McUser>(), addNew<McUser>(), addNew<McUser>()};
    Child<Bitmap> coin{this, ImgResource::COIN, {.y = 59}};
    Child<FitTextField> txtStake{this, {.css = "font=Avo;size=19;bold=true;color=0xFFE69A"}};
    Child<Bitmap> lockMark{this, ImgResource::BOARD_LOCK};
    Child<Bitmap> kittyMark{this, ImgResource::BOARD_CHICKEN};

private:
    void show(int boardNo, const BoardInfoVO* info);
    double feltCentre() const;

    int boardNo_ = 0;
};

} // namespace zelk
