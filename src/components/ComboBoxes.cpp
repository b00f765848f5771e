/*
 * Dresses two combo boxes in pictures. Each passes a box skin, a row skin and a text format to the
 * base class, and the inner rectangle of each skin is computed from its up picture, so a picture
 * of another size needs no new numbers here.
 */
#include "components/ComboBoxes.h"

#include "components/ImgList.h"
#include "components/TxtFormat.h"
#include "framework/ImgResource.h"

namespace zelk {

namespace {

// A box picture of 300 x 45 gives a rectangle from 10 to 249, since 300 - 45 - 16 is 239. The 51
// left at the right end hold the arrow.
Skin boxSkin(const Picture& up, Art hover, Art locked) {
    // The arrow is part of the picture, in a square at its right end.
    return {up, hover, hover, locked, QRectF(10, 0, up.width() - up.height() - 16, up.height())};
}

Skin rowSkin(const Picture& up, Art hover) {
    return {up, hover, hover, {}, QRectF(1, 1, up.width() - 2, up.height() - 2)};
}

} // namespace

BasicCombobox::BasicCombobox()
    : ComboBox(boxSkin(ImgList::cbb_box_up, ImgList::cbb_box_hover, ImgList::cbb_box_lock),
               rowSkin(ImgList::cbb_item_up, ImgList::cbb_item_hover), TxtFormat::avoBold(13, 0xFFEBCA)) {}

RoomComboBox::RoomComboBox()
    : ComboBox(boxSkin(ImgResource::room_cbb_box_up, ImgResource::room_cbb_box_hover, ImgResource::room_cbb_box_lock),
               rowSkin(ImgResource::room_cbb_item_up, ImgResource::room_cbb_item_hover),
               TxtFormat::avoBold(17, Colors::WHITE)) {
    ScrollBar* bar = dropdown->verticalScrollBar;
    // The two pictures bear each other's names.
    bar->track->setSkin({ImgResource::cbb_thumb_up});
    bar->thumb->setSkin({ImgResource::cbb_track_up});
    bar->setArrows({ImgResource::cbb_arrow_up}, {ImgResource::cbb_arrow_down});
}

} // namespace zelk
