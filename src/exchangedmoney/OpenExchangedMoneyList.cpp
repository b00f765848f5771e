/*
 * Fetches the first page of the history before anything opens, so the popup is built with its rows
 * in hand. A failed request and an unreadable reply end alike: the loading indicator goes, a
 * dialog tells the player, and no popup opens.
 */
#include "exchangedmoney/OpenExchangedMoneyList.h"

#include "components/Dialog.h"
#include "exchangedmoney/ExchangedMoneyListView.h"
#include "room/components/LoadingProgress.h"
#include "room/model/MyUserModel.h"
#include "room/services/IApi.h"

namespace zelk {

void OpenExchangedMoneyListCommand::execute() {
    loading_->show();
    const auto failed = [this] {
        loading_->hide();
        dialog_->show(u"Không lấy được danh sách lịch sử từ hệ thống"_s);
    };
    // -1 is the filter for all games, the same value ExchangedMoneyListMediator::app starts with.
    api_->getLichSuList(ExchangedMoneyApiData::toDate(-1, me_->uid.toInt(), ExchangedMoneyApiData::now(), false, false),
                        {this,
                         [this, failed](const ApiReply& reply) {
                             std::optional<std::vector<ExchangedMoneyData>> rows =
                                 ParseExchangedMoneyData::parse(reply.json, me_->uid);
                             // Only a missing result is a failure; an empty vector still opens the
                             // history.
                             if (!rows) {
                                 failed();
                                 return;
                             }
                             loading_->hide();
                             modal_->show(make<ExchangedMoneyListView>(std::move(*rows)), mediatorMap());
                         },
                         failed});
}

} // namespace zelk
