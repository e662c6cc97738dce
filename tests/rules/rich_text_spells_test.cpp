// The spell lists that rich-text spell links search.
#include <gtest/gtest.h>

#include "rules/rich_text_spells.h"
#include "rules/spell.h"
#include "rules/spell_list.h"

using namespace cp;

TEST(RichTextSpells, BaseListFirstThenTheModule)
{
    cSpellList base, module;
    cSpell a;
    a.setName("Fireball");
    a.setDescription("base fireball");
    base.getSpells().push_back(a);
    base.rebuildIndexes();
    cSpell b;
    b.setName("Fireball");
    b.setDescription("module fireball");
    cSpell c;
    c.setName("Homebrew Bolt");
    c.setDescription("");
    module.getSpells().push_back(b);
    module.getSpells().push_back(c);
    module.rebuildIndexes();

    cSpellListLinkSource source;
    EXPECT_EQ(nullptr, source.findSpell("Fireball")) << "no lists yet";
    source.setLists(&base, &module);
    ASSERT_NE(nullptr, source.findSpell("Fireball"));
    EXPECT_EQ("base fireball", source.findSpell("Fireball")->getDescription());
    ASSERT_NE(nullptr, source.findSpell("Homebrew Bolt"));
    EXPECT_EQ(nullptr, source.findSpell("Nothing"));

    EXPECT_EQ("", source.spellDescription("Fireball")) << "no describer";
    source.setDescriber([](const cSpellList& list, const std::string& name) {
        const cSpell* s = findSpellByName(list, name);
        return s ? s->getDescription() : std::string();
    });
    EXPECT_EQ("base fireball", source.spellDescription("Fireball"));
    EXPECT_EQ("", source.spellDescription("Homebrew Bolt"));
    source.setLists(nullptr, &module);
    EXPECT_EQ("module fireball", source.spellDescription("Fireball"));
}
