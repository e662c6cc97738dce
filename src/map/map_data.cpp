// The map record's lifecycle: construction, setup for a window, allocation
// and release of the run-time parts, resizing, copying and destruction.
#include "map/map_data.h"

#include <algorithm>

#include <SFML/Graphics/Texture.hpp>

#include "map/creature_token_list.h"
#include "map/visual_effect.h"
#include "media/image_manager.h"
#include "ui/gui_context.h"

namespace {

// The names of the ambient animations, in slot order; the animation builders
// give them their pictures.
const char* const kAmbientEffectNames[kAmbientEffectCount] = {
    "Flies Effect",     "Red Butterfly Effect", "Yellow Butterfly Effect", "Purple Butterfly Effect",
    "Small Snake Effect", "Red Bug Effect",     "Green Bug Effect",        "Chimney Smoke Effect",
    "Water Animation Effect", "Banner 1 Effect"};

}  // namespace

cMapData::cMapData() { constructDefaults(); }

void cMapData::constructDefaults()
{
    bannerObjectIndices.reserve(20);
    lightSources.setMap(nullptr);
    swarmSources.setMap(nullptr);
}

cMapData::cMapData(const cMapData& source)
{
    constructDefaults();
    copyFrom(source);
}

cMapData& cMapData::operator=(const cMapData& source)
{
    if (this == &source) return *this;
    clear();
    copyFrom(source);
    return *this;
}

cMapData::~cMapData() { clear(); }

void cMapData::copyFrom(const cMapData& s)
{
    // The stored map and the grids.
    width = s.width;
    height = s.height;
    squares = s.squares;
    squaresCopy = s.squaresCopy;
    activableObjects = s.activableObjects;
    activableObjectsCopy = s.activableObjectsCopy;
    spareActivableObject = s.spareActivableObject;
    doors = s.doors;
    doorsCopy = s.doorsCopy;
    scriptTriggers = s.scriptTriggers;
    scriptTriggersCopy = s.scriptTriggersCopy;
    floorItems = s.floorItems;
    floorItemsCopy = s.floorItemsCopy;
    spareInts = s.spareInts;
    spareIntsCopy = s.spareIntsCopy;
    obstacleGrid = s.obstacleGrid;
    obstacleGridCopy = s.obstacleGridCopy;
    occupancyGrid = s.occupancyGrid;
    sightGrid = s.sightGrid;
    visibleGrid = s.visibleGrid;
    spareGrid = s.spareGrid;
    // Appearance and borrowed pointers.
    tileSprites = s.tileSprites;
    squareSize = s.squareSize;
    squareTypeCodes = s.squareTypeCodes;
    renderTarget = s.renderTarget;
    viewScreenX = s.viewScreenX;
    viewScreenY = s.viewScreenY;
    viewWidth = s.viewWidth;
    viewHeight = s.viewHeight;
    windowHeight = s.windowHeight;
    context = s.context;
    gameServices = s.gameServices;
    visibilityOriginX = s.visibilityOriginX;
    visibilityOriginY = s.visibilityOriginY;
    drawCycle20 = s.drawCycle20;
    drawCycle10 = s.drawCycle10;
    viewGeometry = s.viewGeometry;
    doorHorizontalSprite = s.doorHorizontalSprite;
    doorVerticalSprite = s.doorVerticalSprite;
    doorOpenSprite = s.doorOpenSprite;
    doorClosedSprite = s.doorClosedSprite;
    doorLockedSprite = s.doorLockedSprite;
    portcullisHorizontalSprite = s.portcullisHorizontalSprite;
    portcullisVerticalSprite = s.portcullisVerticalSprite;
    halfWallHorizontalSprite = s.halfWallHorizontalSprite;
    halfWallVerticalSprite = s.halfWallVerticalSprite;
    campfireSprite = s.campfireSprite;
    hoverMarkMode = s.hoverMarkMode;
    std::copy(std::begin(s.sightDirectionTable), std::end(s.sightDirectionTable), std::begin(sightDirectionTable));
    obstacleGridCreature = s.obstacleGridCreature;
    obstacleGridFlag = s.obstacleGridFlag;
    // The token list: a list of its own when the source has one.
    if (s.tokenList) {
        tokenList = std::make_unique<cCreatureTokenList>();
        tokenList->assign(*s.tokenList);
        tokenList->setOwnerMap(this);
    }
    // The ambient animations: a copy per set slot.
    for (int i = 0; i < kAmbientEffectCount; ++i)
        if (s.ambientEffects[i]) ambientEffects[i] = std::make_unique<cVisualEffect>(*s.ambientEffects[i]);
    // Light sources and swarms: deep copies pointing back at this map.
    lightSources.setMap(nullptr);
    lightSources.getGenerators() = s.lightSources.getGenerators();
    lightSources.setMap(this);
    swarmSources.setMap(nullptr);
    swarmSources.getSwarms() = s.swarmSources.getSwarms();
    swarmSources.setMap(this);
    // Weather: the settings without their particles.
    rainEmitter = s.rainEmitter;
    snowEmitter = s.snowEmitter;
    leavesEmitter = s.leavesEmitter;
    glowsEmitter = s.glowsEmitter;
    rainEmitter.allocate(this);
    snowEmitter.allocate(this);
    leavesEmitter.allocate(this);
    glowsEmitter.allocate(this);
    // Blood stains and the remaining drawing flags.
    bloodStains = s.bloodStains;
    hoverMarksHidden = s.hoverMarksHidden;
    insectsDrawn = s.insectsDrawn;
    insectsNear = s.insectsNear;
    insectsMiddle = s.insectsMiddle;
    animationFrame = s.animationFrame;
    animationTick = s.animationTick;
    bannerObjectIndices = s.bannerObjectIndices;
}

