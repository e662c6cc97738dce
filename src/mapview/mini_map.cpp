#include "mapview/mini_map.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "media/big_image.h"
#include "ui/gui_context.h"
#include "map/creature_token.h"
#include "map/map_data.h"
#include "mapview/tile_window.h"
#include "module/player_state.h"
#include "platform/live_input.h"
#include "rules/creature.h"
#include "ui/context_access.h"

namespace cp {

namespace {
const sf::Color ViewColour(255, 255, 255, 50);
const sf::Color PictureColour(255, 255, 255, 150);
}  // namespace

cpMiniMap::cpMiniMap() = default;

cpMiniMap::~cpMiniMap() = default;

void cpMiniMap::create(cpContext* c, const std::string& titleText, bool o1, bool o2, bool o3, float nx, float ny,
                       float w, float h, cpTileWindow* view, cpObject* parentIn, const std::string& frameStyle)
{
    cpLabelledWindow::create(c, titleText, o1, o2, o3, nx, ny, w, h, parentIn, !frameStyle.empty());
    if (!frameStyle.empty() && frameStyle != "None") frame.build(this, frameStyle, sf::Color::Black);
    titleHeight = getTitleHeight();
    side = std::min(w, h - titleHeight) - 6;
    leftMargin = 3.f;
    verticalOffset = (std::max(w, h - titleHeight) - side) * 0.5f;
    typeCode = TypeMiniMap;
    mapView = view;
    backgroundColour = sf::Color(239, 212, 181, 255);
    setTopColour(sf::Color::Black);
    setBottomColour(sf::Color::Black);
    setOutlineColour(sf::Color(109, 26, 26, 255));
    placeSquare();
    fogCell = ctx::sprite(c, "Graphics/Icons3.png/1_3");
    leaderMarker = ctx::sprite(c, "Graphics/MiniMap/PartyLeader.png");
}

void cpMiniMap::placeSquare()
{
    squareLeft = x + leftMargin;
    squareTop = y + titleHeight + verticalOffset;
    squareRight = squareLeft + side;
    squareBottom = squareTop + side;
    backgroundSquare = GradientPolygon::Rectangle({squareLeft, squareTop}, {squareRight, squareBottom},
                                                  backgroundColour, 0.f, sf::Color::Black);
}

void cpMiniMap::setPosition(float nx, float ny)
{
    cpLabelledWindow::setPosition(nx, ny);
    placeSquare();
}

void cpMiniMap::setShown(bool s) { setActive(s, false); }

uint8_t cpMiniMap::takeHelpRequest(bool clear)
{
    const uint8_t r = helpRequest;
    if (clear) helpRequest = 0;
    return r;
}

cPlayerState* cpMiniMap::partyState() const
{
    return partySource;
}

std::string cpMiniMap::modeName() const
{
    if (!modeSource.empty()) return modeSource;
    return context ? context->getHost().getModeName() : std::string();
}

void cpMiniMap::draw()
{
    if (!shown || !renderWindow) return;
    cpLabelledWindow::draw();
    if (!mapView || !mapView->getMap()) {
        renderWindow->draw(backgroundSquare);
        return;
    }
    const int W = mapView->getMapWidth(), H = mapView->getMapHeight();
    const std::string mode = modeName();
    const int s = static_cast<int>(side);

    bigimage::cBigSprite& backdrop = mapView->getBackdrop();
    bigimage::cBigImage* image = backdrop.image();
    // A picture smaller than one 64-pixel tile leaves nothing to scale.
    const int pw = image ? image->width() / 64 * 64 : 0;
    const int ph = image ? image->height() / 64 * 64 : 0;
    if (!image || pw == 0 || ph == 0) {
        renderWindow->draw(backgroundSquare);
    } else {
        auto prepare = [&](const bigimage::cBigSprite& from) {
            bigimage::cBigSprite copy = from;
            copy.setColor(PictureColour);
            copy.setSubRect(0, 0, pw, ph);
            const sf::Vector2f sc = copy.getScale();
            copy.setScale(sc.x * side / static_cast<float>(pw), sc.y * side / static_cast<float>(ph));
            copy.setPosition(squareLeft, squareTop);
            return copy;
        };
        const bigimage::cBigSprite picture = prepare(backdrop);
        bigimage::cBigSprite layer2;
        const bigimage::cBigSprite* layer2Ptr = nullptr;
        if (const bigimage::cBigSprite* l2 = mapView->getBackdropLayer2()) {
            layer2 = prepare(*l2);
            layer2Ptr = &layer2;
        }
        if (mode == "Editor") {
            renderWindow->draw(picture);
            if (layer2Ptr) renderWindow->draw(*layer2Ptr);
        } else {
            drawWithFog(&picture, layer2Ptr);
        }
    }

    if (mode == "Game" && mapView->getMap()->getBlinkCounter() >= 10 && W > 0 && H > 0) {
        cPlayerState* party = partyState();
        cCreature* leader = party ? party->getPartyLeader() : nullptr;
        cCreatureToken* token = leader ? leader->getMapToken() : nullptr;
        if (token && leaderMarker.getTexture()) {
            const cGridPoint p = token->getCreaturePosition();
            const float half = static_cast<float>(std::abs(leaderMarker.getTextureRect().width)) / 2;
            sf::Sprite marker = leaderMarker;
            marker.setPosition(squareLeft + static_cast<float>((s * p.x) / W) - half,
                               squareTop + static_cast<float>((s * p.y) / H) - half);
            renderWindow->draw(marker);
        }
    }

    if (W > 0 && H > 0) {
        const int c = mapView->getFirstVisibleColumn(), d = mapView->getVisibleColumns();
        const int e = mapView->getFirstVisibleRow(), f = mapView->getVisibleRows();
        const float l = std::max(squareLeft, squareLeft + static_cast<float>((c * s) / W));
        const float t = std::max(squareTop, squareTop + static_cast<float>((e * s) / H));
        const float r = std::min(squareRight, squareLeft + static_cast<float>(((c + d + 1) * s) / W));
        const float b = std::min(squareBottom, squareTop + static_cast<float>(((e + f + 1) * s) / H));
        viewRect = sf::FloatRect(l, t, r - l, b - t);
        viewRectangle = GradientPolygon::Rectangle({l, t}, {r, b}, ViewColour, 0.f, sf::Color::Black);
        renderWindow->draw(viewRectangle);
    }
}

void cpMiniMap::drawWithFog(const bigimage::cBigSprite* backdrop, const bigimage::cBigSprite* layer2)
{
    const int k = fogCellSize != 0 ? fogCellSize : 4;
    const int W = mapView->getMapWidth(), H = mapView->getMapHeight();
    cPlayerState* party = partyState();
    const cMapMemoryEntry* memory = party ? party->getMapMemory().find(mapView->getTitle(false) + ".map") : nullptr;
    const int s = static_cast<int>(side);
    if (backdrop) renderWindow->draw(*backdrop);
    if (layer2) renderWindow->draw(*layer2);
    if (s <= 0 || k <= 0 || W <= 0 || H <= 0) return;
    const int n = s / k;
    const int spanX = ((k - 1) * W) / s;
    const int spanY = (H * (k - 1)) / s;

    sf::Sprite fog = fogCell;
    const float fw = static_cast<float>(std::abs(fogCell.getTextureRect().width));
    if (fw > 0) fog.setScale(static_cast<float>(k) / fw, static_cast<float>(k) / fw);
    fog.setColor(sf::Color(0, 0, 0, 255));

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int sc = (i * k * W) / s;
            const int sr = (j * k * H) / s;
            if (sc < 0 || sc >= W || sr < 0 || sr >= H) continue;
            // Without a memory record for the map nothing of it is explored.
            bool explored = false;
            for (int a = 0; memory && a <= spanX && !explored && sc + a < W; ++a)
                for (int b = 0; b <= spanY && sr + b < H; ++b)
                    if (memory->getCell(sc + a, sr + b) == 1) {
                        explored = true;
                        break;
                    }
            if (explored) continue;
            fog.setPosition(squareLeft + static_cast<float>(i * k), squareTop + static_cast<float>(j * k));
            renderWindow->draw(fog);
        }
    }
}

