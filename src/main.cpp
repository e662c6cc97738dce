// Qirth 2: program entry.
#include "app/application.h"
#include "app/program_info.h"
#include "platform/platform_helpers.h"

int main()
{
    changeToExecutableFolder();
    const application::DisplayGeometry display = application::currentDisplayGeometry();
    int result = 0;
    {
        myMain::cMyApp app(display.windowWidth(), display.windowHeight(), programInfo::programName);
        result = application::cApplicationMainLoop(app);
    }
    return result;
}
