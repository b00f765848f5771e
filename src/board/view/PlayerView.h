#pragma once

#include "board/components/BubbleChatView.h"
#include "board/components/LeftHandCardsZone.h"
#include "board/components/RightHandCardsZone.h"
#include "board/components/SeatAvatarView.h"
#include "board/logic/IBoardView.h"
#include "board/model/QZPlayer.h"
#include "framework/ImgResource.h"

namespace zelk {

class CardSprites;
class QZBackCard;

/// One player's seat, for one game: the avatar and every card that the player has put down. It lies at the canvas's
/// origin.
class PlayerView : public Sprite, public ISeatView {
public:
    PlayerView(QZPlayer* player, CardSprites* sprites, bool isTour);

    /// Moves everything to the player's present seat.
    void updatePos();

    /// Takes a drawn card from the stock, and slips it under the avatar.
    void bocCard(QZBackCard* card, bool tween);
    /// Lays what was left in the hand beside the avatar.
    void showRemainingHand(const rules::Cards& cards);

    void showOnHandCards(const rules::Cards& cards) override;
    void addDiscard(rules::QZCard card, bool animate) override;
    void eatCard(rules::QZCard card, bool animate) override;
    void addPassedCard(rules::QZCard card, bool animate) override;
    void haZelks(const rules::Zelks& zelks, const rules::Cards& eaten, bool animate) override;
    void guiCard(int meldValue, const rules::Cards& cards, bool animate) override;
    void showUMovie() override { avatar->showUMovie(); }
    void hideBtnBatBao() override { btnBatBao->offer(false); }

    const Ref<QZPlayer> p;
    /// Where a card dragged out of the local hand will go.
    Child<Bitmap> playCardHolder{this, ImgResource::PLAY_CARD_PLACEHOLDER, {.z = 1}};
    Child<RightHandCardsZone> rightHandZone{this};
    Child<LeftHandCardsZone> eatenZone;
    Child<SeatAvatarView> avatar;
    Child<ActionButton> btnBatBao{this, Art{"table/btn_bat_bao"}};
    Child<Sprite> cardsHolder{this};
    Child<BubbleChatView> bubbleChat{this};

private:
    std::vector<CardView*> spritesOf(const rules::Cards& cards) const;

    CardSprites* sprites_;
};

} // namespace zelk
