#include "ui/list_box_cells.h"

#include <utility>

namespace cp {

ByteText defaultCellString()
{
    ByteText text;
    text.setCharacterSize(30);
    text.setString("");
    return text;
}

// ---- base: the empty answers ------------------------------------------------

cListBoxDataCell::~cListBoxDataCell() = default;

std::string cListBoxDataCell::getText() const { return std::string(); }
void cListBoxDataCell::setText(const std::string&) {}
std::string cListBoxDataCell::getDisplayText() const { return std::string(); }
void cListBoxDataCell::setDisplayText(const std::string&) {}
sf::Color cListBoxDataCell::getColour() const { return sf::Color(0, 0, 0, 255); }
void cListBoxDataCell::setColour(const sf::Color&) {}
int32_t cListBoxDataCell::getNumber() const { return 0; }
void cListBoxDataCell::setNumber(int32_t) {}
int64_t cListBoxDataCell::getTime() const { return 0; }
void cListBoxDataCell::setTime(int64_t) {}
sf::Sprite cListBoxDataCell::getSprite() const { return sf::Sprite(); }
sf::Sprite* cListBoxDataCell::getSpritePointer() { return nullptr; }
void cListBoxDataCell::setSprite(const sf::Sprite&) {}
void cListBoxDataCell::setSpritePosition(float, float) {}
bigimage::cBigSprite cListBoxDataCell::getLayer1() const { return bigimage::cBigSprite(); }
bigimage::cBigSprite* cListBoxDataCell::getLayer1Pointer() { return nullptr; }
void cListBoxDataCell::setLayer1(const bigimage::cBigSprite&) {}
void cListBoxDataCell::setLayer1Position(float, float) {}
bigimage::cBigSprite cListBoxDataCell::getLayer2() const { return bigimage::cBigSprite(); }
bigimage::cBigSprite* cListBoxDataCell::getLayer2Pointer() { return nullptr; }
void cListBoxDataCell::setLayer2(const bigimage::cBigSprite&) {}
void cListBoxDataCell::setLayer2Position(float, float) {}
bigimage::cBigSprite cListBoxDataCell::getLayer3() const { return bigimage::cBigSprite(); }
bigimage::cBigSprite* cListBoxDataCell::getLayer3Pointer() { return nullptr; }
void cListBoxDataCell::setLayer3(const bigimage::cBigSprite&) {}
void cListBoxDataCell::setLayer3Position(float, float) {}
bigimage::cBigSprite cListBoxDataCell::getLayer4() const { return bigimage::cBigSprite(); }
bigimage::cBigSprite* cListBoxDataCell::getLayer4Pointer() { return nullptr; }
void cListBoxDataCell::setLayer4(const bigimage::cBigSprite&) {}
void cListBoxDataCell::setLayer4Position(float, float) {}
ByteText cListBoxDataCell::getString() const { return ByteText(); }
ByteText* cListBoxDataCell::getStringPointer() { return nullptr; }
void cListBoxDataCell::setString(const ByteText&) {}
void cListBoxDataCell::setStringPosition(float, float) {}
std::string cListBoxDataCell::getText2() const { return std::string(); }
void cListBoxDataCell::setText2(const std::string&) {}
std::string cListBoxDataCell::getDisplayText2() const { return std::string(); }
void cListBoxDataCell::setDisplayText2(const std::string&) {}
ByteText cListBoxDataCell::getString2() const { return ByteText(); }
ByteText* cListBoxDataCell::getString2Pointer() { return nullptr; }
void cListBoxDataCell::setString2(const ByteText&) {}
void cListBoxDataCell::setString2Position(float, float) {}

// ---- clones: a fresh cell filled through its own setters (display texts stay
// empty, so the list box fits the text again) ---------------------------------

cListBoxDataCell* cListBoxDataCell_Text::clone() const
{
    auto* c = new cListBoxDataCell_Text;
    c->setText(getText());
    c->setString(getString());
    return c;
}

cListBoxDataCell* cListBoxDataCell_ColouredText::clone() const
{
    auto* c = new cListBoxDataCell_ColouredText;
    c->setText(getText());
    c->setString(getString());
    c->setColour(getColour());
    return c;
}

cListBoxDataCell* cListBoxDataCell_DualText::clone() const
{
    auto* c = new cListBoxDataCell_DualText;
    c->setText(getText());
    c->setString(getString());
    c->setColour(getColour());
    c->setText2(getText2());
    c->setString2(getString2());
    return c;
}

cListBoxDataCell* cListBoxDataCell_String::clone() const
{
    auto* c = new cListBoxDataCell_String;
    c->setString(getString());
    return c;
}

cListBoxDataCell* cListBoxDataCell_Number::clone() const
{
    auto* c = new cListBoxDataCell_Number;
    c->setNumber(getNumber());
    c->setString(getString());
    return c;
}

cListBoxDataCell* cListBoxDataCell_Time::clone() const
{
    auto* c = new cListBoxDataCell_Time;
    c->setTime(getTime());
    c->setString(getString());
    return c;
}

cListBoxDataCell* cListBoxDataCell_Sprite::clone() const
{
    auto* c = new cListBoxDataCell_Sprite;
    c->setSprite(getSprite());
    return c;
}

cListBoxDataCell* cListBoxDataCell_NamedSprite::clone() const
{
    auto* c = new cListBoxDataCell_NamedSprite;
    c->setText(getText());
    c->setSprite(getSprite());
    return c;
}

cListBoxDataCell* cListBoxDataCell_DynamicSprite::clone() const
{
    auto* c = new cListBoxDataCell_DynamicSprite;
    c->setLayer1(getLayer1());
    c->setLayer2(getLayer2());
    c->setLayer3(getLayer3());
    c->setLayer4(getLayer4());
    return c;
}

// ---- handle -----------------------------------------------------------------

const cListBoxDataCellHandle emptyListBoxCell;

cListBoxDataCellHandle::cListBoxDataCellHandle(const cListBoxDataCellHandle& other)
    : cell(other.cell ? other.cell->clone() : nullptr)
{
}

cListBoxDataCellHandle::cListBoxDataCellHandle(cListBoxDataCellHandle&& other) noexcept : cell(other.cell)
{
    other.cell = nullptr;
}

cListBoxDataCellHandle& cListBoxDataCellHandle::operator=(const cListBoxDataCellHandle& other)
{
    if (this == &other) return *this;
    reset(nullptr);
    if (other.cell) cell = other.cell->clone();
    return *this;
}

cListBoxDataCellHandle& cListBoxDataCellHandle::operator=(cListBoxDataCellHandle&& other) noexcept
{
    if (this == &other) return *this;
    delete cell;
    cell = other.cell;
    other.cell = nullptr;
    return *this;
}

cListBoxDataCellHandle::~cListBoxDataCellHandle() { reset(nullptr); }

void cListBoxDataCellHandle::reset(cListBoxDataCell* owned)
{
    if (owned == cell) return;
    delete cell;
    cell = owned;
}

// ---- forwarding ---------------------------------------------------------------

std::string cellHandleGetText(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getText() : std::string(); }
void cellHandleSetText(cListBoxDataCellHandle& h, const std::string& t)
{
    if (h.get()) h.get()->setText(t);
}
std::string cellHandleGetDisplayText(const cListBoxDataCellHandle& h)
{
    return h.get() ? h.get()->getDisplayText() : std::string();
}
void cellHandleSetDisplayText(cListBoxDataCellHandle& h, const std::string& t)
{
    if (h.get()) h.get()->setDisplayText(t);
}
sf::Color cellHandleGetColour(const cListBoxDataCellHandle& h)
{
    return h.get() ? h.get()->getColour() : sf::Color(0, 0, 0, 255);
}
void cellHandleSetColour(cListBoxDataCellHandle& h, const sf::Color& c)
{
    if (h.get()) h.get()->setColour(c);
}
int32_t cellHandleGetNumber(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getNumber() : 0; }
void cellHandleSetNumber(cListBoxDataCellHandle& h, int32_t n)
{
    if (h.get()) h.get()->setNumber(n);
}
int64_t cellHandleGetTime(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getTime() : 0; }
sf::Sprite cellHandleGetSprite(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getSprite() : sf::Sprite(); }
sf::Sprite* cellHandleGetSpritePointer(cListBoxDataCellHandle& h) { return h.get() ? h.get()->getSpritePointer() : nullptr; }
void cellHandleSetSpritePosition(cListBoxDataCellHandle& h, float x, float y)
{
    if (h.get()) h.get()->setSpritePosition(x, y);
}

#define LAYER_FORWARDING(N)                                                                            \
    bigimage::cBigSprite cellHandleGetLayer##N(const cListBoxDataCellHandle& h)                        \
    {                                                                                                  \
        return h.get() ? h.get()->getLayer##N() : bigimage::cBigSprite();                              \
    }                                                                                                  \
    bigimage::cBigSprite* cellHandleGetLayer##N##Pointer(cListBoxDataCellHandle& h)                    \
    {                                                                                                  \
        return h.get() ? h.get()->getLayer##N##Pointer() : nullptr;                                    \
    }                                                                                                  \
    void cellHandleSetLayer##N##Position(cListBoxDataCellHandle& h, float x, float y)                  \
    {                                                                                                  \
        if (h.get()) h.get()->setLayer##N##Position(x, y);                                             \
    }
LAYER_FORWARDING(1)
LAYER_FORWARDING(2)
LAYER_FORWARDING(3)
LAYER_FORWARDING(4)
#undef LAYER_FORWARDING

ByteText cellHandleGetString(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getString() : ByteText(); }
ByteText* cellHandleGetStringPointer(cListBoxDataCellHandle& h) { return h.get() ? h.get()->getStringPointer() : nullptr; }
void cellHandleSetString(cListBoxDataCellHandle& h, const ByteText& t)
{
    if (h.get()) h.get()->setString(t);
}
void cellHandleSetStringPosition(cListBoxDataCellHandle& h, float x, float y)
{
    if (h.get()) h.get()->setStringPosition(x, y);
}
std::string cellHandleGetText2(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getText2() : std::string(); }
void cellHandleSetText2(cListBoxDataCellHandle& h, const std::string& t)
{
    if (h.get()) h.get()->setText2(t);
}
std::string cellHandleGetDisplayText2(const cListBoxDataCellHandle& h)
{
    return h.get() ? h.get()->getDisplayText2() : std::string();
}
void cellHandleSetDisplayText2(cListBoxDataCellHandle& h, const std::string& t)
{
    if (h.get()) h.get()->setDisplayText2(t);
}
ByteText cellHandleGetString2(const cListBoxDataCellHandle& h) { return h.get() ? h.get()->getString2() : ByteText(); }
ByteText* cellHandleGetString2Pointer(cListBoxDataCellHandle& h)
{
    return h.get() ? h.get()->getString2Pointer() : nullptr;
}
void cellHandleSetString2(cListBoxDataCellHandle& h, const ByteText& t)
{
    if (h.get()) h.get()->setString2(t);
}
void cellHandleSetString2Position(cListBoxDataCellHandle& h, float x, float y)
{
    if (h.get()) h.get()->setString2Position(x, y);
}

// ---- rows -------------------------------------------------------------------

void listBoxRowResize(cListBoxRow& row, int n)
{
    row.cells.clear();
    row.cells.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

cListBoxRow& listBoxRowAt(std::vector<cListBoxRow>& rows, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) return rows[static_cast<std::size_t>(index)];
    static cListBoxRow scratch;
    scratch = cListBoxRow();
    return scratch;
}

cListBoxDataCellHandle& listBoxRowCellAt(cListBoxRow& row, int column)
{
    if (column >= 0 && static_cast<std::size_t>(column) < row.cells.size())
        return row.cells[static_cast<std::size_t>(column)];
    static cListBoxDataCellHandle scratch;
    scratch.reset();
    return scratch;
}

}  // namespace cp
