// Stand-in resource generator: reads every manifest under a folder and writes
// each picture at its size (sprite sheets with every cell labelled
// "column_row"), each sound as a short synthesised mono WAV and each music
// track as a short loop. Runs headless: pictures are drawn into sf::Image
// pixels with a built-in bitmap font, so no display or GL context is needed.
//
// Only what changed is written again: a cache file in the output folder keeps
// one key per generated file (generator version + the manifest row).
//
// Usage: qirth2_resgen --out <program folder> --manifests <folder> [--stamp <file>] [--jobs N] [--force]

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <boost/filesystem.hpp>

#include "bitmap_font.h"
#include "manifest_format.h"

namespace fs = boost::filesystem;
using namespace resgen;

namespace {

// Bump when the look or sound of the output changes, so every file is made again.
const char* const kGeneratorVersion = "resgen-6";

uint64_t fnv1a(const std::string& s)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string stemOf(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string rowKey(const ManifestRow& r)
{
    std::ostringstream o;
    o << kGeneratorVersion << '|' << static_cast<int>(r.kind) << '|' << r.path << '|' << r.width << 'x'
      << r.height << '|' << r.cellWidth << 'x' << r.cellHeight << '|' << r.milliseconds << '|' << r.label;
    return std::to_string(fnv1a(o.str()));
}

// ---- pictures ---------------------------------------------------------------

const sf::Color kMagenta(255, 0, 255);

sf::Color hueColour(uint64_t hash, float saturation, float value)
{
    const float h = static_cast<float>(hash % 360);
    const float c = value * saturation;
    const float x = c * (1.f - std::fabs(std::fmod(h / 60.f, 2.f) - 1.f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) { r = c; g = x; }
    else if (h < 120) { r = x; g = c; }
    else if (h < 180) { g = c; b = x; }
    else if (h < 240) { g = x; b = c; }
    else if (h < 300) { r = x; b = c; }
    else { r = c; b = x; }
    auto to8 = [](float v) { return static_cast<sf::Uint8>(std::min(235.f, std::max(20.f, v * 255.f))); };
    return sf::Color(to8(r + m), to8(g + m), to8(b + m));
}

sf::Color shade(const sf::Color& c, float f)
{
    auto s = [f](sf::Uint8 v) { return static_cast<sf::Uint8>(std::min(235.f, std::max(10.f, v * f))); };
    return sf::Color(s(c.r), s(c.g), s(c.b), c.a);
}

bool isDark(const sf::Color& c) { return c.r * 299 + c.g * 587 + c.b * 114 < 128000; }

void fillRect(sf::Image& img, int x, int y, int w, int h, const sf::Color& c)
{
    const int W = static_cast<int>(img.getSize().x), H = static_cast<int>(img.getSize().y);
    for (int yy = std::max(0, y); yy < std::min(H, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(W, x + w); ++xx)
            img.setPixel(static_cast<unsigned>(xx), static_cast<unsigned>(yy), c);
}

void frameRect(sf::Image& img, int x, int y, int w, int h, const sf::Color& c)
{
    if (w <= 0 || h <= 0)
        return;
    fillRect(img, x, y, w, 1, c);
    fillRect(img, x, y + h - 1, w, 1, c);
    fillRect(img, x, y, 1, h, c);
    fillRect(img, x + w - 1, y, 1, h, c);
}

std::vector<std::string> wrapWords(const std::string& text, std::size_t maxChars)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string word, line;
    while (in >> word) {
        while (word.size() > maxChars && maxChars > 0) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            lines.push_back(word.substr(0, maxChars));
            word = word.substr(maxChars);
        }
        if (line.empty())
            line = word;
        else if (line.size() + 1 + word.size() <= maxChars)
            line += " " + word;
        else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Draws text centred in the box, wrapped at spaces, at the largest whole
// scale that fits (up to maxScale), with a one-pixel shadow for contrast.
// Digit labels too big for the 5 x 7 font use the 3 x 5 one; text that fits
// nowhere is cut, or left out when allowCut is false (a cut cell label would
// name another cell). Returns false when nothing could be drawn.
bool drawLabel(sf::Image& img, const std::string& text, int bx, int by, int bw, int bh,
               const sf::Color& ink, const sf::Color& shadow, int maxScale, bool allowCut = true)
{
    if (text.empty() || bw <= 2 || bh <= 2)
        return false;
    struct Try {
        const BitmapFont* font;
        int scale;
        bool mustFit;
    };
    std::vector<Try> tries;
    for (int scale = maxScale; scale >= 1; --scale)
        tries.push_back({&font5x7(), scale, true});
    if (font3x5().covers(text))
        tries.push_back({&font3x5(), 1, true});
    if (allowCut)
        tries.push_back({&font5x7(), 1, false});

    for (const Try& t : tries) {
        const BitmapFont& font = *t.font;
        const int scale = t.scale;
        const int adv = font.advance * scale;
        const int lineH = (font.glyphHeight + 2) * scale;
        const std::size_t maxChars = static_cast<std::size_t>(std::max(0, (bw + scale) / adv));
        const int maxLines = std::max(0, (bh + 2 * scale) / lineH);
        if (maxChars == 0 || maxLines == 0)
            continue;
        std::vector<std::string> lines = wrapWords(text, maxChars);
        if (lines.empty())
            return false;
        bool split = false;
        {
            std::istringstream in(text);
            std::string word;
            while (in >> word)
                split = split || word.size() > maxChars;
        }
        if (t.mustFit && (split || static_cast<int>(lines.size()) > maxLines))
            continue;
        if (static_cast<int>(lines.size()) > maxLines)
            lines.resize(static_cast<std::size_t>(maxLines));
        const int totalH = static_cast<int>(lines.size()) * lineH - 2 * scale;
        int y = by + (bh - totalH) / 2;
        for (const std::string& line : lines) {
            const int lineW = static_cast<int>(line.size()) * adv - scale;
            int x = bx + (bw - lineW) / 2;
            for (unsigned char c : line) {
                for (int gy = 0; gy < font.glyphHeight; ++gy)
                    for (int gx = 0; gx < font.glyphWidth; ++gx)
                        if (font.pixel(c, gx, gy)) {
                            fillRect(img, x + gx * scale + 1, y + gy * scale + 1, scale, scale, shadow);
                            fillRect(img, x + gx * scale, y + gy * scale, scale, scale, ink);
                        }
                x += adv;
            }
            y += lineH;
        }
        return true;
    }
    return false;
}

// Frame pieces are drawn whole (the game masks no colour in them), even in
// styles whose name holds "text" such as "SmallTextButton".
bool isFramePiece(const std::string& path)
{
    return lower(path).find("graphics/dynamicsize/") != std::string::npos;
}

bool transparentMagentaPath(const std::string& path)
{
    const std::string l = lower(path);
    if (isFramePiece(path))
        return false;
    return l.find("icons") != std::string::npos || l.find("text") != std::string::npos;
}

void drawBox(sf::Image& img, int x, int y, int w, int h, const sf::Color& base, bool magentaMargin)
{
    if (magentaMargin && w >= 6 && h >= 6) {
        fillRect(img, x, y, w, h, kMagenta);
        x += 1;
        y += 1;
        w -= 2;
        h -= 2;
        // Round the corners off with the transparent colour too.
        fillRect(img, x, y, w, h, base);
        img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), kMagenta);
        img.setPixel(static_cast<unsigned>(x + w - 1), static_cast<unsigned>(y), kMagenta);
        img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y + h - 1), kMagenta);
        img.setPixel(static_cast<unsigned>(x + w - 1), static_cast<unsigned>(y + h - 1), kMagenta);
    } else {
        fillRect(img, x, y, w, h, base);
    }
    if (w >= 4 && h >= 4) {
        frameRect(img, x, y, w, h, shade(base, 0.55f));
        if (w >= 8 && h >= 8) {
            fillRect(img, x + 1, y + 1, w - 2, 1, shade(base, 1.3f));
            fillRect(img, x + 1, y + 1, 1, h - 2, shade(base, 1.3f));
        }
    }
}

