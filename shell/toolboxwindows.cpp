// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "toolboxwindows.h"

#include "frmabout.h"
#include "frmcaishuzi.h"
#include "frmeluosi.h"
#include "frmpinshu.h"
#include "frmwuziqi.h"
#include "module1.h"

#include <QPointer>

namespace {

using Module1::Command;

template <typename W>
std::unique_ptr<platform::Form> make(Launcher &, QWidget *)
{
    return std::make_unique<W>();
}

std::unique_ptr<platform::Form> makeAbout(Launcher &, QWidget *mainWindow)
{
    return std::make_unique<frmAbout>(mainWindow);
}

// The number game's help entry opens the About window.
std::unique_ptr<platform::Form> makeGuess(Launcher &launcher, QWidget *mainWindow)
{
    auto form = std::make_unique<frmCaiShuZi>();
    form->setAboutHandler([&launcher, main = QPointer<QWidget>(mainWindow)] {
        launcher.open(Command::About, main);
    });
    return form;
}

constexpr LauncherRow Rows[] = {
    {Command::Separator, u""},
    {Command::About, u"关于Tovu... ", makeAbout},
    {Command::Separator, u""},
    {Command::Blocks, u"Zintar", make<frmELuoSi>},
    {Command::Guess, u"猜数字", makeGuess},
    {Command::Slide, u"拼数字", make<frmPinShu>},
    {Command::Gomoku, u"五子棋",
     [](Launcher &, QWidget *) -> std::unique_ptr<platform::Form> {
         return std::make_unique<frmWuZiQi>(platform::systemServices());
     }},
};

} // namespace

std::span<const LauncherRow> toolboxWindows() { return Rows; }
