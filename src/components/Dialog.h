#pragma once

#include "components/PopupZelk.h"
#include "platform/events/Callback.h"
#include "platform/injection/Injector.h"
#include <QStringList>

namespace zelk {

/// The one message box of the app: `Inject<Dialog> dialog_`.
class Dialog : public PopupZelk {
public:
    /// True for the first button; false for the second, and for the close button.
    using Answer = Callback<bool>;

    Dialog();

    /// `msg` is markup. Without `btns` there is one, "Đồng ý". A question that is still open is dropped unanswered.
    /// The box is hidden before `callback` runs, so that it may show the next one.
    void show(const QString& msg, const QString& title = DEFAULT_TITLE, const QStringList& btns = {},
              Answer callback = {});
    /// Asks with "Có" and "Không".
    void confirm(const QString& msg, const Callback<>& onYes);
    /// Withdraws the box without an answer.
    void hide();

    Child<TextField> txtMsg{this};
    Child<BtnZelkMedium> btnOk{this};
    Child<BtnZelkMedium> btnCancel{this};

private:
    void showMessage(const QString& msg);
    void showButtons(const QStringList& labels);
    void answer(bool accepted);

    Inject<IQZModal> modal_;
    Answer callback_;
};

} // namespace zelk
