#pragma once

#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/injection/Mediator.h"

#include <QImage>

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class LdrModel;
class LoadingProgress;
class MyUserModel;
class GestureEvent;
class MouseEvent;
struct AvatarChangeSignal;

/// The whole canvas: the picture under a fixed square, which the player moves and zooms until the square holds the
/// part to keep.
class AvatarEditView : public Sprite {
public:
    static constexpr double ButtonRangeWidth = 120;
    static constexpr double LineWidthHaft = 3;
    static constexpr int UploadSide = 196;

    /// Null when the picture cannot be used.
    static Ref<AvatarEditView> fromPicture(const QImage& img);
    explicit AvatarEditView(const QImage& fitted);

    static double rectSize();
    /// Keeps the picture over the whole square.
    void applyBounds();
    /// Zooms by `factor` about a point of the stage, never below the first fit.
    void zoom(double factor, QPointF stagePoint);
    /// What the square shows, at `UploadSide` pixels a side.
    QImage crop() const;

    QRectF anchor;
    Child<Shape> background{this};
    Child<Sprite> imageView{this};
    Bitmap* const bmp = imageView->addNew<Bitmap>();
    Child<Sprite> overlayView{this};
    Shape* const rectView = overlayView->addNew<Shape>();
    Child<SimpleButton> btnOk{this, Art{"profile/btn_doi_avatar"}};
    Child<SimpleButton> btnBack{this, Art{"profile/btn_huy_avatar"}};

private:
    void drawBackGround();
    void drawOverLay();
    void drawAnchor();
};

/// Moves, zooms and uploads the picture.
class AvatarEditMediator : public Mediator<AvatarEditView> {
private:
    void onRegister() override;
    void onPress();
    void onRelease();
    void onPan(const GestureEvent& event);
    void onZoom(const GestureEvent& event);
    void upload();

    Inject<IQZModal> modal_;
    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LdrModel> ldrModel_;
    Inject<MyUserModel> me_;
    Inject<LoadingProgress> loading_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
    bool dragging_ = false;
    bool panning_ = false;
    bool zooming_ = false;
};

} // namespace zelk
