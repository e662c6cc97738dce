// The cells of a list box and the handles that own them.
//
// A cell holds the value of one table position (a text, a coloured text, two
// texts, a number, a time, a picture or a four-layer picture) together with
// the drawables through which the list box shows it. Every kind answers the
// whole interface: asking a kind for a value it does not hold gives an empty
// text, 0, opaque black or a default drawable, and setting such a value does
// nothing; the pointer getters give null for objects the kind does not have.
//
// Cells are created, copied and deleted only through handles: a handle owns
// at most one cell, and copying a handle clones the cell, so no cell is ever
// shared. A row is one handle per column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include "media/big_image.h"
#include "platform/byte_text.h"

namespace cp {

class cListBoxDataCell {
public:
    virtual ~cListBoxDataCell();

    // A new cell of the same kind with the same values (the display texts
    // start empty), owned by the caller.
    virtual cListBoxDataCell* clone() const = 0;

    virtual std::string getText() const;
    virtual void setText(const std::string& text);
    virtual std::string getDisplayText() const;
    virtual void setDisplayText(const std::string& text);
    virtual sf::Color getColour() const;
    virtual void setColour(const sf::Color& colour);
    virtual int32_t getNumber() const;
    virtual void setNumber(int32_t number);
    virtual int64_t getTime() const;
    virtual void setTime(int64_t time);

    virtual sf::Sprite getSprite() const;
    virtual sf::Sprite* getSpritePointer();
    virtual void setSprite(const sf::Sprite& sprite);
    virtual void setSpritePosition(float x, float y);

    virtual bigimage::cBigSprite getLayer1() const;
    virtual bigimage::cBigSprite* getLayer1Pointer();
    virtual void setLayer1(const bigimage::cBigSprite& layer);
    virtual void setLayer1Position(float x, float y);
    virtual bigimage::cBigSprite getLayer2() const;
    virtual bigimage::cBigSprite* getLayer2Pointer();
    virtual void setLayer2(const bigimage::cBigSprite& layer);
    virtual void setLayer2Position(float x, float y);
    virtual bigimage::cBigSprite getLayer3() const;
    virtual bigimage::cBigSprite* getLayer3Pointer();
    virtual void setLayer3(const bigimage::cBigSprite& layer);
    virtual void setLayer3Position(float x, float y);
    virtual bigimage::cBigSprite getLayer4() const;
    virtual bigimage::cBigSprite* getLayer4Pointer();
    virtual void setLayer4(const bigimage::cBigSprite& layer);
    virtual void setLayer4Position(float x, float y);

    // The drawable text.
    virtual ByteText getString() const;
    virtual ByteText* getStringPointer();
    virtual void setString(const ByteText& text);
    virtual void setStringPosition(float x, float y);

