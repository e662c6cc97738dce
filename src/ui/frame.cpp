#include "ui/frame.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/gradient_polygon.h"
#include "ui/context_access.h"
#include "ui/labelled_window.h"
#include "ui/object.h"

namespace cp {

namespace {

const char* const PieceFiles[cDynamicSizeFrame::PieceCount] = {
    "/TopLeftCorner.png", "/TopRightCorner.png", "/BottomLeftCorner.png", "/BottomRightCorner.png",
    "/TopEdge.png",       "/LeftEdge.png",       "/RightEdge.png",        "/BottomEdge.png",
    "/BackTexture.png",   "/LabelLineTop.png",   "/LabelLineBottom.png",  "/LabelTexture.png"};

int pw(const bigimage::cBigSprite& s) { return s.image() ? static_cast<int>(s.image()->width()) : 0; }
int ph(const bigimage::cBigSprite& s) { return s.image() ? static_cast<int>(s.image()->height()) : 0; }
bool hasPic(const bigimage::cBigSprite& s) { return s.image() != nullptr && pw(s) > 0; }

void cut(bigimage::cBigSprite& s, int w, int h) { s.setSubRect(0, 0, std::max(0, w), std::max(0, h)); }

// Horizontal piece cut to n and stretched when its picture is shorter.
void cutStretchX(bigimage::cBigSprite& s, int n)
{
    n = std::max(0, n);
    cut(s, n, ph(s));
    s.setScale(pw(s) > 0 && pw(s) < n ? static_cast<float>(n) / pw(s) : 1.f, 1.f);
}

void cutStretchY(bigimage::cBigSprite& s, int n)
{
    n = std::max(0, n);
    cut(s, pw(s), n);
    s.setScale(1.f, ph(s) > 0 && ph(s) < n ? static_cast<float>(n) / ph(s) : 1.f);
}

bool isSmallText(const std::string& s)
{
    return s == "SmallTextButton" || s == "SmallTextButtonDarkGreen" || s == "SmallTextButtonBright";
}
bool isRedGemButton(const std::string& s) { return s == "RedGemButtonDark" || s == "RedGemButtonBright"; }

bool isLabelledWindowKind(cpObject* w)
{
    const int t = w->getTypeCode();
    return (t == TypeTextBox || t == TypeWindow || t == TypeListBox || t == TypePictureGrid) &&
           dynamic_cast<cpLabelledWindow*>(w) != nullptr;
}

}  // namespace

cDynamicSizeFrame::cDynamicSizeFrame() = default;

sf::Color cDynamicSizeFrame::defaultColour(const std::string& s)
{
    if (s == "SmallTextButton") return sf::Color(236, 197, 137, 255);
    if (s == "SmallTextButtonDarkGreen") return sf::Color(66, 163, 82, 255);
    if (s == "SmallTextButtonBright") return sf::Color(254, 244, 227, 255);
    if (s == "SmallScrollPaper" || s == "ScrollPaperWindow") return sf::Color(247, 232, 191, 255);
    return sf::Color(0, 0, 0, 255);
}

void cDynamicSizeFrame::build(cpObject* w, const std::string& style, const sf::Color& colourIn)
{
    tint = sf::Color::White;
    const std::size_t slash = style.rfind('/');
    styleName = slash == std::string::npos ? style : style.substr(slash + 1);
    folderPath = slash == std::string::npos ? "Graphics/DynamicSize/" + style : style;
    widget = w;
    sf::Color colour = colourIn;
    if (colour == sf::Color(0, 0, 0, 255)) colour = defaultColour(styleName);
    shown = true;
    fillColour = colour;
    if (!w) return;
    cpContext* c = w->getContext();

    const int t = w->getTypeCode();
    if ((t == TypeTextBox || t == TypeWindow || t == TypeListBox) && dynamic_cast<cpLabelledWindow*>(w)) {
        auto* win = dynamic_cast<cpLabelledWindow*>(w);
        cpButton& title = win->getTitleButton();
        title.setShapeShown(false);
        if (styleName == "RedGemWindow" || styleName == "RedGemWindowBig") {
            title.setLabelOutline(true);
            title.setTextColour(sf::Color::White);
            title.setFont(ctx::boldFontName(c), 22);
            title.setPosition(title.getX(), w->getY() + 3);
        }
    }
    if (t == TypeButton) {
        auto* b = dynamic_cast<cpButton*>(w);
        if (b && (isRedGemButton(styleName) || isSmallText(styleName))) {
            b->setLabelOutline(true);
            b->setTextColour(sf::Color::White);
            b->setFont(ctx::boldFontName(c), isRedGemButton(styleName) ? 18 : 14);
        }
    }

    std::vector<bigimage::cBigSprite> fresh(PieceCount);
    for (int i = 0; i < PieceCount; ++i) ctx::bigSprite(c, fresh[i], folderPath + PieceFiles[i], false);
    if (styleName == "RedGemWindowBig") {
        for (int i : {int(Back), int(LabelLineTop), int(LabelLineBottom), int(LabelTexture)})
            if (!hasPic(fresh[i]))
                ctx::bigSprite(c, fresh[i], std::string("Graphics/DynamicSize/RedGemWindow") + PieceFiles[i], false);
    }

    pieces = std::move(fresh);
    fitToWidget();
}

void cDynamicSizeFrame::fitToWidget()
{
    if (!widget || pieces.size() < PieceCount) return;
    std::vector<bigimage::cBigSprite>& fresh = pieces;
    const sf::Vector2f size = widget->getSize();
    const int W = static_cast<int>(size.x), H = static_cast<int>(size.y);
    auto& TL = fresh[TopLeft];
    auto& TR = fresh[TopRight];
    auto& BL = fresh[BottomLeft];
    if (hasPic(fresh[Back])) cut(fresh[Back], W + 2, H + 2);
    if (styleName == "ScrollPaperWindow") {
        const int L = std::max(0, W + 28 - pw(TL) - pw(TR));
        const int V = std::max(0, H + 34 - ph(TL) - ph(BL));
        cut(fresh[TopEdge], L, ph(fresh[TopEdge]));
        cut(fresh[BottomEdge], L, ph(fresh[BottomEdge]));
        cut(fresh[LeftEdge], pw(fresh[LeftEdge]), V);
        cut(fresh[RightEdge], pw(fresh[RightEdge]), V);
    } else {
        cut(fresh[TopEdge], W + 2, ph(fresh[TopEdge]));
        cut(fresh[BottomEdge], W + 2, ph(fresh[BottomEdge]));
        cut(fresh[LeftEdge], pw(fresh[LeftEdge]), H + 2);
        cut(fresh[RightEdge], pw(fresh[RightEdge]), H + 2);
        if (styleName == "RedGemWindowBig") {
            cut(fresh[TopEdge], W + 17, ph(fresh[TopEdge]));
            cut(fresh[BottomEdge], W + 17, ph(fresh[BottomEdge]));
        }
    }
    for (int i : {int(LabelLineTop), int(LabelLineBottom), int(LabelTexture)})
        if (hasPic(fresh[i])) cut(fresh[i], W + 2, ph(fresh[i]));
}

void cDynamicSizeFrame::setCaption(const std::string& text)
{
    cpContext* c = widget ? widget->getContext() : nullptr;
    if (const sf::Font* f = ctx::font(c, ctx::boldFontName(c), 9)) caption.setFont(*f);
    caption.setCharacterSize(9);
    caption.setString(text);
}

void cDynamicSizeFrame::setTint(const sf::Color& colour)
{
    for (auto& p : pieces) p.setColor(colour);
    tint = colour;
}

bigimage::cBigSprite* cDynamicSizeFrame::getBackPiece()
{
    return pieces.size() == PieceCount ? &pieces[Back] : nullptr;
}

void cDynamicSizeFrame::draw()
{
    if (!shown || pieces.size() < PieceCount || !widget) return;
    sf::RenderWindow* win = widget->getRenderWindow();
    if (!win) return;
    const float X = std::floor(widget->getX()), Y = std::floor(widget->getY());
    const float W = std::floor(widget->getWidth()), H = std::floor(widget->getHeight());
    const int Wi = static_cast<int>(W), Hi = static_cast<int>(H);
    auto& TL = pieces[TopLeft];
    auto& TR = pieces[TopRight];
    auto& BL = pieces[BottomLeft];
    auto& BR = pieces[BottomRight];
    auto& TE = pieces[TopEdge];
    auto& LE = pieces[LeftEdge];
    auto& RE = pieces[RightEdge];
    auto& BE = pieces[BottomEdge];
    auto& BK = pieces[Back];
    BK.setPosition(X - 1, Y - 1);

    bool tileH = false, tileV = false;
    auto smallFamily = [&](int addL, int addV) {
        const int L = std::max(0, Wi - pw(TL) - pw(TR) + addL);
        const int V = std::max(0, Hi - ph(TL) - ph(BL) + addV);
        cutStretchX(TE, L);
        cutStretchX(BE, L);
        cutStretchY(LE, V);
        cutStretchY(RE, V);
    };
    if (isSmallText(styleName)) {
        smallFamily(8, 12);
        TE.setPosition(X - 3 + pw(TL), Y + 10 - ph(TE));
        BE.setPosition(X - 3 + pw(TL), Y + H - 12);
        LE.setPosition(X + 12 - pw(LE), Y - 6 + ph(TL));
        RE.setPosition(X + W - 10, Y - 6 + ph(TL));
        TL.setPosition(X - 3, Y - 6);
        TR.setPosition(X + W - 10, Y - 6);
        BL.setPosition(X - 3, Y + H - 11);
        BR.setPosition(X + W - 10, Y + H - 11);
    } else if (isRedGemButton(styleName)) {
        smallFamily(44, 30);
        TE.setPosition(X - 22 + pw(TL), Y - 14);
        BE.setPosition(X - 22 + pw(TL), Y + H - 5);
        LE.setPosition(X - 14, Y - 15 + ph(TL));
        RE.setPosition(X + W - 5, Y - 15 + ph(TL));
        TL.setPosition(X - 22, Y - 15);
        TR.setPosition(X + W - 29, Y - 15);
        BL.setPosition(X - 22, Y + H - 32);
        BR.setPosition(X + W - 29, Y + H - 32);
        BK.setSubRect(3, 0, std::max(3, Wi - 1), Hi + 2);
        BK.setPosition(X + 2, Y - 1);
    } else if (styleName == "SmallScrollPaper") {
        smallFamily(46, 15);
        TE.setPosition(X - 18 + pw(TL), Y - 3);
        BE.setPosition(X - 18 + pw(TL), Y + H - 117);
        LE.setPosition(X - 16, Y - 4 + ph(TL));
        RE.setPosition(X + W - 77, Y - 3 + ph(TL));
        TL.setPosition(X - 18, Y - 4);
        TR.setPosition(X + W - 84, Y - 3);
        BL.setPosition(X - 18, Y + H - 107);
        BR.setPosition(X + W - 84, Y + H - 106);
    } else if (styleName == "ScrollPaperWindow") {
        if (hasPic(BK)) cut(BK, Wi + 2, Hi + 2);
        smallFamily(28, 34);
        TE.setPosition(X - 13 + pw(TL), Y - 16);
        BE.setPosition(X - 13 + pw(TL), Y + H - 62);
        LE.setPosition(X - 8, Y - 16 + ph(TL));
        RE.setPosition(X + W - 132, Y - 16 + ph(TL));
        TL.setPosition(X - 13, Y - 16);
        TR.setPosition(X + W - 143, Y - 16);
        BL.setPosition(X - 13, Y + H - 112);
        BR.setPosition(X + W - 143, Y + H - 112);
    } else if (styleName == "RedGemWindowBig") {
        TE.setPosition(X - 16, Y - ph(TE) - 3);
        BE.setPosition(X - 1, Y + H - 4);
        LE.setPosition(X - pw(LE) - 1, Y - 1);
        RE.setPosition(X + W + 1, Y - 1);
        TL.setPosition(X - 32, Y - 35);
        TR.setPosition(X + W - 19, Y - 35);
        BL.setPosition(X - 32, Y + H - 13);
        BR.setPosition(X + W - 10, Y + H - 19);
        cut(BK, Wi + 2, Hi + 5);
        BK.setPosition(X - 1, Y - 3);
        if (hasPic(BK))
            BK.setScale(pw(BK) < Wi + 2 ? float(Wi + 2) / pw(BK) : 1.f, ph(BK) < Hi + 4 ? float(Hi + 4) / ph(BK) : 1.f);
        cut(TE, Wi + 2, ph(TE));
        cut(BE, Wi + 2, ph(BE));
        cut(LE, pw(LE), Hi + 4);
        cut(RE, pw(RE), Hi + 4);
        for (auto* e : {&TE, &BE, &LE, &RE}) e->setScale(1.f, 1.f);
        tileH = pw(TE) < Wi + 2 || pw(BE) < Wi + 2;
        tileV = ph(LE) < Hi + 2 || ph(RE) < Hi + 2;
    } else {
        TE.setPosition(X - 1, Y - ph(TE) - 1);
        BE.setPosition(X - 1, Y + H + 1);
        LE.setPosition(X - pw(LE) - 1, Y - 1);
        RE.setPosition(X + W + 1, Y - 1);
        TL.setPosition(X - 1 - pw(TL) / 2, Y - 1 - ph(TL) / 2);
        TR.setPosition(X + W + 1 - pw(TR) / 2, Y - 1 - ph(TR) / 2);
        BL.setPosition(X - 1 - pw(BL) / 2, Y + H + 1 - ph(BL) / 2);
        BR.setPosition(X + W + 1 - pw(BR) / 2, Y + H + 1 - ph(BL) / 2);
        if (styleName == "RedGemWindow") {
            cut(BK, Wi + 2, Hi + 4);
            BK.setPosition(X - 1, Y - 3);
            if (hasPic(BK))
                BK.setScale(pw(BK) < Wi + 2 ? float(Wi + 2) / pw(BK) : 1.f,
                            ph(BK) < Hi + 4 ? float(Hi + 4) / ph(BK) : 1.f);
            cutStretchX(TE, Wi + 2);
            cutStretchX(BE, Wi + 2);
            cut(LE, pw(LE), Hi + 4);
            cut(RE, pw(RE), Hi + 4);
            LE.setScale(1.f, ph(LE) > 0 && ph(LE) < Hi + 2 ? float(Hi + 2) / ph(LE) : 1.f);
            RE.setScale(1.f, ph(RE) > 0 && ph(RE) < Hi + 2 ? float(Hi + 2) / ph(RE) : 1.f);
        }
    }

    // Title band.
    auto& LT = pieces[LabelLineTop];
    auto& LX = pieces[LabelTexture];
    auto& LB = pieces[LabelLineBottom];
    if (hasPic(LT)) { LT.setPosition(X - 1, Y - 1); cutStretchX(LT, Wi + 2); }
    if (hasPic(LX)) { LX.setPosition(X - 1, Y - 1 + ph(LT)); cutStretchX(LX, Wi + 2); }
    if (hasPic(LB)) { LB.setPosition(X - 1, Y - 1 + ph(LT) + ph(LX)); cutStretchX(LB, Wi + 2); }

    if (!hasPic(BK)) {
        sf::Vector2f a, b;
        if (styleName == "ScrollPaperWindow" || styleName == "SmallScrollPaper") {
            a = {X + 29, Y + 29};
            b = {X + W - 31, Y + H - 31};
        } else if (isSmallText(styleName)) {
            a = {X + 12, Y + 10};
            b = {X + W - 10, Y + H - 12};
        } else {
            a = {X - 1, Y - 3};
            b = {X + W + 1, Y + H + 3};
        }
        const sf::Color fc(sf::Uint8(tint.r * fillColour.r / 255), sf::Uint8(tint.g * fillColour.g / 255),
                           sf::Uint8(tint.b * fillColour.b / 255), sf::Uint8(tint.a * fillColour.a / 255));
        win->draw(GradientPolygon::Rectangle(a, b, fc));
    }

    if (drawBack) {
        win->draw(BK);
        if (isRedGemButton(styleName) && hasPic(BK)) {
            bigimage::cBigSprite strip = BK;
            strip.setScale(1.f, 1.f);
            strip.setSubRect(0, 5, 3, Hi - 8);
            strip.setPosition(X - 1, Y + 4);
            win->draw(strip);
            strip.setSubRect(Wi - 4, 5, Wi - 1, Hi - 8);
            strip.setPosition(X + W - 2, Y + 4);
            win->draw(strip);
        }
    }

    bool titleBand = true;
    if (auto* lw = dynamic_cast<cpLabelledWindow*>(widget))
        if (isLabelledWindowKind(widget) && !lw->isTitleShown()) titleBand = false;
    if (titleBand) {
        win->draw(LX);
        win->draw(LT);
        win->draw(LB);
    }

    auto tileVertical = [&]() {
        const int w = pw(LE), h = ph(LE);
        const int n = (Hi + 15) / h, r = (Hi + 15) % h;
        float yy = std::trunc(LE.getPosition().y);
        const float lx = std::trunc(LE.getPosition().x), rx = std::trunc(RE.getPosition().x);
        bigimage::cBigSprite l = LE, rr = RE;
        for (int i = 0; i <= n; ++i, yy += h) {
            const int hh = i == n ? r : h;
            l.setSubRect(0, 0, w, hh);
            rr.setSubRect(0, 0, w, hh);
            l.setPosition(lx, yy);
            rr.setPosition(rx, yy);
            win->draw(l);
            win->draw(rr);
        }
    };
    auto tileHorizontal = [&]() {
        const int w = pw(TE), h = ph(TE);
        const int n = (Wi + 21) / w, r = (Wi + 21) % w;
        float xx = TE.getPosition().x;
        const float ty = std::trunc(TE.getPosition().y), by = std::trunc(BE.getPosition().y);
        bigimage::cBigSprite t = TE, bb = BE;
        for (int i = 0; i <= n; ++i, xx += w) {
            const int ww = i == n ? r : w;
            t.setSubRect(0, 0, ww, h);
            bb.setSubRect(0, 0, ww, h);
            t.setPosition(xx, ty);
            bb.setPosition(xx, by);
            win->draw(t);
            win->draw(bb);
        }
    };
    if (tileV && hasPic(LE) && ph(LE) > 0) tileVertical();
    else { win->draw(LE); win->draw(RE); }
    if (tileH && hasPic(TE) && pw(TE) > 0) tileHorizontal();
    else { win->draw(BE); win->draw(TE); }
    win->draw(BL);
    win->draw(BR);
    win->draw(TL);
    win->draw(TR);

    if (!caption.getString().empty()) {
        const float cx = TL.getPosition().x + 14 + captionOffsetX;
        const float cy = TL.getPosition().y - 3 + captionOffsetY;
        ByteText c = caption;
        c.setColor(sf::Color::Black);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                if (std::abs(dx) != 2 && std::abs(dy) != 2) continue;
                c.setPosition(cx + dx, cy + dy);
                win->draw(c);
            }
        c.setColor(sf::Color::White);
        c.setPosition(std::trunc(cx), std::trunc(cy));
        win->draw(c);
    }
}

}  // namespace cp
