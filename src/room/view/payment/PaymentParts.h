#pragma once

#include "framework/Child.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"

#include <QJsonArray>

// What the store popup and the scratch-card popup share: the promotion box, the coins box and their numbers.
namespace zelk {

/// The small button beside a promotion that opens its table.
struct BtnChiTiet : SimpleButton {
    BtnChiTiet() : SimpleButton(Art{"economy/btn_chi_tiet"}) {}
};

/// One row of the promotion box: a name in markup at the left, a value, and perhaps a note after the value.
class PromotionRow : public Sprite {
public:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 30;
    static constexpr double VALUE_X = 196;

    explicit PromotionRow(const QString& nameMarkup);

    void setValue(const QString& value);
    const QString& value() const { return txtValue->text(); }
    /// Follows the value, as "+ 50K" does.
    void setNote(const QString& note);

    Child<TextField> txtName{this};
    Child<TextField> txtValue{this};
    Child<TextField> txtNote{this};
};

/// The five rows of a promotion over a paper panel: the event, the method's bonus, VIP, the day's total, and the sum.
class PromotionBox : public Sprite {
public:
    enum Row { Event, Vip, Accumulated, Method, Total };

    /// The method's row comes second, or fourth.
    PromotionBox(const QString& methodName, bool methodSecond);

    PromotionRow* row(Row row) const { return rows_[row]; }
    /// Reads back the four values and writes their sum, or "..." when one of them is no number.
    void showTotal();

    Child<Bitmap> bg{this, Art{"economy/promotion_box"}};
    Child<BtnChiTiet> btnChiTietCongThan{this};
    Child<BtnChiTiet> btnChiTietCongDon{this};

private:
    std::array<PromotionRow*, 5> rows_{};
};

/// "Nhận được: " the coins in bold " Bảo", on a gold strip.
class CoinsBox : public Sprite {
public:
    CoinsBox();

    /// "NaN" for none.
    void setCoins(std::optional<qint64> coins);

    Child<Bitmap> bg{this, Art{"economy/coins_box"}};
    Child<TextField> txtNhanDuoc{this};
};

namespace PaymentFormat {

/// The shortest decimal text that reads back as the same double: 10, 1.1111111111111112.
QString number(double value);
/// A bonus of coins as a share of the base coins of a price in thousands of VND; "..." for none.
QString bonusPercent(const QJsonValue& bonusCoins, int priceThousands);
/// An entry of a list followed by "%"; "..." for none.
QString percentAt(const QJsonArray& list, int index);
/// The entry as a whole number, when the list has one.
std::optional<qint64> wholeAt(const QJsonArray& list, int index);
/// The support number as four, two and four digits joined by dots.
QString supportPhone();

} // namespace PaymentFormat

} // namespace zelk
