/*
 * Finds the pixels of the stage that a frame must repaint, and paints the display tree there from
 * back to front. `collectDamage` comes first: through `sync` it clears the change marks and stores
 * the painted areas that `frontmostCover` and `paint` rely on. Painting runs from `paintObject`,
 * by way of `paintMasked` or `paintFiltered` where needed, down to `paintPlain`, which draws an
 * object's own content and calls `paintObject` for its children. Filtered pictures stay with their
 * object between frames.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Effects.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelk {

/// What an object inherits on the way down the tree.
struct Renderer::Pass {
    QPainter& painter;
    QTransform toPixels;
    double opacity = 1;
    bool isResizing = false;
    /// What is being repainted, when the target is the stage.
    std::optional<QRect> area;
    /// Set on the way down to an object that hides all that lies behind it.
    const DisplayObject* cover = nullptr;
};

namespace {

// How far a rendering may be enlarged while its object changes size, and the ratio between the
// sizes rendered meanwhile.
constexpr double MOTION_STEP = 1.5;

QRectF grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// The pixels that painting `rect` may touch, snapping and smoothing included.
QRect pixelsUnder(const QRectF& rect, const QTransform& toPixels) {
    // At scale 2 a rectangle from 10 to 20 maps to 20 to 40, grows to 18.5 to 41.5 and ends as the
    // pixels from 18 to 42.
    return rect.isEmpty() ? QRect() : (grown(toPixels.mapRect(rect), 1.5) & Renderer::EVERYWHERE).toAlignedRect();
}

/// What `sharedInFrame` has handed out in this frame and the one before, by the frame it was last asked for in.
struct Shared {
    QString key;
    QImage image;
    std::int64_t frame = 0;
};
struct FrameShares {
    std::vector<Shared> shared;
    std::int64_t frame = 0;
};

FrameShares& frameShares() {
    static FrameShares shares;
    return shares;
}

QImage blankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace

void Renderer::collectDamage(DisplayObject& root, const QTransform& toPixels, std::vector<QRect>& damage) {
    // A frame begins. What changes size slowly asks again for what it had in the last.
    FrameShares& shares = frameShares();
    ++shares.frame;
    // In frame 10 this keeps what was last asked for in frame 9.
    std::erase_if(shares.shared, [&](const Shared& shared) { return shared.frame < shares.frame - 1; });
    sync(root, toPixels, &damage);
}

// Without `damage` an ancestor is being repainted whole: the object is measured anew and has nothing to add.
QRect Renderer::sync(DisplayObject& object, const QTransform& parentToPixels, std::vector<QRect>* damage) {
    const bool changed = std::exchange(object.changed_, false);
    const bool changedInside = std::exchange(object.changedInside_, false);
    if (damage && !changed && !changedInside)
        return object.paintedArea_;

    const bool isFiltered = !object.filters().empty();
    // A filtered object whose layer is gone must be repainted whole, even if only a child changed,
    // because blurs carry that change beyond the child's own area.
    const bool isWhole = changed || (isFiltered && object.effects_->layer.isNull());
    QRect area;
    if (object.visible_ && object.alpha_ > 0 && !object.masked_) {
        const QTransform toPixels = object.transform() * parentToPixels;
        area = pixelsUnder(object.paintBounds(), toPixels);
        for (DisplayObject* child : object.childList())
            area |= sync(*child, toPixels, isWhole ? nullptr : damage);
        if (const std::optional<QRectF> clip = object.clipRect())
            area &= pixelsUnder(*clip, toPixels);
        if (isFiltered && !area.isEmpty())
            area = pixelsUnder(inkBounds(object), toPixels);
    } else if (!object.visible_ && !object.paintedArea_.isEmpty()) {
        // Runs once on hiding, as the painted area is empty from then on. An object that is only
        // faded to alpha 0 keeps its renderings.
        dropRenderings(object);
    }

    // The old area has to be cleared of the object and the new one painted with it.
    if (damage && isWhole)
        damage->insert(damage->end(), {object.paintedArea_, area});
    return object.paintedArea_ = area;
}

void Renderer::dropRenderings(DisplayObject& object) {
    object.dropRendering();
    for (DisplayObject* child : object.childList())
        dropRenderings(*child);
}

const DisplayObject* Renderer::frontmostCover(const DisplayObject& object, const QTransform& parentToPixels,
                                              const QRect& area) {
    // Anything that could let the background through, or cut the object off, rules out its whole
    // subtree. Hidden objects need no test here: their painted area is empty and so contains
    // nothing.
    const bool isPlain = object.alpha_ == 1 && object.filters().empty() && !object.mask() && !object.clipRect() &&
                         object.resizingTweens_ == 0;
    if (!isPlain || !object.paintedArea_.contains(area))
        return nullptr;
    const QTransform toPixels = object.transform() * parentToPixels;
    const auto& children = object.childList();
    // Children are tried before the object itself, and the last one first, because they are
    // painted later and lie in front.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const DisplayObject* cover = frontmostCover(**child, toPixels, area))
            return cover;
    return object.opaquePixels(toPixels).contains(area) ? &object : nullptr;
}

void Renderer::paint(DisplayObject& root, QPainter& painter, const QTransform& toPixels, const QRect& area,
                     const DisplayObject* cover) {
    prepare(painter);
    paintObject(root, {.painter = painter, .toPixels = toPixels, .area = area, .cover = cover});
}

QImage Renderer::snapshot(DisplayObject& object, const QRectF& area, QSizeF scale) {
    if (area.isEmpty())
        return {};
    QImage image = blankImage(pixelsFor(area.size(), scale));
    QPainter painter(&image);
    prepare(painter);
    // The scale is taken from the rounded image size, so that the area fills it exactly: 10.4
    // units at scale 1 become 10 pixels, at 10 / 10.4 pixels a unit.
    const QTransform toPixels = QTransform::fromScale(image.width() / area.width(), image.height() / area.height())
                                    .translate(-area.x(), -area.y());
    paintPlain(object, {painter, toPixels});
    return image;
}

void Renderer::paintObject(DisplayObject& object, const Pass& parent) {
    if (!object.visible_ || object.alpha_ <= 0 || object.masked_)
        return;
    if (parent.area && !parent.area->intersects(object.paintedArea_))
        return;
    // The cover is handed on only while it lies deeper inside this object. At the cover itself it
    // becomes null, and from there on everything is painted.
    const Pass pass{parent.painter,
                    object.transform() * parent.toPixels,
                    parent.opacity * object.alpha_,
                    parent.isResizing || object.resizingTweens_ > 0,
                    parent.area,
                    object.contains(parent.cover) && &object != parent.cover ? parent.cover : nullptr};
    // An object scaled to nothing has no pixels, and its transform could not be inverted.
    if (!pass.toPixels.isInvertible())
        return;
    if (object.mask())
        paintMasked(object, pass);
    else
        paintFiltered(object, pass);
}

void Renderer::paintMasked(DisplayObject& object, const Pass& pass) {
    const QTransform maskToPixels = object.maskTransform() * pass.toPixels;
    const QRect area = pixelsUnder(inkBounds(object), pass.toPixels) &
                       pixelsUnder(object.mask()->localBounds(), maskToPixels) &
                       pass.area.value_or(pass.painter.viewport());
    if (area.isEmpty())
        return;
    const QTransform toArea = QTransform::fromTranslate(-area.x(), -area.y());

    QImage cover = blankImage(area.size());
    QPainter coverPainter(&cover);
    prepare(coverPainter);
    paintPlain(*object.mask(), {coverPainter, maskToPixels * toArea});
    coverPainter.end();

    QImage content = blankImage(area.size());
    QPainter painter(&content);
    prepare(painter);
    // Painted at full opacity and without an area, since the finished picture gets `pass.opacity`
    // once, when it is drawn below.
    paintFiltered(object, {painter, pass.toPixels * toArea, 1, pass.isResizing});
    painter.resetTransform();
    painter.setOpacity(1);
    // Keeps the content only in proportion to the mask's alpha; the mask's colours do not matter.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, cover);
    painter.end();

    pass.painter.resetTransform();
    pass.painter.setOpacity(pass.opacity);
    pass.painter.drawImage(area.topLeft(), content);
}

void Renderer::paintFiltered(DisplayObject& object, const Pass& pass) {
    if (object.filters().empty()) {
        paintPlain(object, pass);
        return;
    }
    auto& effects = *object.effects_;
    QSizeF scale = scaleOf(pass.toPixels);
    const QSize wanted = pixelsFor(effects.layerArea.size(), scale);
    // At rest the layer must have exactly the wanted size. In motion a layer will do until it
    // would be enlarged too far, which spares filtering anew in each frame.
    if (effects.layer.isNull() ||
        !(pass.isResizing ? servesInMotion(effects.layer.size(), wanted) : effects.layer.size() == wanted)) {
        if (pass.isResizing)
            scale = stepAbove(scale);
        // The area lies on whole pixels, so what is in the layer stays as sharp as it would be without it.
        const QTransform toLayer = QTransform::fromScale(scale.width(), scale.height());
        effects.layerArea = toLayer.inverted().mapRect(QRectF(pixelsUnder(inkBounds(object), toLayer)));
        QImage layer = snapshot(object, effects.layerArea, scale);
        // The filters take a single scale, so an uneven one is averaged: 2 by 0.5 counts as 1.
        applyFilters(layer, effects.filters, std::sqrt(scale.width() * scale.height()));
        effects.layer = Rendering(layer);
    }
    pass.painter.setOpacity(pass.opacity);
    effects.layer.draw({pass.painter, pass.toPixels, pass.isResizing}, effects.layerArea);
}

void Renderer::paintPlain(DisplayObject& object, const Pass& pass) {
    const std::optional<QRectF> clip = object.clipRect();
    if (clip) {
        pass.painter.save();
        pass.painter.setTransform(pass.toPixels);
        pass.painter.setClipRect(*clip, Qt::IntersectClip);
    }
    if (!pass.cover && !object.paintBounds().isEmpty()) {
        pass.painter.setTransform(pass.toPixels);
        pass.painter.setOpacity(pass.opacity);
        object.paintContent({pass.painter, pass.toPixels, pass.isResizing});
    }
    // Children behind the one that holds the cover are skipped. That child and all after it are
    // painted, since `isHidden` never turns true again.
    bool isHidden = pass.cover != nullptr;
    for (DisplayObject* child : object.childList()) {
        isHidden = isHidden && !child->contains(pass.cover);
        if (!isHidden)
            paintObject(*child, pass);
    }
    if (clip)
        pass.painter.restore();
}

/// All that the object paints, in its own space.
QRectF Renderer::inkBounds(const DisplayObject& object) {
    QRectF ink = object.paintBounds();
    for (const DisplayObject* child : object.childList())
        if (child->visible_ && !child->masked_)
            ink |= child->transform().mapRect(inkBounds(*child));
    // The clip comes before the margin, because the filters work on the clipped picture and may
    // paint past its edge.
    if (const std::optional<QRectF> clip = object.clipRect())
        ink &= *clip;
    return ink.isEmpty() ? QRectF() : grown(ink, filterMargin(object.filters()));
}

QSizeF Renderer::scaleOf(const QTransform& transform) {
    // The lengths of the transformed unit vectors, which a rotation leaves alone: scale 2 turned
    // by 30 degrees has m11 1.73 and m12 1, and still gives 2.
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

QSize Renderer::pixelsFor(QSizeF size, QSizeF scale) {
    // The small bias keeps a length of exactly n and a half from flickering between two sizes as the object turns.
    const auto pixels = [](double length) { return qRound(std::clamp(length + 1e-6, 1.0, 1.0 * MAX_PIXELS)); };
    return {pixels(size.width() * scale.width()), pixels(size.height() * scale.height())};
}

QSizeF Renderer::stepAbove(QSizeF scale) {
    const auto step = [](double factor) {
        // Rounds up to a power of 1.5, so that nearby scales share one rendering: 1.2 becomes 1.5,
        // and 2 becomes 2.25. Factors below 0.25 count as 0.25, which also keeps zero out of the
        // logarithm.
        return std::pow(MOTION_STEP, std::ceil(std::log(std::max(factor, 0.25)) / std::log(MOTION_STEP)));
    };
    return {step(scale.width()), step(scale.height())};
}

bool Renderer::servesInMotion(QSize rendered, QSize wanted) {
    // A rendering 100 pixels wide serves up to 150. One that is too large is always accepted, so a
    // shrinking object keeps its first.
    return wanted.width() <= rendered.width() * MOTION_STEP && wanted.height() <= rendered.height() * MOTION_STEP;
}

QImage Renderer::sharedInFrame(const QString& key, const std::function<QImage()>& make) {
    FrameShares& shares = frameShares();
    const auto found = std::ranges::find(shares.shared, key, &Shared::key);
    // `make` runs only for a key that is not in the list. The frame noted below keeps the image
    // through the next frame, and asking again then prolongs it.
    Shared& shared = found != shares.shared.end() ? *found : shares.shared.emplace_back(Shared{key, make()});
    shared.frame = shares.frame;
    return shared.image;
}

} // namespace zelk
