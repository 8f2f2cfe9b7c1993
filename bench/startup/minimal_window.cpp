// The yardstick for start-up time and memory: the smallest Qt Widgets program
// that shows a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("minimal"));
    w.resize(491, 400);
    w.show();
    return app.exec();
}