void drawCursor(sf::Image& img, const sf::Color& base)
{
    // An arrow whose tip is the top-left pixel (the hot spot).
    const int W = static_cast<int>(img.getSize().x), H = static_cast<int>(img.getSize().y);
    const int n = std::min(W, H);
    const sf::Color outline(10, 10, 10);
    auto cross = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const float N = static_cast<float>(n);
    const float tx[3] = {0.f, 0.f, 0.62f * N}, ty[3] = {0.f, 0.78f * N, 0.62f * N};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d0 = cross(tx[0], ty[0], tx[1], ty[1], px, py);
            const float d1 = cross(tx[1], ty[1], tx[2], ty[2], px, py);
            const float d2 = cross(tx[2], ty[2], tx[0], ty[0], px, py);
            const bool inHead = (d0 <= 0 && d1 <= 0 && d2 <= 0) || (d0 >= 0 && d1 >= 0 && d2 >= 0);
            // The shaft: a thick segment from inside the head down and right.
            const float sx0 = 0.25f * N, sy0 = 0.55f * N, sx1 = 0.55f * N, sy1 = 0.97f * N;
            const float vx = sx1 - sx0, vy = sy1 - sy0;
            float u = ((px - sx0) * vx + (py - sy0) * vy) / (vx * vx + vy * vy);
            u = std::max(0.f, std::min(1.f, u));
            const float dx = px - (sx0 + u * vx), dy = py - (sy0 + u * vy);
            const bool inShaft = dx * dx + dy * dy <= (0.09f * N) * (0.09f * N);
            if (inHead || inShaft)
                img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), base);
        }
    // Outline every filled pixel that touches an empty one.
    sf::Image copy = img;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (copy.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a == 0)
                continue;
            bool edge = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            for (int d = 0; d < 4 && !edge; ++d) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                edge = copy.getPixel(static_cast<unsigned>(nx), static_cast<unsigned>(ny)).a == 0;
            }
            if (edge)
                img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), outline);
        }
}

