/*
 * Turns the chosen radio button into a start request and reports the outcome through the view's
 * callback. Dealing and closing both end in answer(), with true and false.
 */
#include "board/view/popups/CalcScoreHisSelectMediator.h"

#include "board/model/vo/GameVO.h"
#include "framework/QZExtCmd.h"
#include "room/services/IConnectionService.h"

namespace zelk {

void CalcScoreHisSelectMediator::onRegister() {
    addClickListener(view()->btnChia, &CalcScoreHisSelectMediator::deal);
}

void CalcScoreHisSelectMediator::onClose() {
    answer(false);
}

void CalcScoreHisSelectMediator::deal() {
    view()->btnChia->setEnabled(false);
    StartVO start;
    // With neither dropMode nor newMode selected the result is SCORE_REMAINING, so continueMode
    // itself is not read.
    start.calcScoreMode = view()->dropMode->isSelected()  ? StartVO::SCORE_ALL
                          : view()->newMode->isSelected() ? StartVO::RESTART_SCORES
                                                          : StartVO::SCORE_REMAINING;
    connection_->sendExtRequest(QZExtCmd::Start, start);
    answer(true);
}

void CalcScoreHisSelectMediator::answer(bool dealt) {
    // The callback is taken out before it is called, so a later answer(), such as one from
    // onClose(), finds null and cannot report false after true.
    if (const auto callback = std::exchange(view()->calbackFunction, nullptr))
        callback(dealt);
    close();
}

} // namespace zelk
