/*
 * Connects the popup's two phone lines and two buttons to the dialler and to the device's links.
 * The handlers read Consts at the click, so a number replaced after registration is the one
 * dialled.
 */
#include "room/view/shell/SupportInfoMediator.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace zelk {

void SupportInfoMediator::onRegister() {
    addClickListener(view()->tong_dai_phone, [] { QZUtils::dial(Consts::PHONE_SUPPORT); });
    addClickListener(view()->hotline_value, [] { QZUtils::dial(Consts::PHONE_HOTLINE); });
    addClickListener(view()->btnDiendan, [] { platform().device->openLink(Consts::LINK_FORUM); });
    addClickListener(view()->btnFacebook, [] { platform().device->openLink(Consts::LINK_FANPAGE); });
}

} // namespace zelk
