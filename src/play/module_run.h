// The module screen: so far the least the application object needs to own,
// create, size and show it.
#pragma once

class cModule;
namespace cp {
class cpContext;
}

namespace namespace_ModuleRun {

class cModuleRun {
public:
    void initialise(cp::cpContext* context, void* parent)
    {
        m_context = context;
        (void)parent;
    }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void setSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    // The module being played (none yet).
    cModule* getModuleData() const { return nullptr; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace namespace_ModuleRun
