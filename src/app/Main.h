#pragma once

#include "components/Buttons.h"
#include "framework/Child.h"
#include "framework/ImgResource.h"
#include "platform/display/Bitmap.h"
#include "room/view/account/LoginView.h"
#include "room/view/shell/BottomSelectionView.h"
#include "room/view/shell/MenuView.h"
#include "room/view/shell/MyUserView.h"
#include "room/view/shell/ShellButtons.h"
#include "room/view/shell/SplashView.h"
#include "room/view/zones/ZonesView.h"

namespace zelk {

class Injector;
class ModularSignalContext;

/// The root view: everything that the player sees is inside it. On the stage it starts the application context.
class Main : public Sprite {
public:
    Main();
    ~Main() override;

    /// Sets the stage and the live canvas up, before any child is made.
    void init();
    void buildActionButtons();
    /// Packs the visible buttons of the top right corner.
    void setPositionBtn(double padding = 5);
    void dispose();

    /// The application context's, once it has started.
    Injector* injector() const;

    Child<Bitmap> bg{this, ImgResource::ZONE, {.z = -1}};
    LateChild<ZonesView> zonesView{this};
    /// The date and time, shown only on screenshots.
    LateChild<TextField> txtTime{
        this, {.x = 800, .y = 10, .width = 160, .height = 25, .css = "font=Tahoma;size=16;color=0xFFFFFF"}};
    LateChild<MyUserView> myView{this, {.x = 2, .z = 1}};
    LateChild<BangXepHang> btnRanking{this, {.z = 1}};
    LateChild<BtnLeave> btnLeaveBoard{this, {.z = 2}};
    LateChild<BtnLeave> btnLeaveRoom{this, {.z = 2}};
    LateChild<BtnNotice> btnNotice{this, {.z = 2}};
    LateChild<BtnCamera> btnCam{this, {.z = 2}};
    LateChild<BottomSelectionView> zoneSelection{this, {.z = 2}};
    LateChild<Gift> btnFreeCoin{this, {.z = 3}};
    LateChild<LoginView> loginView{this, {.z = 3}};
    Child<MenuNotifyButton> btnMenu{this, make<MenuNotifyButton>(make<BtnMenu>()), {.z = 3}};
    /// Empty: it marks the index at which the room screen is inserted.
    LateChild<Sprite> roomView{this, {.z = 4}};
    LateChild<MenuView> menu{this, {.z = 5}};
    LateChild<SplashView> splash{this, {.z = 5}};

private:
    void allowFullscreen();
    void doLayout();

    Ref<ModularSignalContext> context_;
};

} // namespace zelk
