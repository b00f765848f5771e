/*
 * Finds and blends filters by their kind, which is the index of the variant. A tween takes its
 * start from filterLike and passes it to withBlend on each step, which puts the blend in the place
 * of the first filter of that kind, or appends it, and leaves the other kinds alone.
 */
#include "platform/tween/FilterBlend.h"

#include <cmath>

namespace zelk {
namespace {

Rgb mix(Rgb from, Rgb to, double progress) {
    const auto channel = [&](int (*of)(QRgb)) { return qRound(std::lerp(of(from), of(to), progress)); };
    return qRgba(channel(qRed), channel(qGreen), channel(qBlue), 0);
}

template <class Kind>
Kind blend(const Kind& from, Kind to, double progress) {
    const auto slide = [&](double Kind::*field) { to.*field = std::lerp(from.*field, to.*field, progress); };
    if constexpr (requires { to.matrix; }) {
        for (std::size_t i = 0; i < to.matrix.size(); ++i)
            to.matrix[i] = std::lerp(from.matrix[i], to.matrix[i], progress);
    } else {
        for (const auto field : {&Kind::blurX, &Kind::blurY, &Kind::strength})
            slide(field);
    }
    if constexpr (requires { to.distance; })
        slide(&Kind::distance);
    if constexpr (requires { to.color; }) {
        slide(&Kind::alpha);
        to.color = mix(from.color, to.color, progress);
    }
    return to;
}

} // namespace

Filter filterLike(const Filters& filters, const Filter& kind) {
    if (const auto found = std::ranges::find(filters, kind.index(), &Filter::index); found != filters.end())
        return *found;
    return std::visit(
        [](auto faded) -> Filter {
            // Keeping the blur and colour of the wanted filter lets only the strength slide from
            // nothing; a kind without strength starts from its default values instead.
            if constexpr (requires { faded.strength; })
                faded.strength = 0;
            else
                faded = {};
            return faded;
        },
        kind);
}

Filters withBlend(Filters filters, const Filter& from, const Filter& to, double progress) {
    const Filter between = std::visit(
        [&]<class Kind>(const Kind& end) -> Filter {
            // Both ends must be of one kind, or std::get throws. The clamp keeps an ease that
            // overshoots, such as BackOut, from pushing the filter beyond its ends.
            return blend(std::get<Kind>(from), end, std::clamp(progress, 0.0, 1.0));
        },
        to);
    if (const auto found = std::ranges::find(filters, to.index(), &Filter::index); found != filters.end())
        *found = between;
    else
        filters.push_back(between);
    return filters;
}

} // namespace zelk
