#pragma once

#include "platform/controls/CheckBox.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A player's name and coins beside an action (invite, kick) that a tap performs once: the row then stays selected.
/// It measures 234 x 58 and reaches 22 above its origin.
class PlayerInfoView : public CheckBox {
public:
    explicit PlayerInfoView(const Picture& iconUp, const Picture& iconDone = {}, const Picture& iconDis = {});

    const QString& txtName() const { return name_->text(); }
    void setTxtName(const QString& name) { name_->setText(name); }
    const QString& txtCoin() const { return coins_->text(); }
    void setTxtCoin(const QString& coins) { coins_->setText(coins); }
    const Picture& icon() const { return icon_->picture(); }

    /// The player whom the row stands for.
    int ID = 0;

protected:
    void layOut() override;

private:
    Skin icons_;
    Bitmap* icon_ = addNew<Bitmap>();
    TextField* name_ = addNew<TextField>();
    TextField* coins_ = addNew<TextField>();
};

} // namespace zelk