void cMapData::setup(sf::RenderTarget* target, cp::cpContext* ctx, int32_t w, int32_t h, int32_t size, int32_t viewW,
                     int32_t viewH, int32_t screenHeight, int32_t squareKindCount)
{
    clear();
    squareTypeCodes.clear();
    context = ctx;
    width = std::max(0, w);
    height = std::max(0, h);
    windowHeight = screenHeight;
    squareSize = size;
    renderTarget = target;
    viewScreenX = viewScreenY = 0.0f;
    viewWidth = viewW;
    viewHeight = viewH;
    tileSprites.clear();
    tileSprites.reserve(static_cast<size_t>(std::max(0, std::min(squareKindCount, 256))));
    allocate();
    if (!context) return;
    ImageManager& images = context->getImageManager();
    campfireSprite = images.getSprite("Graphics/Campfire.png");
    doorHorizontalSprite = images.getSprite("Graphics/DoorHorizontal.png");
    doorVerticalSprite = images.getSprite("Graphics/DoorVertical.png");
    doorOpenSprite = images.getSprite("Graphics/DoorOpen.png");
    doorClosedSprite = images.getSprite("Graphics/DoorClosed.png");
    doorLockedSprite = images.getSprite("Graphics/DoorLocked.png");
    portcullisHorizontalSprite = images.getSprite("Graphics/PortcullisHorizontal.png");
    portcullisVerticalSprite = images.getSprite("Graphics/PortcullisVertical.png");
    halfWallHorizontalSprite = images.getSprite("Graphics/HalfWallHorizontal.png");
    halfWallVerticalSprite = images.getSprite("Graphics/HalfWallVertical.png");
}

void cMapData::allocate()
{
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    squares.resize(n);
    squaresCopy.resize(n);
    obstacleGrid.resize(n, 0);
    occupancyGrid.resize(n, 0);
    sightGrid.resize(n, 0);
    tokenList = std::make_unique<cCreatureTokenList>();
    tokenList->attach(context, gameServices);
    tokenList->setOwnerMap(this);
    for (int i = 0; i < kAmbientEffectCount; ++i) {
        ambientEffects[i] = std::make_unique<cVisualEffect>();
        ambientEffects[i]->init(context, tokenList.get(), kAmbientEffectNames[i], 0, 0, 0, 0, 0, std::string());
        ambientEffects[i]->setLooping(true);
    }
    visibleGrid.assign(n, 0);
    spareGrid.assign(n, 0);
    lightSources.setMap(this);
    swarmSources.setMap(this);
    rainEmitter.allocate(this);
    snowEmitter.allocate(this);
    leavesEmitter.allocate(this);
    glowsEmitter.allocate(this);
    waterSplashes.setMap(this);
    fogEmitter.allocate(this);
}

