#include "ui/widget_kinds.h"

#include <SFML/Window/Event.hpp>

#include "ui/drop_down_box.h"
#include "ui/labelled_window.h"
#include "ui/menu_bar.h"
#include "ui/object.h"
#include "ui/picture_grid_drop_down.h"
#include "ui/tab_list.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

namespace cp {
namespace widgetKinds {

// Widgets a widget owns that are registered on their own (a menu's lists).
std::vector<cpObject*> ownedRegisteredWidgets(cpObject* w)
{
    std::vector<cpObject*> out;
    if (auto* menu = w->getTypeCode() == 14 ? dynamic_cast<cpMenu*>(w) : nullptr) {
        for (int i = 0; i < menu->getEntryCount(); ++i) {
            cpMenuEntry& entry = menu->getEntry(i);
            out.push_back(&entry.getList());
            for (int k = 0; k < entry.getSubmenuCount(); ++k)
                out.push_back(&entry.getSubmenu(k));
        }
    }
    return out;
}

// A menu refuses the focus while one of its own lists has it.
bool refusesFocus(cpObject* w)
{
    auto* menu = w->getTypeCode() == 14 ? dynamic_cast<cpMenu*>(w) : nullptr;
    return menu && menu->hasFocusedList();
}

cpObject* dropDownList(cpObject* w)
{
    auto* box = w->getTypeCode() == 3 ? dynamic_cast<cpDropDownBox*>(w) : nullptr;
    return box ? box->getList() : nullptr;
}

cpDropDownPictureGridSelectionBox* dropDownGrid(cpObject* w)
{
    return w->getTypeCode() == 23 ? dynamic_cast<cpDropDownPictureGridSelectionBox*>(w) : nullptr;
}

// Whether the widget's companion (a drop-down box's list, a drop-down
// grid's picture grid) is registered.
bool companionRegistered(cpObject* w)
{
    if (cpDropDownPictureGridSelectionBox* box = dropDownGrid(w))
        return box->getPictureGrid().isRegistered();
    cpObject* list = dropDownList(w);
    return list && list->isRegistered();
}

// Widgets brought to the front after the widget itself, in order.
std::vector<cpObject*> frontCompanions(cpObject* w)
{
    std::vector<cpObject*> out;
    const int code = w->getTypeCode();
    if (code == 9) {
        if (auto* window = dynamic_cast<cpLabelledWindow*>(w))
            out = window->getChildrenCopy();
    } else if (code == 11) {
        if (auto* tabs = dynamic_cast<cpTabList*>(w))
            for (int i = 0; i < tabs->getTabCount(); ++i)
                if (cpObject* page = tabs->getTabWidget(i))
                    out.push_back(page);
    } else if (code == 14) {
        if (auto* menu = dynamic_cast<cpMenu*>(w))
            for (int i = 0; i < menu->getEntryCount(); ++i)
                out.push_back(&menu->getEntry(i).getList());
    }
    return out;
}

void passEventToTextWidget(cpObject* w, const sf::Event& event)
{
    if (auto* textBox = w->getTypeCode() == 7 ? dynamic_cast<cpTextBox*>(w) : nullptr) {
        textBox->onTextEntered(event);
        return;
    }
    if (auto* box = w->getTypeCode() == 8 ? dynamic_cast<cpTextInputBox*>(w) : nullptr)
        box->onTextEntered(event);
}

bool popupOpenWithoutFocus(cpObject* w)
{
    if (cpDropDownPictureGridSelectionBox* box = dropDownGrid(w))
        return box->isOpen() && !box->hasFocusInside();
    if (cpObject* list = dropDownList(w))
        return list->isShown() && !list->hasFocus();
    if (auto* menu = w->getTypeCode() == 14 ? dynamic_cast<cpMenu*>(w) : nullptr)
        return menu->isOpen() && !menu->hasFocusedList();
    return false;
}

void closePopup(cpObject* w)
{
    if (cpDropDownPictureGridSelectionBox* grid = dropDownGrid(w)) {
        grid->showSelectedPicture();
        grid->closeGrid();
    } else if (auto* box = w->getTypeCode() == 3 ? dynamic_cast<cpDropDownBox*>(w) : nullptr)
        box->closeList(true, true);
    else if (auto* menu = w->getTypeCode() == 14 ? dynamic_cast<cpMenu*>(w) : nullptr)
        menu->closeAll(true);
}

}  // namespace widgetKinds
}  // namespace cp
