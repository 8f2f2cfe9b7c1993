// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The yardstick for start-up time and memory: the smallest Qt Widgets program
// that shows a window with a line of text, as every real window does.
// With --measure-first it measures its text before the window appears, as a
// window must whose layout depends on its texts: the font system is then set
// up before the window is mapped, not after.
// With --tick MS it also runs a timer of that interval that does nothing, and
// with --repaint as well each tick repaints a 20-pixel square: the least that
// a window ticking and repainting that often can cost while idle.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

class Square : public QWidget {
public:
    using QWidget::QWidget;
    void flip()
    {
        lit_ = !lit_;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), lit_ ? Qt::green : Qt::black);
    }

private:
    bool lit_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("Hello, world"));
    w.setWindowTitle(QStringLiteral("minimal"));
    w.resize(491, 400);
    Square square(&w);
    square.setGeometry(20, 20, 20, 20);
    bool repaint = false;
    QTimer tick;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--measure-first") == 0)
            w.setMinimumWidth(QFontMetrics(w.font()).horizontalAdvance(w.text()));
        else if (std::strcmp(argv[i], "--tick") == 0 && i + 1 < argc)
            tick.start(std::max(1, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--repaint") == 0)
            repaint = true;
    }
    square.setVisible(repaint);
    QObject::connect(&tick, &QTimer::timeout, &square, [&] {
        if (repaint)
            square.flip();
    });
    w.show();
    return app.exec();
}
