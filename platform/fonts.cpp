// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace platform {

namespace {

// Reads the font configuration while the application object starts.
std::thread configurationReader;

// The program's own cut of AR PL UMing CN, family "AR PL UMing Toolbox",
// compiled into the executable when the build could make it: the glyphs of
// every text the windows show, drawn as the full face draws them, without
// mapping the full face's 20 MB.
const QString BundledSong = QStringLiteral(":/fonts/toolbox-song.ttf");

// Reads the face in place from the executable when it is stored uncompressed;
// a copy would cost its size twice over, once more for the font engine.
void addBundledSong()
{
    const QResource face(BundledSong);
    if (!face.isValid())
        return;
    if (face.compressionAlgorithm() != QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(face.uncompressedData());
        return;
    }
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(face.data()), qsizetype(face.size())));
}

// The classes for which a platform theme may set a font of their own.
constexpr const char *ThemedClasses[] = {
    "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel", "QPushButton",
    "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView", "QListView",
    "QHeaderView", "QListBox", "QComboMenuItem", "QComboLineEdit", "QGroupBox",
    "QLineEdit", "QTextEdit", "QPlainTextEdit", "QDockWidgetTitle", "QStatusBar",
    "QMdiSubWindowTitleBar", "QSmallFont", "QMiniFont",
};

class FontPin final : public QObject {
public:
    explicit FontPin(const QFont &font) : QObject(qApp), font_(font)
    {
        qApp->installEventFilter(this);
        restore();
    }

    // Seen for every object: a font change reaches each widget, a theme
    // change each window.
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::ApplicationFontChange || t == QEvent::ThemeChange)
            restore();
        return false;
    }

private:
    bool pinned() const
    {
        if (QApplication::font() != font_)
            return false;
        for (const char *c : ThemedClasses)
            if (QApplication::font(c) != font_)
                return false;
        return true;
    }

    void restore()
    {
        if (restoring_ || pinned())
            return;
        restoring_ = true;
        // Without a class name, setFont also drops every font set per class.
        QApplication::setFont(font_);
        restoring_ = false;
    }

    QFont font_;
    bool restoring_ = false;
};

FontPin *pin = nullptr;

} // namespace

void pinApplicationFont(const QFont &font)
{
    QFont full = font;
    // Every property is the pinned one; none is left to a theme's font.
    full.setResolveMask(QFont::AllPropertiesResolved);
    delete pin;
    pin = new FontPin(full);
    QObject::connect(pin, &QObject::destroyed, [] { pin = nullptr; });
}

void startReadingFontConfiguration()
{
    if (!configurationReader.joinable())
        configurationReader = std::thread([] { FcInit(); });
}

void installFontSubstitutions()
{
    if (configurationReader.joinable())
        configurationReader.join();
    addBundledSong();
    // The Song faces, Simplified Chinese forms first. The Latin faces fall
    // back to the same Song face for Chinese text, so no second CJK font is
    // opened for the few texts that the windows set in them.
    // Only families installed under that very name. A name that is missing
    // costs the font database a full fallback search on first use, and some
    // (SimSun) the system would quietly resolve to another face, ahead of the rest.
    const QStringList families = QFontDatabase::families();
    const auto installed = [&families](std::initializer_list<const char *> candidates) {
        QStringList found;
        for (const char *c : candidates) {
            const QString name = QString::fromUtf8(c);
            if (families.contains(name, Qt::CaseInsensitive))
                found << name;
        }
        return found;
    };
    const QStringList song = installed({"SimSun", "AR PL UMing Toolbox", "AR PL UMing CN",
                                        "Noto Serif CJK SC", "AR PL UMing TW", "Noto Sans CJK SC"});
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("隶书"),
                               installed({"LiSu", "AR PL UKai CN"}) + song);
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               installed({"DejaVu Sans", "Noto Sans", "Liberation Sans"}) + song);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               installed({"Comic Neue", "DejaVu Sans"}) + song);
    QFont::insertSubstitutions(QStringLiteral("Fixedsys"),
                               installed({"DejaVu Sans Mono", "Liberation Mono"}) + song);
}

QFont songTi(int pointSize)
{
    return QFont(QStringLiteral("宋体"), pointSize);
}

} // namespace platform
