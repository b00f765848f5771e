/*
 * Declares the report popup and its mediator. The view carries the identity of the reported player
 * along with its controls, so the mediator needs no more than the view and the report service to
 * submit.
 */
#pragma once

#include "components/Buttons.h"
#include "components/ComboBoxes.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"

namespace zelk {

class IReportService;

/// "Báo Cáo Người Chơi": another player's avatar or name.
class ReportView : public PopupZelk {
public:
    // Both values come from the caller; the name is used for display, the uid for the report
    // itself.
    ReportView(QString uid, QString uname);

    const QString uid;
    const QString uname;

    // Has no text here, since its sentence includes the name and is composed in the constructor.
    Child<TextField> txtInfo{this, {.x = 20, .y = 45, .width = 350, .height = 48, .css = "font=Tahoma;size=16"}};
    Child<TextField> txtReportType{
        this,
        {.x = 20, .y = 104, .width = 120, .height = 24, .css = "font=Tahoma;size=16", .text = u"Loại báo cáo:"_s}};
    // Spans y 150 to 300, which leaves 12 pixels before the line below it at 312.
    Child<TextField> txtNotice{
        this, {.x = 20, .y = 150, .width = 350, .height = 150, .css = "font=Tahoma;size=14;color=0x472108"}};
    Child<TextField> txtNotice1{this,
                                {.x = 20,
                                 .y = 312,
                                 .width = 350,
                                 .height = 44,
                                 .css = "font=Tahoma;size=14;italic=true;color=0x7A1712;align=center",
                                 .text = u"Báo cáo của bạn sẽ được BQT Korvel xử lý trong vòng 24 giờ."_s}};
    // Given no x, because the constructor centres it on the background.
    Child<BtnZelkMedium> btnReport{this, {.y = 362, .label = u"Báo cáo"_s}};
    /// Above the notice, which its list covers when open.
    Child<BasicCombobox> cbReportType{this, {.x = 140, .y = 100, .z = 1, .width = 230}};
};

class ReportMediator : public PopupMediator<ReportView> {
private:
    void onRegister() override;
    void submit();

    Inject<IReportService> reportService_;
};

} // namespace zelk
