// The help database: every numbered help page (its parent, title and rich
// text) and the keyword table that turns "@KEYWORD@" links into page numbers.
// The GUI context owns the one instance; it is filled once at start-up and
// read-only afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct cHelpPage {
    int32_t id = 0;
    int32_t parentId = 0;
    std::string title;
    std::string text;
};

struct cHelpKeyword {
    std::string keyword;
    int32_t page = 0;
};

class cHelpDatabase {
public:
    cHelpDatabase() = default;

    // Appends a copy of the page; the page index is not touched.
    void addPage(int32_t id, int32_t parentId, const std::string& title, const std::string& text);
    // Appends the keyword unless the keyword map already leads it to a page.
    void addHelpKeyword(const std::string& keyword, int32_t page);
    // Index of the first page registered under each id (run after the last page).
    void buildPageIndex();
    // Keyword map from the keyword list, first registration winning.
    void buildKeywordMap();

    const std::vector<cHelpPage>& getPages() const { return pages; }
    const std::vector<cHelpKeyword>& getKeywords() const { return keywords; }
    // The caller keeps the index below the page count.
    const cHelpPage& getPageAt(int32_t index) const { return pages[static_cast<size_t>(index)]; }
    cHelpPage getPageCopyAt(int32_t index) const { return pages[static_cast<size_t>(index)]; }

    // 0 for the empty keyword or one the map does not hold.
    int32_t getKeywordPage(const std::string& keyword) const;

    // Lookups by id: id 0 and ids not indexed give the neutral result.
    int32_t getPageIndex(int32_t id) const;
    const cHelpPage* findPage(int32_t id) const;
    int32_t getPageParent(int32_t id) const;
    std::string getPageTitle(int32_t id) const;
    std::string getPageText(int32_t id) const;
    cHelpPage getPage(int32_t id) const;

private:
    std::map<std::string, int32_t> keywordPages;
    std::vector<cHelpKeyword> keywords;
    std::map<int32_t, int32_t> pageIndex;
    std::vector<cHelpPage> pages;
};

// The GUI context keeps the database under this name.
class cHelpPages : public cHelpDatabase {};

// Free-standing lookups on a database that may be missing (null: nothing found).
int32_t findHelpKeyword(const cHelpDatabase* db, const std::string& key);
std::string findHelpPageTitle(const cHelpDatabase* db, int32_t id);
cHelpPage findHelpPage(const cHelpDatabase* db, int32_t id);