// One frame style's pieces share its colour and fit together: a dark outer
// line and a light bevel on the sides that face outwards, plain fill inside
// and no label, so assembled frames stay readable around the text they hold.
void drawFramePiece(sf::Image& img, const std::string& path)
{
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const std::string piece = stemOf(path);
    const sf::Color base = hueColour(fnv1a(lower(folder)), 0.35f, 0.55f);
    const sf::Color dark = shade(base, 0.45f), light = shade(base, 1.35f);
    const int W = static_cast<int>(img.getSize().x), H = static_cast<int>(img.getSize().y);
    auto has = [&piece](const char* w) { return piece.find(w) != std::string::npos; };

    if (piece == "BackTexture") {
        fillRect(img, 0, 0, W, H, shade(base, 0.8f));
        for (int y = 0; y < H; y += 8)  // a faint weave so the back reads as a surface
            for (int x = (y / 8) % 2 * 4; x < W; x += 8)
                img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), shade(base, 0.72f));
        return;
    }
    if (has("LabelLine")) {
        fillRect(img, 0, 0, W, H, light);
        return;
    }
    if (piece == "LabelTexture") {
        fillRect(img, 0, 0, W, H, shade(base, 1.15f));
        return;
    }
    fillRect(img, 0, 0, W, H, base);
    const bool top = has("Top") || piece == "Middle" || piece == "Left" || piece == "Right";
    const bool bottom = has("Bottom") || piece == "Middle" || piece == "Left" || piece == "Right";
    const bool left = has("Left") || piece == "Top" || piece == "Bottom";
    const bool right = has("Right") || piece == "Top" || piece == "Bottom";
    const bool edgeOrCorner = has("Edge") || has("Corner");
    // Edges face outwards on one side only; corners on two; strips all round.
    const bool outTop = edgeOrCorner ? has("Top") : top;
    const bool outBottom = edgeOrCorner ? has("Bottom") : bottom;
    const bool outLeft = edgeOrCorner ? has("Left") : left;
    const bool outRight = edgeOrCorner ? has("Right") : right;
    if (outTop) {
        fillRect(img, 0, 0, W, 1, dark);
        if (H > 2) fillRect(img, 0, 1, W, 1, light);
    }
    if (outLeft) {
        fillRect(img, 0, 0, 1, H, dark);
        if (W > 2) fillRect(img, 1, outTop ? 1 : 0, 1, H - (outTop ? 1 : 0), light);
    }
    if (outBottom)
        fillRect(img, 0, H - 1, W, 1, dark);
    if (outRight)
        fillRect(img, W - 1, 0, 1, H, dark);
}

