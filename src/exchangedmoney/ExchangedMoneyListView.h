#pragma once

#include "components/DropdownMenu.h"
#include "components/ImageButtons.h"
#include "components/QZPopup.h"
#include "components/ScrollPanes.h"
#include "exchangedmoney/ExchangedMoneyData.h"
#include "platform/controls/DatePicker.h"
#include "platform/injection/Mediator.h"

namespace zelk {

class Dialog;
class IApi;
class IQZModal;
class LdrModel;
class LoadingProgress;
class MyUserModel;
struct ExchangedMoneyListVisibleChangedSignal;

/// One entry of the coin history: when, what, the change, the balance and, for a game, its replay.
class ExchangedMoneyItems : public Sprite {
public:
    static constexpr double WIDTH = 920;
    static constexpr std::array<double, 5> CELLS{110, 433, 118, 118, 141};

    explicit ExchangedMoneyItems(const ExchangedMoneyData& row);

    const QString logId;
    /// The height of the row, its rule included.
    double h = 0;

    Child<TextField> txtTime{this};
    Child<TextField> txtNote{this};
    Child<TextField> txtTrade{this};
    Child<TextField> txtTotal{this};
    Child<ImageButton> btn_replay;
};

/// Opens the replay of the entry's game on the web site.
class ExchangedMoneyItemMediator : public Mediator<ExchangedMoneyItems> {
private:
    void onRegister() override;

    Inject<LdrModel> ldrModel_;
};

/// The player's coin history over the whole canvas, a page at a time.
class ExchangedMoneyListView : public QZPopupNew {
public:
    static constexpr Art BTN_BACK{"economy/btn_page_back"};
    static constexpr Art BTN_BACK_DIS{"economy/btn_page_back_dis"};
    static constexpr Art BTN_NEXT{"economy/btn_page_next"};
    static constexpr Art BTN_NEXT_DIS{"economy/btn_page_next_dis"};
    static constexpr double LIST_TOP = 114;
    static constexpr double LIST_HEIGHT = 490;

    /// Set while the history is open.
    static inline bool isShow = false;

    explicit ExchangedMoneyListView(std::vector<ExchangedMoneyData> rows);

    /// The first page, until the mediator has shown it.
    const std::vector<ExchangedMoneyData> firstPage;

    void setHiddenComboxDown() { cb->visibleDown(false); }
    /// Puts the rows into the list, each below the one before.
    void showRows(const std::vector<Ref<ExchangedMoneyItems>>& rows);
    const std::vector<ExchangedMoneyItems*>& items() const { return items_; }

    Child<ImageButton> btnBack;
    Child<ImageButton> btnNext;
    Child<TextField> lblFilter{this,
                               {.x = 124,
                                .y = 30,
                                .width = 92,
                                .height = 26,
                                .css = "font=Avo;size=16;bold=true;color=0xFFF6DC;align=right",
                                .text = u"Phân loại:"_s}};
    Child<DropdownMenu> cb{this, {.x = 220, .y = 25, .z = 10}};
    Child<TextField> lblDate{this,
                             {.x = 396,
                              .y = 30,
                              .width = 120,
                              .height = 26,
                              .css = "font=Avo;size=16;bold=true;color=0xFFF6DC;align=right",
                              .text = u"Giao dịch đến:"_s}};
    Child<DatePicker> datePicker;
    Child<TextField> txt_viewInWeb{this,
                                   {.x = 628,
                                    .y = 30,
                                    .width = 150,
                                    .height = 26,
                                    .css = "font=Avo;size=16;bold=true;underline=true;color=0xF3C969;align=center",
                                    .text = u"Xem trên Website"_s}};
    Child<ButtonDown> btnSaveScreen;
    Child<Sprite> heads{this};
    Child<CustomScrollPane_vorn3> scroll{this, {.x = 20, .y = LIST_TOP}};

private:
    Ref<Sprite> list_ = make<Sprite>();
    std::vector<ExchangedMoneyItems*> items_;
};

/// Pages through the history: Next goes back in time, Back forward, a picked day or a filter starts a new first page.
/// Only the answer to the latest request is shown, and none once the history has closed.
class ExchangedMoneyListMediator : public Mediator<ExchangedMoneyListView> {
public:
    /// The game filter: -1 all, 0 none, 1 to 3 a game.
    static inline int app = -1;
    /// The times of the oldest and the newest row shown, in seconds.
    static inline qint64 epochNext = 0;
    static inline qint64 epochBack = 0;

private:
    enum class Request { FirstPage, Next, Back, Filter };

    void onRegister() override;
    void onRemove() override;
    void close();
    void request(Request kind, const QByteArray& body, bool showsLoading = true);
    void onReply(Request kind, const QJsonValue& reply);
    void display(Request kind, std::vector<ExchangedMoneyData> rows);
    void saveScreen();
    int uid() const;

    Inject<IApi> api_;
    Inject<IQZModal> modal_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    Inject<MyUserModel> me_;
    Inject<LdrModel> ldrModel_;
    Inject<ExchangedMoneyListVisibleChangedSignal> visibleChanged_;
    std::vector<ExchangedMoneyData> listHistory_;
    int latest_ = 0;
};

} // namespace zelk
