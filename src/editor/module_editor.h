// The module editor: so far the least the application object needs to own,
// build, show and hide it, and the module store it edits.
#pragma once

#include "module/module_store.h"

namespace cp {
class cpContext;
}

namespace editorGUI {

class classModuleEditor {
public:
    void build(cp::cpContext* context)
    {
        m_context = context;
        m_built = true;
    }
    bool isBuilt() const { return m_built; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void setSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    // The module being edited: the editor's own store, built with it.
    cModule* getModule() { return &m_module; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_built = false;
    bool m_shown = false;
    int m_width = 0;
    int m_height = 0;
    cModule m_module;
};

}  // namespace editorGUI
