#include "ui/help_database.h"

void cHelpDatabase::addPage(int32_t id, int32_t parentId, const std::string& title, const std::string& text)
{
    pages.push_back(cHelpPage{id, parentId, title, text});
}

void cHelpDatabase::addHelpKeyword(const std::string& keyword, int32_t page)
{
    if (!keyword.empty()) {
        auto it = keywordPages.find(keyword);
        if (it != keywordPages.end() && it->second != 0) return;
    }
    keywords.push_back(cHelpKeyword{keyword, page});
}

void cHelpDatabase::buildPageIndex()
{
    for (size_t i = 0; i < pages.size(); ++i) pageIndex.emplace(pages[i].id, static_cast<int32_t>(i));
}

void cHelpDatabase::buildKeywordMap()
{
    for (const cHelpKeyword& k : keywords) keywordPages.emplace(k.keyword, k.page);
}

int32_t cHelpDatabase::getKeywordPage(const std::string& keyword) const
{
    if (keyword.empty()) return 0;
    auto it = keywordPages.find(keyword);
    return it == keywordPages.end() ? 0 : it->second;
}

const cHelpPage* cHelpDatabase::findPage(int32_t id) const
{
    if (id == 0) return nullptr;
    auto it = pageIndex.find(id);
    if (it == pageIndex.end()) return nullptr;
    return &pages[static_cast<size_t>(it->second)];
}

int32_t cHelpDatabase::getPageIndex(int32_t id) const
{
    if (id == 0) return 0;
    auto it = pageIndex.find(id);
    return it == pageIndex.end() ? 0 : it->second;
}

int32_t cHelpDatabase::getPageParent(int32_t id) const
{
    const cHelpPage* p = findPage(id);
    return p ? p->parentId : 0;
}

std::string cHelpDatabase::getPageTitle(int32_t id) const
{
    const cHelpPage* p = findPage(id);
    return p ? p->title : std::string();
}

std::string cHelpDatabase::getPageText(int32_t id) const
{
    const cHelpPage* p = findPage(id);
    return p ? p->text : std::string();
}

cHelpPage cHelpDatabase::getPage(int32_t id) const
{
    const cHelpPage* p = findPage(id);
    return p ? *p : cHelpPage();
}

int32_t findHelpKeyword(const cHelpDatabase* db, const std::string& key) { return db ? db->getKeywordPage(key) : 0; }

std::string findHelpPageTitle(const cHelpDatabase* db, int32_t id) { return db ? db->getPageTitle(id) : std::string(); }

cHelpPage findHelpPage(const cHelpDatabase* db, int32_t id) { return db ? db->getPage(id) : cHelpPage(); }
