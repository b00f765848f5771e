#include "board/rules/HandSorter.h"

#include "board/rules/CardSet.h"

#include <algorithm>

namespace zelk::rules {
namespace {

/// Moves the cards of an analysed hand, group by group, into a new row.
class HandSorter {
public:
    explicit HandSorter(const Hand& hand) : hand_(hand), waiting_(hand.cardHolders), openEatCards_(hand.eatCards) {}

    Cards sort(const Zelks& plannedMelds) {
        placePlannedMelds(plannedMelds);
        for (const QZCard eaten : hand_.eatCards)
            if (openEatCards_.contains(eaten))
                placePairFor(eaten, waitingCards());
        placeOtherMelds();

        Cards loose = waitingCards();
        std::ranges::sort(loose, {}, &QZCard::v);
        placeChains(loose);
        insertBesidePartners(loose);
        for (const QZCard card : loose)
            place(card);

        joinNeighbours();
        if (row_.size() >= 3 && isCa(0, 2) && !isCa(1, 2))
            std::swap(row_[0], row_[1]);
        return row_;
    }

private:
    Cards waitingCards() const {
        Cards cards = hand_.cardHolders;
        std::erase_if(cards, [this](QZCard card) { return !waiting_.contains(card); });
        return cards;
    }

    /// Appends the card, unless it is placed already.
    void place(QZCard card) {
        if (waiting_.contains(card))
            row_.push_back(card);
        waiting_.erase(card);
    }

    void placePlannedMelds(const Zelks& zelks) {
        for (const Zelk& zelk : zelks) {
            for (const QZCard card : zelk.cards) {
                if (const auto held = hand_.getCardByValue(card.v))
                    place(*held);
                else
                    openEatCards_.erase(card);
            }
        }
    }

    /// Places the first pair of waiting `cards` that melds with `card`, after the card itself if that is in the hand.
    void placePairFor(QZCard card, std::span<const QZCard> cards) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                if (waiting_.contains(cards[i]) && waiting_.contains(cards[j]) &&
                    Zelk::checkZelk(card, cards[i], cards[j]) != Zelk::NONE) {
                    for (const QZCard melded : {card, cards[i], cards[j]})
                        place(melded);
                    return;
                }
            }
        }
    }

    void placeOtherMelds() {
        const std::span cards(hand_.cardHolders);
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (waiting_.contains(cards[i]))
                placePairFor(cards[i], cards.subspan(i + 1));
    }

    /// A chain takes each card that is a partner of its first or of its latest card.
    void placeChains(const Cards& loose) {
        for (const QZCard head : loose) {
            if (!waiting_.contains(head))
                continue;
            QZCard tail = head;
            for (const QZCard card : loose) {
                if (card != head && waiting_.contains(card) && (tail.isCa(card) || head.isCa(card))) {
                    place(head);
                    place(card);
                    tail = card;
                }
            }
        }
    }

    /// Settles what the chains left over next to a loose partner, or after a partner at the very end.
    void insertBesidePartners(const Cards& loose) {
        const CardSet unmelded(loose);
        const auto belongsAfter = [&](QZCard card, std::size_t k) {
            const auto isPartner = [&](QZCard other) { return unmelded.contains(other) && other.isCa(card); };
            return k + 1 == row_.size() ? row_[k].isCa(card) : isPartner(row_[k]) || isPartner(row_[k + 1]);
        };
        for (bool inserted = true; inserted;) {
            inserted = false;
            for (const QZCard card : loose) {
                for (std::size_t k = 0; k < row_.size() && waiting_.contains(card); ++k) {
                    if (belongsAfter(card, k)) {
                        row_.insert(row_.begin() + static_cast<std::ptrdiff_t>(k + 1), card);
                        waiting_.erase(card);
                        inserted = true;
                    }
                }
            }
        }
    }

    /// Every swap brings one more pair of partners side by side, so the passes come to an end.
    void joinNeighbours() {
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 2; i + 1 < row_.size(); ++i) {
                if (endsGroup(i) && !isCa(i - 1, i - 2) && (isCa(i, i - 2) || isCa(i - 1, i + 1))) {
                    std::swap(row_[i], row_[i - 1]);
                    swapped = true;
                }
            }
            for (std::size_t i = 1; i + 3 < row_.size(); ++i) {
                if (endsGroup(i) && !isCa(i + 2, i + 3) && isCa(i, i + 2)) {
                    std::swap(row_[i + 1], row_[i + 2]);
                    swapped = true;
                }
            }
        }
    }

    bool isCa(std::size_t i, std::size_t j) const { return row_[i].isCa(row_[j]); }
    bool endsGroup(std::size_t i) const { return isCa(i, i - 1) && !isCa(i, i + 1); }

    const Hand& hand_;
    CardSet waiting_;
    CardSet openEatCards_;
    Cards row_;
};

} // namespace

void sortCard(Hand& hand, const Table& table) {
    hand.updateTroiCards();
    hand.cardHolders = HandSorter(hand).sort(autoHaGui(hand, table).showZelks);
}

} // namespace zelk::rules
