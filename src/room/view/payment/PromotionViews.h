#pragma once

#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "platform/controls/Grid.h"

namespace zelk {

class LdrModel;

/// A read-only table of bonuses under a description: the frame of both promotion popups.
class PromotionView : public PopupZelk {
protected:
    PromotionView(int w, int h, const QString& title, Grid::Style table, const QList<QStringList>& rows,
                  const QString& description);

public:
    Child<TextField> txtDesc{this};
    Child<Grid> promotionTable;
};

/// The bonus of each VIP grade.
class VipPromotionView : public PromotionView {
public:
    VipPromotionView();

    /// The description with the link to the forum.
    const QString desc;
};

/// The bonus for what is topped up in one day.
class AccumulatedPromotionView : public PromotionView {
public:
    AccumulatedPromotionView();
};

/// Offers the link only where the web may be opened.
class VipPromotionMediator : public PopupMediator<VipPromotionView> {
private:
    void onRegister() override;

    Inject<LdrModel> ldrModel_;
};

class AccumulatedPromotionMediator : public PopupMediator<AccumulatedPromotionView> {
private:
    void onRegister() override {}
};

} // namespace zelk
