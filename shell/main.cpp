#include "desktop.h"
#include "fonts.h"
#include "form1.h"
#include "launcher.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    // The windows repaint a few small areas several times a second. Through
    // MIT-SHM each repaint first waits for the X server to let go of the
    // shared image, a round trip that costs more than sending those pixels
    // down the socket.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    platform::prepareDesktop();
    QApplication::setApplicationName(QStringLiteral("toolbox"));
    QApplication::setOrganizationName(QStringLiteral("Tovu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tovu.Toolbox"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/toolbox.png")));
    platform::installFontSubstitutions();
    // The style keeps rendered button faces and frames in this cache; the
    // default 10 MiB would fill up over a long session for no visible gain
    // on windows this small.
    QPixmapCache::setCacheLimit(1024);
    // The controls that name no font of their own use nine-point 宋体.
    QApplication::setFont(platform::songTi(9));

    Launcher launcher;
    int status = 0;
    {
        Form1 form(&launcher);
        form.show();
        status = app.exec();
        launcher.clear();
    }
    return status;
}