int cpMiniMap::handleInput(LiveInput& input)
{
    stateCode = StateIdle;
    mouseOver = inputConsumed = false;
    if (cpLabelledWindow* child = findShownChildWindow(false)) {
        child->process(input);
        getParentWindow();
    } else {
        process(input);
    }
    return stateCode;
}

void cpMiniMap::process(LiveInput& input)
{
    helpRequest = 0;
    stateCode = cpLabelledWindow::handleInput(input);
    if (!shown) return;
    if (cpButton* b = takeClickedButton()) {
        b->onClick();
        return;
    }
    if (!mapView) return;
    const sf::Vector2f m = ctx::mouse(context);
    if (m.x < squareLeft || m.x > squareRight || m.y < squareTop || m.y > squareBottom) return;
    cpObject* top = mapView->getRoot();
    const bool inEditor = top && top->getText() == "Map Editor";
    const int s = static_cast<int>(side);
    if (s <= 0) return;
    const int W = mapView->getMapWidth(), H = mapView->getMapHeight(), q = mapView->getSquareSize();
    auto centre = [&]() {
        const int px = (static_cast<int>(m.x - squareLeft) * (W * q)) / s;
        const int py = (static_cast<int>(m.y - squareTop) * (H * q)) / s;
        mapView->centreOn(sf::Vector2f(static_cast<float>(px), static_cast<float>(py)), true, false);
    };
    if (input.isMouseButtonDown(MouseLeft)) centre();
    if (input.isMouseButtonDown(MouseRight) && !inEditor) centre();
    if (inEditor && ctx::rightDragState(context) == 0 && stateCode == StateRightDown) helpRequest = 1;
}

}  // namespace cp
