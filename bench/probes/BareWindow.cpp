/*
 * Shows one window filled with a single colour and runs until it is closed. Painting starts from
 * the expose event, since before it the window has nothing on screen to paint to.
 */
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <QtEvents>

// The least that Qt takes to paint a window: the floor against which the client's first screen is measured.
namespace {

class BareWindow : public QWindow {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Expose && isExposed())
            paint();
        return QWindow::event(event);
    }

private:
    void paint() {
        const QRect whole(QPoint(), size());
        store_.resize(size());
        store_.beginPaint(whole);
        // The temporary painter ends with this statement, as it must before endPaint.
        QPainter(store_.paintDevice()).fillRect(whole, QColor(0xF4, 0xEB, 0xD9));
        store_.endPaint();
        store_.flush(whole);
    }

    QBackingStore store_{this};
};

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The size needs both width and height; with fewer arguments it is 1920 by 1080.
    const QSize size = arguments.size() > 2 ? QSize(arguments[1].toInt(), arguments[2].toInt()) : QSize(1920, 1080);
    BareWindow window;
    window.resize(size);
    window.show();
    return QGuiApplication::exec();
}
