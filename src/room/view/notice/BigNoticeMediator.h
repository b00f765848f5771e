#pragma once

#include "components/PopupMediator.h"
#include "room/view/notice/BigNoticeView.h"

namespace zelk {

/// Turns the pager's pages, opens a notice's link, and closes the pager.
class BigNoticeMediator : public PopupMediator<BigNoticeView> {
private:
    void onRegister() override;
    void turnTo(int index);

    /// With http or https only.
    static void openLink(const QString& link);
};

} // namespace zelk
