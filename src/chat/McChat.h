#pragma once

#include "chat/ChatItem.h"
#include "chat/Emoticons.h"
#include "components/NativeText.h"
#include "components/ScrollPanes.h"
#include "framework/QZUtils.h"
#include "platform/events/Callback.h"

namespace zelk {

/// The chat box: a list of lines over an input, with the emoticon picker. It neither stores, throttles nor transmits:
/// its owner gets what is typed, and hands it the lines to show.
class McChat : public Sprite {
public:
    enum class SendButton { None, Captioned, Small };

    /// The lines that the list keeps; older ones scroll away for good, since a player may sit at one table for hundreds
    /// of games that each add their summary. The private chat stores no more than this: its history and unread lines.
    static constexpr int MAX_LINES = QZUtils::MAX_CHAT_HISTORY + QZUtils::MaxLineChatOfflineStore;

    struct Options {
        double inputTxtSize = 13;
        SendButton btnSendMode = SendButton::Captioned;
        /// Of the picker.
        double emoScale = 2.2;
    };

    /// The list area and the input row are in the box's own space.
    McChat(const QRectF& dispRect, const QRectF& inputRect, const Options& options);

    /// Appends the line and scrolls to it, past `MAX_LINES` dropping the oldest.
    void renderMessageItem(const ChatLine& line);
    void assignFocus() { txtInput->assignFocus(); }
    /// A locked input tells that players at one table may not chat; unlocking empties it.
    void enableInput(bool enable);
    /// Shades the list area. Its lines are written for a dark ground.
    void setContentBackGroundColor(Rgb color, double opacity = 0.4);

    /// Gets what was typed, after which the input is emptied.
    Callback<QString> sendMsgFunc;

    QZScrollPane* const sp = addNew<QZScrollPane>();
    BaseButton* const btnEmoticon = addNew<BaseButton>(Skin::of({"chat/btn_emo"}));
    NativeText* const txtInput = addNew<NativeText>();
    /// Null with `SendButton::None`.
    BaseButton* const btnSend;
    Emoticons* const emoticons = addNew<Emoticons>();

private:
    BaseButton* addSendButton(SendButton mode);
    void layOutInputRow(const QRectF& row, const Options& options);
    void closePickerWhenLeft();
    void dropOldestLine();
    void send();

    double inputTxtSize_;
    Ref<Sprite> lines_ = make<Sprite>();
    double linesHeight_ = 0;
    Connection pointerWatch_;
};

} // namespace zelk
