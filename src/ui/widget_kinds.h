// What the GUI context needs to know of particular widget kinds: the lists a
// menu owns, the companions that travel with a widget in the z-order, the
// pop-ups that close when they lose the focus, the widgets that take window
// events. Only the context's own sources include this.
#pragma once

#include <vector>

namespace sf {
class Event;
}

namespace cp {

class cpObject;

namespace widgetKinds {

std::vector<cpObject*> ownedRegisteredWidgets(cpObject* w);
bool refusesFocus(cpObject* w);
bool companionRegistered(cpObject* w);
std::vector<cpObject*> frontCompanions(cpObject* w);
void passEventToTextWidget(cpObject* w, const sf::Event& event);
bool popupOpenWithoutFocus(cpObject* w);
void closePopup(cpObject* w);

}  // namespace widgetKinds
}  // namespace cp
