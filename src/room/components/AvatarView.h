#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"
#include "platform/injection/Mediator.h"

namespace zelk {

class IReportService;
struct AvatarChangeSignal;

/// A player's picture, cut to a rounded box: `avatar->setUser(uid)`. Anywhere on the stage, its mediator does the
/// loading; a default picture shows until then, and for nobody.
class AvatarView : public Sprite {
public:
    /// Which of the site's two pictures is fetched.
    enum class Detail { Small, Large };

    /// `corner` is the diameter of the corners' arcs: the box's side gives a circle.
    explicit AvatarView(QSizeF size = {64, 64}, double corner = 8, Detail detail = Detail::Large);

    std::optional<int> uid() const { return uid_; }
    void setUser(std::optional<int> uid);
    /// Fetches the player's picture again, as after a change of the player's details.
    void reload() { userChanged_.dispatch(); }

    const Picture& picture() const { return photo_->picture(); }
    /// For an owner that sets no user, and fetches the picture itself.
    void show(const Picture& picture);

private:
    friend class AvatarMediator;

    Bitmap* photo_ = addNew<Bitmap>();
    QSizeF size_;
    Detail detail_;
    std::optional<int> uid_;
    /// Of the latest change that was announced for this player.
    qint64 date_ = -1;
    Signal<> userChanged_;
};

/// Loads an avatar's picture, and loads it again when its player changes it, or it is blocked or unblocked.
class AvatarMediator : public Mediator<AvatarView> {
private:
    void onRegister() override;
    void onRemove() override { request_.cancelAll(); }
    void onAvatarChanged(int uid, int date);
    void load();

    Inject<IReportService> reportService_;
    Inject<AvatarChangeSignal> avatarChangeSignal_;
    Scope request_;
};

} // namespace zelk
