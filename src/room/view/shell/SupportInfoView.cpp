/*
 * Builds the support popup: a ruled box with the main number and the hours, and a framed hotline
 * below it. Each line goes through write(), which formats it and centres it on khungInfo, so the
 * box is drawn before the lines. writePhone() adds the colour, the dotted number and the tapping.
 */
#include "room/view/shell/SupportInfoView.h"

#include "framework/Consts.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"

namespace zelk {
namespace {

constexpr double COLUMN_WIDTH = 285;
constexpr Rgb PHONE_COLOR = 0x9A1B14;
constexpr Rgb RULE_COLOR = 0xCDB27A;

void drawBox(Shape* box, const QRectF& area) {
    box->graphics().drawRoundRect(area, 20, rgba(0xFFFBF0), stroke(1, RULE_COLOR));
}

} // namespace

SupportInfoView::SupportInfoView() : PopupZelk(325, 340, u"Hỗ trợ"_s) {
    drawBox(khungInfo, {0, 0, COLUMN_WIDTH, 78});
    khungInfo->graphics().drawLine({16, 31}, {COLUMN_WIDTH - 16, 31}, stroke(1, RULE_COLOR));
    write(game_name, TxtFormat::avoBold(19, Colors::INK), QZUtils::getName() + u" v"_s + QZUtils::getVersion());
    write(tong_dai_label, TxtFormat::avoBold(16, Colors::INK), u"Tổng Đài Hỗ Trợ"_s);
    write(time_support, TxtFormat::avoBold(15, Colors::INK), u"Thời gian hỗ trợ: 9:00 - 23:00"_s);
    writePhone(tong_dai_phone, 28, Consts::PHONE_SUPPORT);
    writePhone(hotline_value, 20, Consts::PHONE_HOTLINE);
    // The frame is taken from the number's own bounds, 16 wider on each side and 4 higher above
    // and below, so the text has to be set first. Without a hotline no frame is drawn.
    if (hotline_value->isVisible())
        drawBox(khungHotline, hotline_value->bounds().adjusted(-16, -4, 16, 4));
}

void SupportInfoView::write(FitTextField* line, const TextFormat& format, const QString& text) {
    line->setTextFormat(format);
    line->setText(text);
    line->setMouseEnabled(false);
    ViewUtils::alignCenterHor(line, khungInfo);
}

void SupportInfoView::writePhone(FitTextField* line, double size, const QString& number) {
    write(line, TxtFormat::avoBold(size, PHONE_COLOR), QZUtils::formatPhoneAddDot(number));
    line->setVisible(!number.isEmpty());
    // write() has just switched the mouse off, so this has to follow it for the number to take
    // taps.
    line->setMouseEnabled(true);
    line->setButtonMode(true);
}

} // namespace zelk
