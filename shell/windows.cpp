#include "windows.h"

#include "frmabout.h"
#include "frmcaishuzi.h"
#include "frmeluosi.h"
#include "frmpinshu.h"
#include "frmwuziqi.h"
#include "launcher.h"
#include "module1.h"

void registerToolboxWindows(Launcher &launcher)
{
    launcher.registerWindow(Module1::About, [] { return std::make_unique<frmAbout>(Module1::mainWindow()); });
    launcher.registerWindow(Module1::Blocks, [] { return std::make_unique<frmELuoSi>(); });
    launcher.registerWindow(Module1::Slide, [] { return std::make_unique<frmPinShu>(); });
    launcher.registerWindow(Module1::Gomoku, [] { return std::make_unique<frmWuZiQi>(); });
    launcher.registerWindow(Module1::Guess, [&launcher] {
        auto form = std::make_unique<frmCaiShuZi>();
        form->setAboutHandler([&launcher] { launcher.open(Module1::About); });
        return form;
    });
}
