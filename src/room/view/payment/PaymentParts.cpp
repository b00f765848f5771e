/*
 * Lays out the promotion box and the coins box and turns the server's figures into their text. The
 * rows' texts are also the data: the box computes its total by parsing what its rows show. A
 * missing figure is therefore written as "...", which carries through to the total instead of
 * counting as 0.
 */
#include "room/view/payment/PaymentParts.h"

#include "components/Colors.h"
#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "platform/http/Json.h"

#include <QLocale>
#include <cmath>

namespace zelk {
namespace {

constexpr double FIRST_ROW = 8;
constexpr double DETAIL_X = 128;
const TextFormat ROW_FORMAT{.font = u"Tahoma"_s, .size = 15, .color = Colors::INK};

// The height is measured from the text, so text and format must be set first; the field is then
// centred in a row 30 high.
void oneLine(TextField* field, double x, double width) {
    field->setMouseEnabled(false);
    field->setWidth(width);
    field->setHeight(field->textHeight() + 2 * TextField::GUTTER);
    field->setPosition(x, (PromotionRow::HEIGHT - field->height()) / 2);
}

} // namespace

PromotionRow::PromotionRow(const QString& nameMarkup) {
    txtName->setDefaultTextFormat(ROW_FORMAT);
    txtName->setHtmlText(nameMarkup);
    oneLine(txtName, 12, VALUE_X - 12);
    txtValue->setDefaultTextFormat(ROW_FORMAT.with({.color = 0x9B1C12, .bold = true}));
    txtNote->setDefaultTextFormat(ROW_FORMAT.with({.color = 0x1F8A62, .bold = true}));
    setValue(u"0%"_s);
}

void PromotionRow::setValue(const QString& value) {
    txtValue->setText(value);
    oneLine(txtValue, VALUE_X, WIDTH - VALUE_X - 8);
    // The note starts where the value ends, so a new value has to move it.
    setNote(txtNote->text());
}

void PromotionRow::setNote(const QString& note) {
    txtNote->setText(note);
    // A value 40 wide puts the note at 196 + 40 + 2 = 238 and leaves it 300 - 238 - 4 = 58; a very
    // wide value leaves 0, not a negative width.
    const double x = VALUE_X + txtValue->textWidth() + 2;
    oneLine(txtNote, x, std::max(WIDTH - x - 4, 0.0));
}

PromotionBox::PromotionBox(const QString& methodName, bool methodSecond) {
    const std::array<QString, 5> names{u"KM <b>Sự kiện</b>"_s, u"KM <b>Công thần</b>"_s, u"KM <b>Cộng dồn</b>"_s,
                                       methodName, u"<b>Tổng khuyến mại:</b>"_s};
    // Indexed by Row, giving the place from the top: with methodSecond, Method goes to place 1, y
    // = 8 + 30 = 38, and Vip and Accumulated move down one.
    const std::array<int, 5> places = methodSecond ? std::array{0, 2, 3, 1, 4} : std::array{0, 1, 2, 3, 4};
    for (size_t index = 0; index < names.size(); ++index) {
        rows_[index] = addNew<PromotionRow>(names[index]);
        rows_[index]->setY(FIRST_ROW + PromotionRow::HEIGHT * places[index]);
    }
    rows_[Total]->setY(rows_[Total]->y() + 4);
    for (auto [button, row] :
         {std::pair{btnChiTietCongThan.get(), Vip}, std::pair{btnChiTietCongDon.get(), Accumulated}}) {
        // The rows were added after the buttons and would lie over them; adding a button again
        // brings it to the top.
        addChild(button);
        button->setPosition(DETAIL_X, rows_[row]->y() + (PromotionRow::HEIGHT - button->height()) / 2);
    }
}

void PromotionBox::showTotal() {
    double sum = 0;
    for (const Row part : {Event, Vip, Accumulated, Method}) {
        bool isNumber = false;
        // Takes the text before the first "%": 10%, 50%, 20% and 30% make 110%, while "..." is no
        // number and ends the sum.
        sum += row(part)->value().section(u'%', 0, 0).toDouble(&isNumber);
        if (!isNumber) {
            row(Total)->setValue(u"..."_s);
            return;
        }
    }
    row(Total)->setValue(PaymentFormat::number(sum) + u'%');
}

CoinsBox::CoinsBox() {
    txtNhanDuoc->setDefaultTextFormat(
        {.font = u"Tahoma"_s, .size = 17, .color = Colors::INK, .align = TextAlign::Center});
    txtNhanDuoc->setMouseEnabled(false);
    txtNhanDuoc->setWidth(bg->width() - 48);
    setCoins(std::nullopt);
}

void CoinsBox::setCoins(std::optional<qint64> coins) {
    txtNhanDuoc->setHtmlText(u"Nhận được: <b>%1</b> Bảo"_s.arg(coins ? QZUtils::insertDots(*coins) : u"NaN"_s));
    txtNhanDuoc->setHeight(txtNhanDuoc->textHeight() + 2 * TextField::GUTTER);
    txtNhanDuoc->setPosition(40, (bg->height() - txtNhanDuoc->height()) / 2);
}

namespace PaymentFormat {

QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString bonusPercent(const QJsonValue& bonusCoins, int priceThousands) {
    if (bonusCoins.isUndefined() || bonusCoins.isNull())
        return u"..."_s;
    const double coins = static_cast<double>(Json::toLong(bonusCoins));
    // At 100 coins per VND a price of 10 stands for 10 * 1000 * 100 = 1000000 base coins, so a
    // bonus of 300000 gives 30%.
    return number(coins / (priceThousands * 1000.0 * 100) * 100) + u'%';
}

QString percentAt(const QJsonArray& list, int index) {
    return index < list.size() ? Json::toText(list[index]) + u'%' : u"..."_s;
}

std::optional<qint64> wholeAt(const QJsonArray& list, int index) {
    if (index >= list.size() || !Json::isPresent(list[index]))
        return std::nullopt;
    return Json::toLong(list[index]);
}

QString supportPhone() {
    return QZUtils::formatPhoneAddDot(Consts::PHONE_SUPPORT);
}

} // namespace PaymentFormat

} // namespace zelk
