/*
 * Connects taps on the pager and its pages to turning, closing and opening links. Turning past
 * either end closes the pager.
 */
#include "room/view/notice/BigNoticeMediator.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace zelk {

void BigNoticeMediator::onRegister() {
    addClickListener(view()->bg, [this] { turnTo(view()->indexNow() + 1); });
    addClickListener(view()->bgBack, [this] { turnTo(view()->indexNow() - 1); });
    for (const DataImageNotice& notice : view()->data()) {
        // The cast relies on each notice's image being an `ImgBigNoticeView`, so whoever fills the
        // data must put one there.
        auto* page = static_cast<ImgBigNoticeView*>(notice.image.get());
        addClickListener(page->btnClose, &BigNoticeMediator::close);
        addClickListener(page->picture, [link = notice.link] { openLink(link); });
    }
}

void BigNoticeMediator::turnTo(int index) {
    // With three notices, both 3 and -1 close the pager.
    if (index < 0 || index >= std::ssize(view()->data()))
        return close();
    view()->updateView(index);
}

void BigNoticeMediator::openLink(const QString& link) {
    if (!link.isEmpty())
        platform().device->openLink(link);
}

} // namespace zelk