bool makePicture(const ManifestRow& r, const std::string& outFile)
{
    sf::Image img;
    img.create(r.width, r.height, sf::Color::Transparent);
    const uint64_t h = fnv1a(r.path);
    const sf::Color base = hueColour(h, 0.45f, 0.45f + static_cast<float>((h >> 12) % 30) / 100.f);
    const bool magenta = transparentMagentaPath(r.path);
    const std::string l = lower(r.path);
    const sf::Color ink = isDark(base) ? sf::Color(250, 250, 240) : sf::Color(15, 15, 20);
    const sf::Color shadow = isDark(base) ? sf::Color(0, 0, 0) : sf::Color(245, 245, 235);
    const int W = static_cast<int>(r.width), H = static_cast<int>(r.height);

    if (r.kind == RowKind::Sheet) {
        const int cw = static_cast<int>(std::min(r.cellWidth, r.width));
        const int ch = static_cast<int>(std::min(r.cellHeight, r.height));
        const int cols = W / cw, rows = H / ch;
        fillRect(img, 0, 0, W, H, magenta ? kMagenta : sf::Color(0, 0, 0, 0));
        for (int row = 0; row < std::max(rows, 1); ++row)
            for (int col = 0; col < std::max(cols, 1); ++col) {
                const sf::Color c = ((row + col) % 2) ? shade(base, 0.8f) : base;
                drawBox(img, col * cw, row * ch, cw, ch, c, magenta);
                drawLabel(img, std::to_string(col) + "_" + std::to_string(row), col * cw + 1, row * ch + 1,
                          cw - 2, ch - 2, isDark(c) ? sf::Color(250, 250, 240) : sf::Color(15, 15, 20),
                          isDark(c) ? sf::Color(0, 0, 0) : sf::Color(245, 245, 235), 3, false);
            }
    } else if (isFramePiece(r.path)) {
        drawFramePiece(img, r.path);
    } else if (l.find("/cursors/") != std::string::npos) {
        drawCursor(img, hueColour(h, 0.25f, 0.95f));
    } else {
        drawBox(img, 0, 0, W, H, base, magenta);
        // No label: the file's stem; "-": nothing written.
        const std::string text = r.label.empty() ? stemOf(r.path) : (r.label == "-" ? std::string() : r.label);
        const int maxScale = std::max(1, std::min(6, std::min(W / 120 + 1, H / 40 + 1)));
        drawLabel(img, text, 2, 2, W - 4, H - 4, ink, shadow, maxScale);
    }
    if (!magenta) {
        // Pure magenta means "transparent" only where the path says so.
        for (unsigned y = 0; y < r.height; ++y)
            for (unsigned x = 0; x < r.width; ++x)
                if (img.getPixel(x, y) == kMagenta)
                    img.setPixel(x, y, sf::Color(254, 0, 254));
    }
    return img.saveToFile(outFile);
}

