#pragma once
// A text that is only meaningful while its flag is set, and the same with a
// number beside it.
#include <cstdint>
#include <string>

namespace tools {

class cConditionalString
{
public:
    cConditionalString() = default;
    cConditionalString(bool isSet, const std::string& text) : flag_(isSet ? 1 : 0), text_(text) {}
    virtual ~cConditionalString() = default;
    cConditionalString(const cConditionalString&) = default;
    cConditionalString& operator=(const cConditionalString&) = default;

    // Clears the flag and the text.
    virtual void clear()
    {
        flag_ = 0;
        text_.clear();
    }

    bool isSet() const { return flag_ != 0; }
    bool getFlag() const { return flag_ != 0; }
    void setFlag(bool isSet) { flag_ = isSet ? 1 : 0; }
    const std::string& getText() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    void set(const std::string& text)
    {
        flag_ = 1;
        text_ = text;
    }

private:
    std::uint8_t flag_ = 0;
    std::string text_;
};

class cConditionalStringAndInteger : public cConditionalString
{
public:
    void clear() override
    {
        cConditionalString::clear();
        number_ = 0;
    }
    std::int32_t getNumber() const { return number_; }
    void setNumber(std::int32_t value) { number_ = value; }
    std::int32_t getInteger() const { return number_; }
    void setInteger(std::int32_t value) { number_ = value; }

private:
    std::int32_t number_ = 0;
};

} // namespace tools

// The empty value (flag clear, empty text), for callers that need one.
extern const tools::cConditionalString& emptyConditionalString;
