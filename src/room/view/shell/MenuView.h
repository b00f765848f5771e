#pragma once

#include "components/TextFields.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "room/view/shell/ShellButtons.h"

namespace zelk {

/// The menu that drops down from the button in the top right corner.
class MenuView : public Sprite {
public:
    MenuView();

    /// During a store's review, support is left out.
    void updateItems(bool inBoard, bool review = false);
    void show();
    void hide();
    /// The unread private messages, on the friends item.
    void setNotify(int count);

    Child<SimpleButton> btnFriend{this, Art{"lobby/btn_friend"}};
    Child<SimpleButton> btnConfig{this, Art{"lobby/btn_config"}};
    /// The table's settings.
    Child<SimpleButton> btnSetting{this, Art{"lobby/btn_setting"}};
    Child<SimpleButton> btnKick{this, Art{"lobby/btn_kick"}};
    Child<SimpleButton> btnSupport{this, Art{"lobby/btn_ho_tro"}};
    Child<SimpleButton> btnLogout{this, Art{"lobby/btn_logout"}};
    Bitmap* const counterBg = btnFriend->addNew<Bitmap>(ImgResource::CHAT_COUNTER_BG);
    FitTextField* const txtNum = btnFriend->addNew<FitTextField>(TxtFormat::avoBold(15, Colors::WHITE));

private:
    Child<Bitmap> arrow_{this, ImgResource::ARROW_DOWN};
};

} // namespace zelk
