// The spell lists that rich-text spell links search: the base spell list
// first, then the current module's. Whoever owns the lists installs one of
// these with setRichTextSpellSource (text_box.h); the description of a spell
// comes from the describer it is given (the spell subsystem's description
// text), so that the text box's help browser can show it.
#pragma once

#include <functional>
#include <string>

#include "ui/text_box.h"

class cSpellList;

namespace cp {

class cSpellListLinkSource : public cRichTextSpellSource {
public:
    using Describer = std::function<std::string(const cSpellList& list, const std::string& name)>;

    // Either list may be null (no module is current, or no base list yet).
    void setLists(const cSpellList* base, const cSpellList* module)
    {
        baseList = base;
        moduleList = module;
    }
    void setDescriber(Describer d) { describe = std::move(d); }

    const cSpell* findSpell(const std::string& name) const override;
    // The base list's description, else the module's; empty when neither
    // has one (or no describer was given).
    std::string spellDescription(const std::string& name) const override;

private:
    const cSpellList* baseList = nullptr;
    const cSpellList* moduleList = nullptr;
    Describer describe;
};

}  // namespace cp