// ---- sounds -----------------------------------------------------------------

const unsigned kRate = 22050;

enum class SoundStyle { Click, Noise, Sweep, Ambient, Tone, Chime };

SoundStyle styleFor(const std::string& path)
{
    const std::string n = lower(stemOf(path));
    auto has = [&n](const char* w) { return n.find(w) != std::string::npos; };
    if (has("interface") || has("button") || has("page flip") || has("click"))
        return SoundStyle::Click;
    if (has("rain") || has("river") || has("fountain") || has("torch") || has("flies") || has("wind") ||
        has("campfire") || has("water") || has("fire crackling") || has("bubbling"))
        return SoundStyle::Ambient;
    if (has("hit by") || has("missed") || has("footstep") || has("drop") || has("falling") ||
        has("door") || has("stairs") || has("writing") || has("dice"))
        return SoundStyle::Noise;
    if (has("magic"))
        return SoundStyle::Sweep;
    if (has("level up") || has("experience") || has("learnt") || has("bell") || has("alarm"))
        return SoundStyle::Chime;
    return SoundStyle::Tone;
}

std::vector<sf::Int16> synthSound(const ManifestRow& r)
{
    const uint64_t h = fnv1a(r.path);
    const std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(r.milliseconds) * kRate / 1000);
    std::vector<sf::Int16> out(n);
    uint32_t noise = static_cast<uint32_t>(h) | 1u;
    auto rnd = [&noise]() {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise & 0xFFFF) / 32768.f - 1.f;
    };
    const float f0 = 220.f + static_cast<float>(h % 440);
    const float f1 = 180.f + static_cast<float>((h >> 16) % 900);
    const SoundStyle style = styleFor(r.path);
    const float dur = static_cast<float>(n) / kRate;
    float lp = 0.f;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / dur;
        float v = 0.f;
        switch (style) {
        case SoundStyle::Click:
            phase += 2.0 * M_PI * (f0 * 3.0) / kRate;
            v = (0.6f * static_cast<float>(std::sin(phase)) + 0.4f * rnd()) * std::exp(-t * 60.f);
            break;
        case SoundStyle::Noise:
            lp += 0.25f * (rnd() - lp);
            v = 1.6f * lp * std::exp(-t * 12.f);
            break;
        case SoundStyle::Sweep: {
            const float f = f0 + (f1 - f0) * u;
            phase += 2.0 * M_PI * f / kRate;
            v = 0.7f * static_cast<float>(std::sin(phase) + 0.3 * std::sin(phase * 2.0)) * std::sin(static_cast<float>(M_PI) * u);
            break;
        }
        case SoundStyle::Ambient:
            lp += 0.08f * (rnd() - lp);
            v = 2.5f * lp * (0.8f + 0.2f * std::sin(2.f * static_cast<float>(M_PI) * 3.f * u));
            break;
        case SoundStyle::Chime:
            phase += 2.0 * M_PI * f0 / kRate;
            v = static_cast<float>(0.5 * std::sin(phase) + 0.3 * std::sin(phase * 1.5) + 0.2 * std::sin(phase * 2.0)) *
                std::exp(-t * 4.f);
            break;
        case SoundStyle::Tone:
            phase += 2.0 * M_PI * f0 / kRate;
            v = 0.7f * static_cast<float>(std::sin(phase)) * std::exp(-t * 5.f);
            break;
        }
        // Short fades at both ends against clicks.
        const float fade = std::min(1.f, std::min(t, dur - t) / 0.005f);
        v *= std::max(0.f, fade);
        out[i] = static_cast<sf::Int16>(std::max(-1.f, std::min(1.f, v)) * 20000.f);
    }
    return out;
}