    virtual std::string getText2() const;
    virtual void setText2(const std::string& text);
    virtual std::string getDisplayText2() const;
    virtual void setDisplayText2(const std::string& text);
    virtual ByteText getString2() const;
    virtual ByteText* getString2Pointer();
    virtual void setString2(const ByteText& text);
    virtual void setString2Position(float x, float y);
};

class cListBoxDataCell_Text : public cListBoxDataCell {
public:
    cListBoxDataCell* clone() const override;
    std::string getText() const override { return text; }
    void setText(const std::string& t) override { text = t; }
    std::string getDisplayText() const override { return displayText; }
    void setDisplayText(const std::string& t) override { displayText = t; }
    ByteText getString() const override { return string; }
    ByteText* getStringPointer() override { return &string; }
    void setString(const ByteText& s) override { string = s; }
    void setStringPosition(float x, float y) override { string.setPosition(x, y); }

protected:
    std::string text;
    ByteText string;
    std::string displayText;
};

class cListBoxDataCell_ColouredText : public cListBoxDataCell_Text {
public:
    cListBoxDataCell* clone() const override;
    sf::Color getColour() const override { return colour; }
    void setColour(const sf::Color& c) override { colour = c; }

protected:
    sf::Color colour = sf::Color(255, 255, 255, 255);
};

class cListBoxDataCell_DualText : public cListBoxDataCell_ColouredText {
public:
    cListBoxDataCell* clone() const override;
    std::string getText2() const override { return text2; }
    void setText2(const std::string& t) override { text2 = t; }
    std::string getDisplayText2() const override { return displayText2; }
    void setDisplayText2(const std::string& t) override { displayText2 = t; }
    ByteText getString2() const override { return string2; }
    ByteText* getString2Pointer() override { return &string2; }
    void setString2(const ByteText& s) override { string2 = s; }
    void setString2Position(float x, float y) override { string2.setPosition(x, y); }

private:
    std::string text2;
    std::string displayText2;
    ByteText string2;
};

// Kinds that hold only a drawable text (and a value shown through it).
class cListBoxDataCell_String : public cListBoxDataCell {
public:
    cListBoxDataCell* clone() const override;
    ByteText getString() const override { return string; }
    ByteText* getStringPointer() override { return &string; }
    void setString(const ByteText& s) override { string = s; }
    void setStringPosition(float x, float y) override { string.setPosition(x, y); }

protected:
    ByteText string;
};

class cListBoxDataCell_Number : public cListBoxDataCell_String {
public:
    cListBoxDataCell* clone() const override;
    int32_t getNumber() const override { return number; }
    void setNumber(int32_t n) override { number = n; }

private:
    int32_t number = 0;
};

class cListBoxDataCell_Time : public cListBoxDataCell_String {
public:
    cListBoxDataCell* clone() const override;
    int64_t getTime() const override { return time; }
    void setTime(int64_t t) override { time = t; }

private:
    int64_t time = 0;
};

class cListBoxDataCell_Sprite : public cListBoxDataCell {
public:
    cListBoxDataCell* clone() const override;
    sf::Sprite getSprite() const override { return sprite; }
    sf::Sprite* getSpritePointer() override { return &sprite; }
    void setSprite(const sf::Sprite& s) override { sprite = s; }
    void setSpritePosition(float x, float y) override { sprite.setPosition(x, y); }

protected:
    sf::Sprite sprite;
};

class cListBoxDataCell_NamedSprite : public cListBoxDataCell_Sprite {
public:
    cListBoxDataCell* clone() const override;
    std::string getText() const override { return name; }
    void setText(const std::string& t) override { name = t; }

private:
    std::string name;
};

class cListBoxDataCell_DynamicSprite : public cListBoxDataCell {
public:
    cListBoxDataCell* clone() const override;
    bigimage::cBigSprite getLayer1() const override { return layers[0]; }
    bigimage::cBigSprite* getLayer1Pointer() override { return &layers[0]; }
    void setLayer1(const bigimage::cBigSprite& l) override { layers[0] = l; }
    void setLayer1Position(float x, float y) override { layers[0].setPosition(x, y); }
    bigimage::cBigSprite getLayer2() const override { return layers[1]; }
    bigimage::cBigSprite* getLayer2Pointer() override { return &layers[1]; }
    void setLayer2(const bigimage::cBigSprite& l) override { layers[1] = l; }
    void setLayer2Position(float x, float y) override { layers[1].setPosition(x, y); }
    bigimage::cBigSprite getLayer3() const override { return layers[2]; }
    bigimage::cBigSprite* getLayer3Pointer() override { return &layers[2]; }
    void setLayer3(const bigimage::cBigSprite& l) override { layers[2] = l; }
    void setLayer3Position(float x, float y) override { layers[2].setPosition(x, y); }
    bigimage::cBigSprite getLayer4() const override { return layers[3]; }
    bigimage::cBigSprite* getLayer4Pointer() override { return &layers[3]; }
    void setLayer4(const bigimage::cBigSprite& l) override { layers[3] = l; }
    void setLayer4Position(float x, float y) override { layers[3].setPosition(x, y); }

private:
    bigimage::cBigSprite layers[4];
};

// Owns one cell, or none. Copying clones the cell.
class cListBoxDataCellHandle {
public:
    cListBoxDataCellHandle() = default;
    // Takes ownership of the cell.
    explicit cListBoxDataCellHandle(cListBoxDataCell* owned) : cell(owned) {}
    cListBoxDataCellHandle(const cListBoxDataCellHandle& other);
    cListBoxDataCellHandle(cListBoxDataCellHandle&& other) noexcept;
    cListBoxDataCellHandle& operator=(const cListBoxDataCellHandle& other);
    cListBoxDataCellHandle& operator=(cListBoxDataCellHandle&& other) noexcept;
    ~cListBoxDataCellHandle();

