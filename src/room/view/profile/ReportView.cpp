/*
 * Builds the form for reporting another player and sends the report. The view fixes the reported
 * uid and name on construction; on a click, the mediator maps the selected row of the list to one
 * of two service calls and closes the popup.
 */
#include "room/view/profile/ReportView.h"

#include "framework/ViewUtils.h"
#include "room/services/IReportService.h"

namespace zelk {
namespace {

// Row of the avatar entry in cbReportType. It must match the order in which the constructor adds
// the items; the other row is taken as a report of the name.
constexpr int AVATAR = 0;

} // namespace

ReportView::ReportView(QString reportedUid, QString reportedName)
    : PopupZelk(390, 430, u"Báo Cáo Người Chơi"_s), uid(std::move(reportedUid)), uname(std::move(reportedName)) {
    txtInfo->setWordWrap(true);
    // The name is the player's own writing.
    txtInfo->setHtmlText(u"Bạn đang báo cáo người chơi: <b>"_s + uname.toHtmlEscaped() + u"</b>"_s);
    cbReportType->addItem(u"Ảnh đại diện không phù hợp."_s);
    cbReportType->addItem(u"Tên tài khoản không hợp lệ."_s);
    cbReportType->setSelectedIndex(0);
    txtNotice->setWordWrap(true);
    txtNotice->setBorder(0xC9AC72);
    txtNotice->setHtmlText(
        u"Để báo cáo các sai phạm, bạn có thể vào diễn đàn, đăng nhập với tài khoản game của mình.Sau đó bạn vào mục: "
        "<b>“Phạt Vạ”</b> và gửi nội dung kèm bằng chứng báo cáo (hình ảnh/mô tả) vào mục tương ứng.<br><br/>Đối với "
        "các trường hợp báo cáo ảnh đại diện không phù hợp, ảnh đại diện của người bị báo cáo sẽ bị ẩn."_s);
    txtNotice1->setWordWrap(true);
    ViewUtils::alignCenterHor(btnReport, bg);
}

void ReportMediator::onRegister() {
    addClickListener(view()->btnReport, &ReportMediator::submit);
}

void ReportMediator::submit() {
    // QString::toInt() gives 0 for text that isn't a number.
    const int uid = view()->uid.toInt();
    if (view()->cbReportType->selectedIndex() == AVATAR)
        reportService_->reportAvatar(uid);
    else
        reportService_->reportUserName(uid);
    // Closes at once, without waiting for an outcome of the report.
    close();
}

} // namespace zelk
