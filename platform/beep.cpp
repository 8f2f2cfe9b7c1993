#include "beep.h"

#include <QApplication>

namespace platform {

namespace {

class SystemBell final : public BeepService {
public:
    void beep() override { QApplication::beep(); }
};

SystemBell bell;
BeepService *installed = nullptr;
int beepsAsked = 0;

} // namespace

BeepService &beeps() { return installed ? *installed : bell; }

void setBeepService(BeepService *service) { installed = service; }

void beep()
{
    ++beepsAsked;
    beeps().beep();
}

int beepCount() { return beepsAsked; }

} // namespace platform
