// The module screen: so far the least the application object needs to own,
// create, size and show it, and the module store it plays.
#pragma once

#include <memory>

#include "base/quickbar_spell_entry.h"
#include "module/module_store.h"

namespace cp {
class cpContext;
}

namespace namespace_ModuleRun {

class cModuleRun {
public:
    // The first initialisation makes the screen's module store, which is
    // kept until the screen goes.
    void initialise(cp::cpContext* context, void* parent)
    {
        m_context = context;
        (void)parent;
        if (!m_module) m_module = std::make_unique<cModule>();
    }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void setSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    // The module being played; none before the first initialisation.
    cModule* getModuleData() const { return m_module.get(); }
    // The quickbar of the acting creature: its slots in order.
    cSpellEntryList& getQuickbar() { return m_quickbar; }
    // ---- setting hit points
    // Raised when some creature dropped to 0 hit points or below; the screen reads and clears it.
    void setCreatureFallen(bool fallen) { m_creatureFallen = fallen; }
    bool hasCreatureFallen() const { return m_creatureFallen; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<cModule> m_module;
    cSpellEntryList m_quickbar;
    // ---- setting hit points
    bool m_creatureFallen = false;
};

}  // namespace namespace_ModuleRun
