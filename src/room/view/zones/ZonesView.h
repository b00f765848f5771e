#pragma once

#include "room/view/zones/ZoneView.h"

namespace zelk {

/// The entrance: holds the map of the zone that is shown. The maps' grounds lie in a layer of their own, so that the
/// lobby's panels can lie between them and the signs.
class ZonesView : public Sprite {
public:
    /// The new map pushes the old one out; a higher zone comes from the right.
    void showZone(int zone);

    /// Null until a zone is shown.
    ZoneView* zoneView() const { return zoneView_; }
    /// The maps' grounds. The root view puts it beneath this view, which shows and hides it with itself.
    Sprite* ground() const { return ground_; }
    void setVisible(bool visible) override;
    /// Whether the object is part of a map, on its ground or over it.
    bool holds(const DisplayObject* object) const { return contains(object) || ground_->contains(object); }

private:
    const Ref<Sprite> ground_ = make<Sprite>();
    Ref<ZoneView> zoneView_;
};

} // namespace zelk
