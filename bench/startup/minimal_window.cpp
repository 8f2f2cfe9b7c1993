// The yardstick for start-up time and memory: the smallest Qt Widgets program
// that shows a window with a line of text, as every real window does.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("Hello, world"));
    w.setWindowTitle(QStringLiteral("minimal"));
    w.resize(491, 400);
    w.show();
    return app.exec();
}
