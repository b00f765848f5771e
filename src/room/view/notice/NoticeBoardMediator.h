#pragma once

#include "components/PopupMediator.h"
#include "room/view/notice/NoticeBoardView.h"

namespace zelk {

/// Shows the notice whose tab is tapped, the first one at first; a notice's picture goes above its text.
class NoticeBoardMediator : public PopupMediator<NoticeBoardView> {
public:
    /// The text of a content without its picture element, and the picture's address, if it has a web one.
    struct Split {
        QString text;
        QString pictureUrl;
    };
    static Split split(const QString& content);

private:
    void onRegister() override;
    void select(std::size_t index);

    Scope pictureLoad_;
};

/// Only closes.
class NoticeDetailMediator : public PopupMediator<NoticeDetailView> {
    void onRegister() override {}
};

} // namespace zelk