std::vector<sf::Int16> synthMusic(const ManifestRow& r, unsigned rate)
{
    // Four chords, arpeggiated, repeated to the length asked for; the end
    // meets the start so the track loops cleanly.
    const uint64_t h = fnv1a(r.path);
    const float root = 196.f * std::pow(2.f, static_cast<float>(h % 7) / 12.f);
    const int chords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    const std::size_t n = static_cast<std::size_t>(r.milliseconds) * rate / 1000;
    const float chordLen = std::max(0.25f, static_cast<float>(r.milliseconds) / 1000.f / 4.f);
    std::vector<sf::Int16> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const int c = static_cast<int>(t / chordLen) % 4;
        const float within = std::fmod(t, chordLen);
        const int note = static_cast<int>(within / (chordLen / 6.f)) % 3;
        float v = 0.f;
        for (int k = 0; k < 3; ++k) {
            const float f = root * std::pow(2.f, static_cast<float>(chords[c][k]) / 12.f);
            const float amp = (k == note) ? 0.35f : 0.12f;
            v += amp * std::sin(2.f * static_cast<float>(M_PI) * f * t);
        }
        const float edge = std::min(1.f, std::min(within, chordLen - within) / 0.01f);
        out[i] = static_cast<sf::Int16>(std::max(-1.f, std::min(1.f, v * edge)) * 16000.f);
    }
    return out;
}

