#include "board/view/CardGivingView.h"

#include "board/card/CardView.h"
#include "board/card/QZBackCard.h"
#include "board/components/SeatAvatarView.h"
#include "board/model/ViewPos.h"
#include "board/view/NocView.h"
#include "framework/Consts.h"

namespace zelk {

namespace {

constexpr int NUM_CARD_PER_PERSION = 9;
constexpr int DECK_CARDS_PER_PLAYER = 13;

constexpr Millis STAGGER = 50ms;
constexpr Millis MOVE_TIME = 1500ms;
constexpr Millis GATHER_START = NUM_CARD_PER_PERSION * STAGGER + MOVE_TIME;
constexpr Millis GATHER_TIME = 600ms;
constexpr Millis LEAVE_TIME = 1s;

/// By seat, the direction away from the table.
constexpr std::array<QPointF, 4> OUTWARD{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
/// Another player's cards land with their near edge this far in front of the avatar's picture, clear of its labels,
/// and leave this far behind it.
constexpr double LANDING_GAP = 30;
constexpr double LEAVE_DISTANCE = 300;

/// On its way every card grows to the size of a card in the hand, whoever it is dealt to.
constexpr double DEALT_SCALE_X = CardView::OnHandW / QZBackCard::CurrCardW;
constexpr double DEALT_SCALE_Y = CardView::OnHandH / QZBackCard::CurrCardH;

/// From the avatar's centre to where a seat's grown cards land, towards the middle of the table.
double landingDistance(int seat) {
    const QPointF outward = OUTWARD.at(seat);
    const QSizeF reach = (SeatAvatarView::PICTURE.size() + QSizeF(CardView::OnHandW, CardView::OnHandH)) / 2;
    return std::abs(outward.x()) * reach.width() + std::abs(outward.y()) * reach.height() + LANDING_GAP;
}

} // namespace

CardGivingView::CardGivingView() {
    noc->setPosition(ViewPos::NocPos() + NocView::CENTRE);
}

void CardGivingView::dealTo(int playerIdx, int seat, bool isMine) {
    const QPointF avatar = ViewPos::AVATAR_POS(seat) + SeatAvatarView::PICTURE.center() - noc->position();
    const double bottom = Consts::GAME_HEIGHT - noc->y();
    const double handStep = (ViewPos::MyCardPos().w - CardView::OnHandW / 2) / (NUM_CARD_PER_PERSION - 1);

    for (int i = 0; i < DECK_CARDS_PER_PLAYER; ++i) {
        const Ref<QZBackCard> card = make<QZBackCard>();
        card->setScale(NocView::PILE_SCALE);
        if (i >= NUM_CARD_PER_PERSION) {
            noc->addChildAt(card, 0);
            continue;
        }
        noc->addChild(card);

        const double fromMiddle = i - (NUM_CARD_PER_PERSION - 1) / 2.0;
        const QPointF landing =
            isMine ? QPointF(fromMiddle * handStep, bottom - CardView::OnHandH / 2)
                   : avatar - OUTWARD.at(seat) * landingDistance(seat) + ViewPos::CARD_PADDING.at(seat) * fromMiddle;
        const QPointF gathering = isMine ? QPointF(0, bottom + CardView::OnHandH / 2 + 1) : avatar;
        const QPointF leaving = gathering + OUTWARD.at(seat) * LEAVE_DISTANCE;
        Tween::to(this, card, MOVE_TIME,
                  {.x = landing.x(),
                   .y = landing.y(),
                   .scaleX = DEALT_SCALE_X,
                   .scaleY = DEALT_SCALE_Y,
                   .delay = (playerIdx + i) * STAGGER,
                   .ease = Ease::BackOut});
        Tween::to(this, card, GATHER_TIME,
                  {.x = gathering.x(), .y = gathering.y(), .delay = GATHER_START, .ease = Ease::QuadInOut});
        Tween::to(this, card, LEAVE_TIME,
                  {.x = leaving.x(),
                   .y = leaving.y(),
                   .visible = false,
                   .delay = GATHER_START + GATHER_TIME,
                   .ease = Ease::QuadIn});
    }
}

} // namespace zelk
