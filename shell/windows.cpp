#include "windows.h"

#include "frmcaishuzi.h"
#include "launcher.h"
#include "module1.h"

void registerToolboxWindows(Launcher &launcher)
{
    launcher.registerWindow(Module1::Guess, [&launcher] {
        auto form = std::make_unique<frmCaiShuZi>();
        form->setAboutHandler([&launcher] { launcher.open(Module1::About); });
        return form;
    });
}
