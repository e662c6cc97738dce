// Qirth 2: program entry.
#include <SFML/System/Err.hpp>

#include <cstdlib>
#include <string>

#include "app/application.h"
#include "base/program_texts.h"
#include "platform/platform_helpers.h"

int main()
{
    // SFML's own messages (a missing picture, vertical sync not supported)
    // are noise to a player; QIRTH2_SFML_MESSAGES=1 brings them back.
    const char* messages = std::getenv("QIRTH2_SFML_MESSAGES");
    if (!messages || std::string(messages) != "1")
        sf::err().rdbuf(nullptr);

    changeToExecutableFolder();
    const application::DisplayGeometry display = application::currentDisplayGeometry();
    int result = 0;
    {
        myMain::cMyApp app(display.windowWidth(), display.windowHeight(), windowTitle);
        result = application::cApplicationMainLoop(app);
    }
    return result;
}
