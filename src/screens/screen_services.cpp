#include "screens/screen_services.h"

#include "ui/gui_context.h"
#include "ui/object.h"

cScreenServices* screenServices(cp::cpContext* context)
{
    return context ? dynamic_cast<cScreenServices*>(&context->getHost()) : nullptr;
}

sf::Clock* getModeSwitchClock(const cp::cpObject& window)
{
    cScreenServices* services = screenServices(window.getContext());
    return services ? services->getModeSwitchClock() : nullptr;
}
