/*
 * Splits a notice's content into a picture address and the remaining text, and shows both on the
 * board when a tab is chosen. The first tab is chosen at the start. Tabs and notices are matched
 * by index, so there must be a notice for each tab.
 */
#include "room/view/notice/NoticeBoardMediator.h"

#include "platform/Platform.h"
#include "platform/http/Http.h"
#include "room/view/notice/WebAddress.h"

namespace zelk {
namespace {

constexpr QStringView IMAGE_START = u"<img src='";
// The slash before the closing quote belongs to this mark, so it is not part of the address.
constexpr QStringView IMAGE_END = u"/'";
constexpr QStringView ELEMENT_END = u"/>";

} // namespace

// Only the first image element is cut out of the text; later ones stay in it. It is cut even when
// no acceptable address was found, and the notice is then shown as text alone.
NoticeBoardMediator::Split NoticeBoardMediator::split(const QString& content) {
    const qsizetype element = content.indexOf(u"<img");
    if (element < 0)
        return {content, {}};
    Split result;
    if (const qsizetype start = content.indexOf(IMAGE_START); start >= 0) {
        const qsizetype from = start + IMAGE_START.size();
        // The address has at least one character, so the end is looked for from the second one on.
        if (const qsizetype end = content.indexOf(IMAGE_END, from + 1); end >= 0) {
            const QString address = content.mid(from, end - from);
            if (isWebAddress(address))
                result.pictureUrl = address;
        }
    }
    const qsizetype after = content.indexOf(ELEMENT_END, element);
    // If the element is not closed, everything from its start on is dropped.
    result.text = (content.left(element) + (after < 0 ? QString() : content.mid(after + ELEMENT_END.size()))).trimmed();
    return result;
}

void NoticeBoardMediator::onRegister() {
    for (std::size_t i = 0; i < view()->tabs.size(); ++i)
        addClickListener(view()->tabs[i], [this, i] { select(i); });
    if (!view()->tabs.empty())
        select(0);
}

void NoticeBoardMediator::select(std::size_t index) {
    NoticeBoardView* board = view();
    for (std::size_t i = 0; i < board->tabs.size(); ++i)
        board->tabs[i]->setSelected(i == index);
    const Split notice = split(board->notices[index].content);
    const double top = board->panel->y() + 10;
    // A picture still loading for the tab shown before would otherwise land on this one.
    pictureLoad_.cancelAll();
    board->ldrImage->setVisible(!notice.pictureUrl.isEmpty());
    if (notice.pictureUrl.isEmpty()) {
        board->txtContent->setY(top);
        board->txtContent->setHeight(NoticeBoardView::PANEL.height() - 5);
    } else {
        const QSizeF box(NoticeBoardView::PANEL.width() - 20, NoticeBoardView::PANEL.height() / 2);
        // Takes the former notice's picture away while the new one loads.
        board->ldrImage->setPicture(Picture());
        const auto onLoaded = [board, box](const QImage& image) {
            if (image.isNull())
                return;
            board->ldrImage->setPicture(image);
            // The picture is shrunk to fit the box but not enlarged. In a box of 300 by 100, an
            // image of 600 by 400 gets min(1, 0.5, 0.25) = 0.25 and becomes 150 by 100. Centring
            // comes afterwards because it uses the scaled width.
            board->ldrImage->setScale(std::min({1.0, box.width() / image.width(), box.height() / image.height()}));
            board->ldrImage->setX(board->panel->x() + (NoticeBoardView::PANEL.width() - board->ldrImage->width()) / 2);
        };
        platform().http->loadPicture(QUrl(notice.pictureUrl), {&pictureLoad_, onLoaded});
        board->ldrImage->setY(top);
        // The text starts below the whole box, whatever the picture's height, so it does not move
        // when the picture arrives.
        board->txtContent->setY(top + box.height());
        board->txtContent->setHeight(NoticeBoardView::PANEL.height() / 2 - 10);
    }
    board->txtContent->setHtmlText(notice.text);
}

} // namespace zelk
