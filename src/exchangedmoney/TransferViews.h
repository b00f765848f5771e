/*
 * Declares the two popups for giving coins, each a view that lays out its fields and a mediator
 * that acts on them. TransferByIdMediator turns a typed id into a player's name and passes both to
 * the constructor of TransferCoinView, which keeps them unchanged for as long as the form lives.
 * TransferCoinMediator reads the recipient and the fields from its view at the moment of sending,
 * so the view is the only place where the form's state is held.
 */
#pragma once

#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "room/components/PopupRequest.h"

namespace zelk {

class Dialog;
class IApi;
class LoadingProgress;
class MyUserModel;
struct ApiReply;

/// Asks for the id of the player who is to receive coins.
class TransferByIdView : public PopupZelk {
public:
    TransferByIdView();

    Child<TextField> prompt{this,
                            {.y = 46,
                             .width = 332,
                             .height = 28,
                             .css = "font=Avo;size=17;bold=true;color=0x472108;align=center",
                             .text = u"Nhập ID của người nhận Bảo"_s}};
    Child<TextField> lblId{this,
                           {.x = 52,
                            .y = 100,
                            .width = 50,
                            .height = 28,
                            .css = "font=Avo;size=18;bold=true;color=0x472108",
                            .text = u"ID:"_s}};
    // The constructor limits this to seven characters; lookUp() refuses it when empty or when it
    // is the player's own id.
    Child<NativeText> txtId{this, {.x = 100, .y = 92, .width = 180, .height = 40}};
    Child<BtnZelkMedium> btnNext{this, {.x = 101, .y = 154, .label = u"Tiếp"_s}};
};

/// Looks the id up, and hands over to the transfer form for the player found.
class TransferByIdMediator : public PopupMediator<TransferByIdView> {
private:
    void onRegister() override;
    void onKey(const KeyboardEvent& event);
    // Runs from the button and, after a short delay, from Enter. Nothing blocks a second lookup
    // while one is out; the first name found closes the popup.
    void lookUp();
    void onName(const QString& id, const ApiReply& reply);
    // Closes the popup before telling the player, whereas onName() leaves it open when no name
    // comes back.
    void onFailure(const QString& id);

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<MyUserModel> me_;
};

/// The form that gives coins, in millions, to one player.
class TransferCoinView : public PopupZelk {
    static constexpr std::string_view LABEL = "font=Avo;size=17;bold=true;color=0x472108;align=right";

public:
    TransferCoinView(const QString& recipientId, const QString& recipientName);

    // Kept as text for display; transfer() converts it to a number when sending.
    const QString recipientId;
    // Holds the name as received; it is escaped only where the constructor puts it into HTML.
    const QString recipientName;

    Child<TextField> txtInfo{this, {.x = 10, .y = 44, .width = 453, .height = 56}};
    Child<TextField> lblAmount{this,
                               {.x = 10, .y = 118, .width = 130, .height = 28, .css = LABEL, .text = u"Số Bảo :"_s}};
    // In millions, as lblUnit says, so the number typed is not the number sent.
    Child<NativeText> txtAmount{this, {.x = 150, .y = 110, .width = 170, .height = 40}};
    Child<TextField> lblUnit{this,
                             {.x = 328,
                              .y = 118,
                              .width = 130,
                              .height = 28,
                              .css = "font=Avo;size=17;bold=true;color=0x9B1C12",
                              .text = u"Triệu Bảo"_s}};
    Child<TextField> lblPass{this,
                             {.x = 10, .y = 170, .width = 130, .height = 28, .css = LABEL, .text = u"Mật khẩu :"_s}};
    Child<NativeText> txtPass{this, {.x = 150, .y = 162, .width = 270, .height = 40}};
    Child<TextField> lblMsg{this,
                            {.x = 0,
                             .y = 224,
                             .width = 144,
                             .height = 28,
                             .css = "font=Avo;size=15;bold=true;color=0x472108;align=right",
                             .text = u"Nội dung chuyển :"_s}};
    Child<NativeText> txtMsg{this, make<NativeText>(3), {.x = 150, .y = 214, .width = 270, .height = 76}};
    // The 5% fee is only announced here: transfer() sends the typed amount without adding or
    // deducting it.
    Child<TextField> txtPolicy{
        this,
        {.x = 10,
         .y = 300,
         .width = 453,
         .height = 40,
         .css = "font=Tahoma;size=13;italic=true;color=0x6B4A2B;align=center",
         .text = u"Người tặng Bảo sẽ chịu phí 5% cho mỗi giao dịch thành công\nSố Bảo giao dịch được "
                 u"tính theo đơn vị triệu Bảo"_s}};
    Child<BtnZelkMedium> btnTransfer{this, {.x = 171, .y = 350, .label = u"Chuyển"_s}};
};

/// Checks the form and sends one transfer at a time. The outcome is told even when the form has been closed.
class TransferCoinMediator : public PopupMediator<TransferCoinView> {
private:
    void onRegister() override;
    // Also hides the loading indicator, which may be up for a transfer still on its way.
    void onClose() override;
    void transfer();

    Inject<IApi> api_;
    Inject<Dialog> dialog_;
    Inject<LoadingProgress> loading_;
    // While it is out, transfer() returns at once, so repeated clicks or Enter cannot send the
    // coins twice.
    PopupRequest sending_;
};

} // namespace zelk