    bool isEmpty() const { return cell == nullptr; }
    cListBoxDataCell* get() const { return cell; }
    // Deletes the cell (if any), then owns the given one (may be null).
    void reset(cListBoxDataCell* owned = nullptr);

private:
    cListBoxDataCell* cell = nullptr;
};

// The handle that never holds a cell: the default of every cell argument of
// the row operations.
extern const cListBoxDataCellHandle emptyListBoxCell;

// Forwarding operations. On an empty handle a getter gives the empty value of
// its type (empty text, 0, opaque black, a default drawable, null) and a
// setter does nothing.
std::string cellHandleGetText(const cListBoxDataCellHandle& h);
void cellHandleSetText(cListBoxDataCellHandle& h, const std::string& text);
std::string cellHandleGetDisplayText(const cListBoxDataCellHandle& h);
void cellHandleSetDisplayText(cListBoxDataCellHandle& h, const std::string& text);
sf::Color cellHandleGetColour(const cListBoxDataCellHandle& h);
void cellHandleSetColour(cListBoxDataCellHandle& h, const sf::Color& colour);
int32_t cellHandleGetNumber(const cListBoxDataCellHandle& h);
void cellHandleSetNumber(cListBoxDataCellHandle& h, int32_t number);
int64_t cellHandleGetTime(const cListBoxDataCellHandle& h);
sf::Sprite cellHandleGetSprite(const cListBoxDataCellHandle& h);
sf::Sprite* cellHandleGetSpritePointer(cListBoxDataCellHandle& h);
void cellHandleSetSpritePosition(cListBoxDataCellHandle& h, float x, float y);
bigimage::cBigSprite cellHandleGetLayer1(const cListBoxDataCellHandle& h);
bigimage::cBigSprite* cellHandleGetLayer1Pointer(cListBoxDataCellHandle& h);
void cellHandleSetLayer1Position(cListBoxDataCellHandle& h, float x, float y);
bigimage::cBigSprite cellHandleGetLayer2(const cListBoxDataCellHandle& h);
bigimage::cBigSprite* cellHandleGetLayer2Pointer(cListBoxDataCellHandle& h);
void cellHandleSetLayer2Position(cListBoxDataCellHandle& h, float x, float y);
bigimage::cBigSprite cellHandleGetLayer3(const cListBoxDataCellHandle& h);
bigimage::cBigSprite* cellHandleGetLayer3Pointer(cListBoxDataCellHandle& h);
void cellHandleSetLayer3Position(cListBoxDataCellHandle& h, float x, float y);
bigimage::cBigSprite cellHandleGetLayer4(const cListBoxDataCellHandle& h);
bigimage::cBigSprite* cellHandleGetLayer4Pointer(cListBoxDataCellHandle& h);
void cellHandleSetLayer4Position(cListBoxDataCellHandle& h, float x, float y);
ByteText cellHandleGetString(const cListBoxDataCellHandle& h);
ByteText* cellHandleGetStringPointer(cListBoxDataCellHandle& h);
void cellHandleSetString(cListBoxDataCellHandle& h, const ByteText& text);
void cellHandleSetStringPosition(cListBoxDataCellHandle& h, float x, float y);
std::string cellHandleGetText2(const cListBoxDataCellHandle& h);
void cellHandleSetText2(cListBoxDataCellHandle& h, const std::string& text);
std::string cellHandleGetDisplayText2(const cListBoxDataCellHandle& h);
void cellHandleSetDisplayText2(cListBoxDataCellHandle& h, const std::string& text);
ByteText cellHandleGetString2(const cListBoxDataCellHandle& h);
ByteText* cellHandleGetString2Pointer(cListBoxDataCellHandle& h);
void cellHandleSetString2(cListBoxDataCellHandle& h, const ByteText& text);
void cellHandleSetString2Position(cListBoxDataCellHandle& h, float x, float y);

// One table row: one handle per column. The selected flag is used only while
// the rows are reordered, to carry the selection along.
struct cListBoxRow {
    bool selected = false;
    std::vector<cListBoxDataCellHandle> cells;
};

// Deletes every cell of the row, then gives it n empty handles.
void listBoxRowResize(cListBoxRow& row, int n);
// Row i of a row list; an index outside the list gives an empty row (a
// scratch row that is emptied at every such call).
cListBoxRow& listBoxRowAt(std::vector<cListBoxRow>& rows, int index);
// The handle of one column of a row; a column outside the row gives an empty
// handle (a scratch handle emptied at every such call).
cListBoxDataCellHandle& listBoxRowCellAt(cListBoxRow& row, int column);

// The drawable text a new text cell starts with: an empty text at character
// size 30 and no font yet (the list box's layout gives every shown text the
// list box's own font and size).
ByteText defaultCellString();

}  // namespace cp
