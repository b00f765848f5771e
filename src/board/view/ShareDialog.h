#pragma once

#include "components/Buttons.h"
#include "components/NativeText.h"
#include "components/PopupMediator.h"
#include "components/PopupZelk.h"
#include "platform/events/Signal.h"
#include "platform/injection/Command.h"

#include <QImage>

namespace zelk {

class Dialog;

/// Posts a picture with a text to the social network.
struct FbShareSignal : Signal<QImage, QString> {};

/// "Tải Ảnh Lên Facebook": a picture of the table to post with a message and the link to its replay.
class ShareDialog : public PopupZelk {
public:
    static constexpr int MAX_CHARS = 160;

    ShareDialog(QImage fbImg, QString url);

    /// The message, then the link on a line of its own.
    QString postText() const;

    const QImage fbImg;
    const QString url;

    Child<TextField> lblInfo{this,
                             {.y = 40,
                              .width = 332,
                              .height = 24,
                              .css = "font=Tahoma;size=15;align=center",
                              .text = u"Nội dung bạn muốn chia sẻ:"_s}};
    Child<NativeText> txtMsg{this, make<NativeText>(3), {.x = 26, .y = 70, .width = 280, .height = 90}};
    Child<QZBtn2> btnOk{this, {.y = 190, .label = u"Chia sẻ"_s}};
};

class ShareDialogMediator : public PopupMediator<ShareDialog> {
private:
    void onRegister() override;
    void share();

    Inject<FbShareSignal> fbShareSignal_;
};

/// Posts, and tells how it went.
class FbShareCmd : public Command {
public:
    void execute(const QImage& img, const QString& msg);
    void onPostImgDone(bool posted);

private:
    Inject<Dialog> dialog_;
};

} // namespace zelk
