#pragma once

#include "board/components/ActionButton.h"
#include "board/components/CardsZone.h"
#include "board/rules/QZCard.h"
#include "platform/Literals.h"

#include <span>

namespace zelk {

class QZPlayer;

/// One row of a player's melds, with the button that sends cards onto it. Without a player it is a preview.
class ZelkView : public CardsZone {
public:
    static constexpr Millis MOVE_TIME = 300ms;

    explicit ZelkView(QZPlayer* player = nullptr);
    ~ZelkView() override;

    void addCard(CardView* card, bool tween = false);
    /// Takes those of the cards that the row does not hold yet.
    void haCards(std::span<CardView* const> meld, bool tween);

    /// A row of fresh cards for a dialog; those in `tinted` are marked.
    static Ref<ZelkView> preview(const rules::Cards& meld, const rules::Cards& tinted);

    /// The leftmost card; null in an empty row.
    CardView* getFirstCard() const;

    const Ref<QZPlayer> p;
    /// Null in a preview.
    ActionButton* const btnGui;
};

} // namespace zelk