void cMapData::clear()
{
    width = 0;
    height = 0;
    tokenList.reset();  // the list clears its creatures' token pointers first
    for (auto& effect : ambientEffects) effect.reset();
    lightSources.setMap(nullptr);
    lightSources.clear();
    swarmSources.setMap(nullptr);
    swarmSources.clear();
    rainEmitter.freeParticles();
    snowEmitter.freeParticles();
    leavesEmitter.freeParticles();
    glowsEmitter.freeParticles();
    bloodStains.clear();
}

void cMapData::resize(int32_t columns, int32_t rows)
{
    clear();
    width = std::max(0, columns);
    height = std::max(0, rows);
    allocate();
}

void cMapData::resizeKeepingSquares(int32_t columns, int32_t rows)
{
    const std::vector<cMapSquare> before = squares;
    const int32_t oldWidth = width;
    const int32_t oldHeight = height;
    resize(columns, rows);
    std::fill(squares.begin(), squares.end(), cMapSquare());
    for (int32_t y = 0; y < std::min(oldHeight, height); ++y)
        for (int32_t x = 0; x < std::min(oldWidth, width); ++x)
            squares[index(x, y)] = before[static_cast<size_t>(x) + static_cast<size_t>(y) * oldWidth];
}

void cMapData::beginDraw(int32_t extra, int32_t sx, int32_t sy, int32_t rows, int32_t columns)
{
    viewGeometry.extraSquare = extra;
    drawCycle20 = (drawCycle20 + 1) % 20;
    drawCycle10 = (drawCycle10 + 1) % 10;
    animationTick = (animationTick + 1) % 6;
    if (animationTick == 0) animationFrame = (animationFrame + 1) % 32;
    viewGeometry.scrollX = sx;
    viewGeometry.scrollY = sy;
    const int32_t d = squareSize > 0 ? squareSize : 64;
    viewGeometry.firstVisibleColumn = sx / d;
    viewGeometry.firstVisibleRow = sy / d;
    viewGeometry.scrollRemainderX = sx % d;
    viewGeometry.scrollRemainderY = sy % d;
    viewGeometry.visibleRows = rows;
    viewGeometry.visibleColumns = columns;
    insectsDrawn = insectsNear = insectsMiddle = 0;
}

cIntRect cMapData::getScissorBox() const
{
    const int64_t mapRight = static_cast<int64_t>(width) * 64 - viewGeometry.scrollX;
    const int64_t mapBottom = static_cast<int64_t>(height) * 64 - viewGeometry.scrollY;
    const int32_t w = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(viewWidth, mapRight)));
    const int32_t h = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(viewHeight, mapBottom)));
    return cIntRect{static_cast<int32_t>(viewScreenX), windowHeight - h - static_cast<int32_t>(viewScreenY), w, h};
}

void cMapData::stepArrowPulse()
{
    if (arrowPaused) {
        if (++arrowPauseCount >= 20) {
            arrowPaused = 0;
            arrowPauseCount = 0;
        }
        return;
    }
    arrowAlpha += arrowAlphaRising ? 20 : -20;
    if (arrowAlpha > 255) {
        arrowAlpha = 255;
        arrowAlphaRising = 0;
        arrowPaused = 1;
    } else if (arrowAlpha < 0) {
        arrowAlpha = 0;
        arrowAlphaRising = 1;
        arrowPaused = 1;
    }
}

void cMapData::setTileSprites(const std::vector<sf::Sprite>& tiles)
{
    tileSprites = tiles;
    if (!tiles.empty() && tiles.front().getTexture())
        squareSize = static_cast<int32_t>(tiles.front().getTextureRect().width);
}

cVisualEffect* cMapData::getAmbientEffect(int which) const
{
    if (which < 0 || which >= kAmbientEffectCount) return nullptr;
    return ambientEffects[which].get();
}

int32_t cMapData::getTokenCount() const { return tokenList ? tokenList->getCount() : 0; }
