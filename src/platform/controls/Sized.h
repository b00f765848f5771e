#pragma once

#include <QSizeF>
#include <algorithm>

namespace zelk {

/// A sprite with a size of its own: setting it lays the parts out anew, where a plain sprite would be scaled.
template <class Base>
class Sized : public Base {
public:
    double width() const override { return size_.width() * this->scaleX(); }
    double height() const override { return size_.height() * this->scaleY(); }
    void setWidth(double width) override { resize({width, size_.height()}); }
    void setHeight(double height) override { resize({size_.width(), height}); }

protected:
    /// In the object's own units.
    QSizeF size() const { return size_; }
    void resize(QSizeF size) {
        size_ = size.expandedTo({0, 0});
        layOut();
    }

    virtual void layOut() = 0;

private:
    QSizeF size_{0, 0};
};

} // namespace zelk
