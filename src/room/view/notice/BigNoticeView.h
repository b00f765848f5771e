#pragma once

#include "framework/DataImageNotice.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"

namespace zelk {

/// One page of the pager: a notice's picture, centred on the canvas, with a close button in its top right corner.
/// The picture starts loading at once; until it comes, and if it never does, the page holds the button alone.
class ImgBigNoticeView : public Sprite {
public:
    explicit ImgBigNoticeView(const DataImageNotice& notice);

    const DataImageNotice notice;
    /// The tap target of the picture.
    Sprite* const picture = addNew<Sprite>();
    Bitmap* const image = picture->addNew<Bitmap>();
    SimpleButton* const btnClose = addNew<SimpleButton>(Art{"notice/btn_close"});

private:
    void onLoaded(const QImage& loaded);
};

/// The pager of image notices over a veil. A tap on the veil turns to the next page, one on the strip at the left to
/// the previous one.
class BigNoticeView : public Sprite {
public:
    explicit BigNoticeView(std::vector<DataImageNotice> data);

    void updateView(int index);
    int indexNow() const { return indexNow_; }
    const std::vector<DataImageNotice>& data() const { return data_; }
    ImgBigNoticeView* page() const;

    Sprite* const bg = addNew<Sprite>();
    Sprite* const bgBack = addNew<Sprite>();
    Sprite* const spImg = addNew<Sprite>();

private:
    std::vector<DataImageNotice> data_;
    int indexNow_ = 0;
};

} // namespace zelk
