// The yardstick for start-up time and memory: the smallest Qt Widgets program
// that shows a window with a line of text, as every real window does.
// With --measure-first it measures its text before the window appears, as a
// window must whose layout depends on its texts: the font system is then set
// up before the window is mapped, not after.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("Hello, world"));
    w.setWindowTitle(QStringLiteral("minimal"));
    w.resize(491, 400);
    if (argc > 1 && std::strcmp(argv[1], "--measure-first") == 0)
        w.setMinimumWidth(QFontMetrics(w.font()).horizontalAdvance(w.text()));
    w.show();
    return app.exec();
}
