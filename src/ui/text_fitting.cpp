#include "ui/text_fitting.h"

float textWidth(const ByteText& text) { return text.measure().width; }

ByteText fitTextWithEllipsis(const ByteText& text, bool keepStart, bool bisect, float maxWidth)
{
    ByteText copy(text);
    if (maxWidth <= 0.0f) return copy;
    const std::string full = text.getString();
    const size_t length = full.size();
    auto part = [&](size_t k) { return keepStart ? full.substr(0, k) : full.substr(length - k); };

    if (bisect && length > 20) {
        size_t low = 0, high = length, k = length / 2;
        std::string best;
        bool found = false;
        for (;;) {
            copy.setString(part(k));
            size_t next;
            if (textWidth(copy) <= maxWidth) {
                if (!found || k > best.size()) best = part(k);
                found = true;
                low = k;
                next = (k + high) / 2;
            } else {
                high = k;
                next = (low + k) / 2;
            }
            if (next == k) break;
            k = next;
        }
        copy.setString(best);
        return copy;
    }

    if (length == 0) return copy;
    for (size_t k = length; k-- > 0;) {
        const std::string kept = part(k);
        if (k > 0 && (keepStart ? kept.back() == ' ' : kept.front() == ' ')) continue;
        copy.setString(keepStart ? kept + "..." : "..." + kept);
        if (textWidth(copy) <= maxWidth) return copy;
    }
    copy.setString("...");
    return copy;
}

ByteText fitTextToWidth(const ByteText& text, bool keepStart, bool bisect, float maxWidth)
{
    if (maxWidth > 0.0f && textWidth(text) > maxWidth) return fitTextWithEllipsis(text, keepStart, bisect, maxWidth);
    return ByteText(text);
}