bool writeWav(const std::string& file, const std::vector<sf::Int16>& samples, unsigned rate)
{
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        return false;
    auto u32 = [f](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        return std::fwrite(b, 1, 4, f) == 4;
    };
    auto u16 = [f](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        return std::fwrite(b, 1, 2, f) == 2;
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    bool ok = std::fwrite("RIFF", 1, 4, f) == 4 && u32(36 + dataBytes) && std::fwrite("WAVE", 1, 4, f) == 4 &&
              std::fwrite("fmt ", 1, 4, f) == 4 && u32(16) && u16(1) /* PCM */ && u16(1) /* mono */ &&
              u32(rate) && u32(rate * 2) && u16(2) && u16(16) && std::fwrite("data", 1, 4, f) == 4 &&
              u32(dataBytes);
    for (std::size_t i = 0; ok && i < samples.size(); ++i)
        ok = u16(static_cast<uint16_t>(samples[i]));
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool makeSound(const ManifestRow& r, const std::string& outFile)
{
    if (r.kind == RowKind::Music) {
        const unsigned rate = 22050;
        const std::vector<sf::Int16> samples = synthMusic(r, rate);
        if (endsWith(lower(r.path), ".wav"))
            return writeWav(outFile, samples, rate);
        sf::OutputSoundFile file;
        if (!file.openFromFile(outFile, rate, 1))
            return false;
        file.write(samples.data(), samples.size());
        return true;
    }
    const std::vector<sf::Int16> samples = synthSound(r);
    if (endsWith(lower(r.path), ".ogg")) {
        sf::OutputSoundFile file;
        if (!file.openFromFile(outFile, kRate, 1))
            return false;
        file.write(samples.data(), samples.size());
        return true;
    }
    return writeWav(outFile, samples, kRate);
}

// ---- driver -----------------------------------------------------------------

std::map<std::string, std::string> readCache(const fs::path& file)
{
    std::map<std::string, std::string> cache;
    std::ifstream in(file.string());
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            cache[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return cache;
}

bool writeCache(const fs::path& file, const std::map<std::string, std::string>& cache)
{
    const fs::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp.string(), std::ios::trunc);
        for (const auto& e : cache)
            out << e.second << '\t' << e.first << '\n';
        out.flush();
        if (!out)
            return false;
    }
    boost::system::error_code ec;
    fs::rename(tmp, file, ec);
    return !ec;
}

int usage()
{
    std::cerr << "usage: qirth2_resgen --out <program folder> --manifests <folder> [--stamp <file>] [--jobs N] [--force]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    sf::err().rdbuf(nullptr);
    std::string outDir, manifestDir, stamp;
    unsigned jobs = 3;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--manifests" && i + 1 < argc)
            manifestDir = argv[++i];
        else if (a == "--stamp" && i + 1 < argc)
            stamp = argv[++i];
        else if (a == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (a == "--force")
            force = true;
        else
            return usage();
    }
    if (outDir.empty() || manifestDir.empty())
        return usage();

    // Every manifest, in name order, so the first row for a path is stable.
    std::vector<std::string> manifests;
    boost::system::error_code ec;
    for (fs::directory_iterator it(manifestDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tsv")
            manifests.push_back(it->path().string());
    std::sort(manifests.begin(), manifests.end());

    std::vector<ManifestRow> all;
    std::vector<std::string> errors;
    for (const std::string& m : manifests)
        readManifest(m, all, errors);
    for (const std::string& e : errors)
        std::cerr << "resgen: warning: " << e << " (row skipped)\n";

    std::vector<ManifestRow> rows;
    std::map<std::string, std::string> firstSource;   // lower-cased path -> row
    for (const ManifestRow& r : all) {
        const std::string key = lower(r.path);
        auto found = firstSource.find(key);
        if (found != firstSource.end()) {
            std::cerr << "resgen: warning: " << r.source << ": " << r.path << " already listed at "
                      << found->second << " (row skipped)\n";
            continue;
        }
        firstSource[key] = r.source;
        rows.push_back(r);
    }

    const fs::path out(outDir);
    const fs::path cacheFile = out / ".resgen-cache";
    std::map<std::string, std::string> cache = force ? std::map<std::string, std::string>() : readCache(cacheFile);

    std::vector<const ManifestRow*> todo;
    for (const ManifestRow& r : rows) {
        const fs::path target = out / r.path;
        auto c = cache.find(r.path);
        if (c != cache.end() && c->second == rowKey(r) && fs::exists(target, ec))
            continue;
        todo.push_back(&r);
    }

    std::atomic<std::size_t> next(0);
    std::atomic<int> failures(0);
    std::mutex mu;
    auto work = [&] {
        for (;;) {
            const std::size_t i = next++;
            if (i >= todo.size())
                return;
            const ManifestRow& r = *todo[i];
            const fs::path target = out / r.path;
            boost::system::error_code e;
            fs::create_directories(target.parent_path(), e);
            // Write next to the target, then rename, so a half-written file
            // never stands under the real name.
            const std::string ext = target.extension().string();
            const fs::path tmp = target.parent_path() / (".tmp-" + target.stem().string() + ext);
            bool ok = (r.kind == RowKind::Picture || r.kind == RowKind::Sheet) ? makePicture(r, tmp.string())
                                                                                 : makeSound(r, tmp.string());
            if (ok) {
                fs::rename(tmp, target, e);
                ok = !e;
            }
            std::lock_guard<std::mutex> lock(mu);
            if (ok) {
                cache[r.path] = rowKey(r);
            } else {
                fs::remove(tmp, e);
                ++failures;
                std::cerr << "resgen: error: could not write " << target.string() << " (" << r.source << ")\n";
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::min<std::size_t>(jobs, std::max<std::size_t>(1, todo.size())); ++t)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();

    // Forget rows that left the manifests.
    std::set<std::string> listed;
    for (const ManifestRow& r : rows)
        listed.insert(r.path);
    for (auto it = cache.begin(); it != cache.end();)
        it = listed.count(it->first) ? std::next(it) : cache.erase(it);
    if (!writeCache(cacheFile, cache))
        std::cerr << "resgen: warning: could not write " << cacheFile.string() << "\n";

    std::cout << "resgen: " << rows.size() << " resources, " << (todo.size() - failures) << " written, "
              << failures << " failed\n";
    if (failures > 0)
        return 1;
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << rows.size() << "\n";
    }
    return 0;
}
