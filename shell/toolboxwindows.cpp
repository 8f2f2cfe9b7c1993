// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "toolboxwindows.h"

#include "frmabout.h"
#include "frmcaishuzi.h"
#include "frmchecksum.h"
#include "frmdotmatrix.h"
#include "frmeluosi.h"
#include "frmpinshu.h"
#include "frmsegfont.h"
#include "frmtiming.h"
#include "frmwuziqi.h"

#include <QPointer>

namespace {

using Menu = LauncherMenu;

// A window made with the services and no parent: the launcher's windows
// have no owner.
template <typename W>
std::unique_ptr<platform::Form> make(Launcher &, platform::Services &services, QWidget *)
{
    return std::make_unique<W>(services);
}

std::unique_ptr<platform::Form> makeAbout(Launcher &, platform::Services &services, QWidget *mainWindow)
{
    auto form = std::make_unique<frmAbout>(services);
    form->setMainWindow(mainWindow);
    return form;
}

// The number game's help entry opens the About window.
std::unique_ptr<platform::Form> makeGuess(Launcher &launcher, platform::Services &services, QWidget *mainWindow)
{
    auto form = make<frmCaiShuZi>(launcher, services, mainWindow);
    static_cast<frmCaiShuZi &>(*form).setAboutHandler([&launcher, main = QPointer<QWidget>(mainWindow)] {
        if (const LauncherRow *about = launcher.row("about"))
            launcher.open(about->command, main);
    });
    return form;
}

// {command number, id, caption, make, menu}. The system menu's rows keep
// their numbers and order; a tool window takes the next free number and
// Menu::Tools.
constexpr LauncherRow Rows[] = {
    {1, {}, u""},
    {0, "about", u"关于Tovu... ", makeAbout},
    {1, {}, u""},
    {2, "blocks", u"Zintar", make<frmELuoSi>},
    {3, "guess", u"猜数字", makeGuess},
    {4, "slide", u"拼数字", make<frmPinShu>},
    {5, "gomoku", u"五子棋", make<frmWuZiQi>},
    {6, "timing", u"定时器与波特率计算", make<frmTiming>, Menu::Tools},
    {7, "dotmatrix", u"字模提取", make<frmDotMatrix>, Menu::Tools},
    {8, "checksum", u"校验计算", make<frmChecksum>, Menu::Tools},
    {9, "segfont", u"数码管字库", make<frmSegFont>, Menu::Tools},
};

} // namespace

std::span<const LauncherRow> toolboxWindows() { return Rows; }
