/*
 * Sets up the question, the three scoring options in one radio group, and the deal button.
 */
#include "board/view/popups/CalcScoreHisSelectView.h"

#include "framework/ViewUtils.h"

namespace zelk {

CalcScoreHisSelectView::CalcScoreHisSelectView(std::function<void(bool)> callbackFunction)
    : PopupZelk(332, 232), calbackFunction(std::move(callbackFunction)) {
    txtMsg->setWordWrap(true);
    txtMsg->setHtmlText(u"Bàn chơi có 1 người thoát,<br> bạn muốn tính điểm tiếp thế nào ?"_s);
    for (CustomRadio* option : {continueMode.get(), dropMode.get(), newMode.get()}) {
        option->setGroupName(u"radioGroupScoreType"_s);
        option->setSize(22, 22);
        option->setTextPadding(12);
    }
    // With an option selected from the start, pressing btnChia without touching the radio buttons
    // is valid and deals with SCORE_REMAINING.
    continueMode->setSelected(true);
    ViewUtils::alignCenterHor(btnChia, bgInner);
}

} // namespace zelk
