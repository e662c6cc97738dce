#include "media/sound_effects.h"

#include <cmath>

#include <SFML/Audio/Listener.hpp>

#include "media/module_folders.h"
#include "platform/paths.h"

namespace soundManager {

namespace {
bool isPlayableFile(const std::string& path) { return fileExistsNoCase(path); }
}  // namespace

SoundBufferManager::SoundBufferManager() : m_slots(PoolSize) {}

SoundBufferManager::~SoundBufferManager()
{
    // Sounds first: a buffer must outlive the sounds that play it.
    m_slots.clear();
    m_mainVoice.sound.stop();
    m_mainVoice.sound.resetBuffer();
    m_secondVoice.sound.stop();
    m_secondVoice.sound.resetBuffer();
    ResourceManager<sf::SoundBuffer>::releaseAll();
}

sf::SoundBuffer* SoundBufferManager::loadResource(const std::string& path)
{
    if (path.empty() || !isPlayableFile(path))
        return nullptr;
    auto* buffer = new sf::SoundBuffer();
    if (!buffer->loadFromFile(resolvePathNoCase(path).string())) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

float SoundBufferManager::categoryVolume(const SoundSlot& slot) const
{
    if (slot.ambient)
        return m_ambientVolume;
    if (slot.voice)
        return m_voiceVolume;
    return m_effectsVolume;
}

std::string SoundBufferManager::moduleSoundFolder() const
{
    return m_moduleFolders ? m_moduleFolders->getCurrentModuleFolder("Sounds") : std::string();
}

std::string SoundBufferManager::resolveSoundPath(std::string& name)
{
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") != 0)
        name += ".wav";
    if (name.find('/') != std::string::npos)
        return name;
    const std::string folder = moduleSoundFolder();
    if (!folder.empty()) {
        const std::string candidate = folder + "/" + name;
        if (isPlayableFile(candidate))
            return candidate;
    }
    const std::string fallback = "Sounds/" + name;
    if (isPlayableFile(fallback))
        return fallback;
    return "";
}

sf::Sound* SoundBufferManager::startSound(const std::string& path, bool loop, bool voice,
                                          bool ambient, float pitch, float volume)
{
    SoundSlot* free = nullptr;
    for (SoundSlot& s : m_slots) {
        if (s.sound.getStatus() == sf::SoundSource::Stopped) {
            free = &s;
            break;
        }
    }
    if (!free)
        return nullptr;
    sf::SoundBuffer* buffer = get(path);
    if (!buffer)
        return nullptr;
    free->sound = sf::Sound(*buffer);
    free->sound.setLoop(loop);
    free->sound.setPitch(pitch);
    free->name = path;
    free->volumeFactor = volume;
    free->voice = voice;
    free->ambient = ambient;
    free->sound.setVolume(categoryVolume(*free) * volume);
    return &free->sound;
}

sf::Sound* SoundBufferManager::startNamedSound(const std::string& name, bool loop, bool voice, bool ambient,
                                               float pitch, float volume)
{
    if (name.empty() || name == "None")
        return nullptr;
    std::string copy = name;
    return startSound(resolveSoundPath(copy), loop, voice, ambient, pitch, volume);
}

bool SoundBufferManager::playSound(const std::string& name, bool loop, bool play, bool voice,
                                   bool ambient, float pitch, float volume)
{
    sf::Sound* sound = startNamedSound(name, loop, voice, ambient, pitch, volume);
    if (!sound)
        return false;
    sound->setRelativeToListener(true);
    sound->setPosition(0.f, 0.f, 0.f);
    if (play)
        sound->play();
    return true;
}

bool SoundBufferManager::playSoundAt(const std::string& name, bool loop, bool play, bool voice,
                                     bool ambient, float pitch, float volume, float x, float y,
                                     float minDistanceExtra, float attenuationExtra)
{
    sf::Sound* sound = startNamedSound(name, loop, voice, ambient, pitch, volume);
    if (!sound)
        return false;
    sound->setRelativeToListener(false);
    sound->setPosition(x, 0.f, -y);
    sound->setMinDistance(std::max(0.0001f, m_minDistanceBase + minDistanceExtra));
    sound->setAttenuation(m_attenuationBase + attenuationExtra);
    if (play)
        sound->play();
    return true;
}

void SoundBufferManager::preloadSound(const std::string& name)
{
    if (name.empty())
        return;
    if (name.find('/') != std::string::npos) {
        get(name);
        return;
    }
    const std::string folder = moduleSoundFolder();
    if (!folder.empty() && get(folder + "/" + name))
        return;
    get("Sounds/" + name);
}

bool SoundBufferManager::isSoundPlaying(const std::string& name, int* slotIndex)
{
    if (name.empty() || name == "None")
        return false;
    std::string copy = name;
    const std::string path = resolveSoundPath(copy);
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].sound.getStatus() != sf::SoundSource::Stopped && m_slots[i].name == path) {
            if (slotIndex)
                *slotIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool SoundBufferManager::playOnChannel(SoundSlot& channel, const std::string& name, bool play, float pitch, float volume)
{
    std::string copy = name;
    const std::string path = resolveSoundPath(copy);
    sf::SoundBuffer* buffer = path.empty() ? nullptr : get(path);
    if (!buffer)
        return true;  // nothing plays; the channel keeps what it held
    channel.sound = sf::Sound(*buffer);
    channel.sound.setLoop(false);
    channel.sound.setPitch(pitch);
    channel.sound.setVolume(m_voiceVolume * volume);
    channel.name = path;
    channel.volumeFactor = volume;
    channel.voice = true;
    channel.ambient = false;
    channel.sound.setRelativeToListener(true);
    channel.sound.setPosition(0.f, 0.f, 0.f);
    if (play)
        channel.sound.play();
    return true;
}

bool SoundBufferManager::playVoice(const std::string& name, bool play,
                                   float pitch, float volume)
{
    if (m_mainVoice.sound.getStatus() != sf::SoundSource::Stopped || m_voiceVolume == 0.f)
        return false;
    return playOnChannel(m_mainVoice, name, play, pitch, volume);
}

bool SoundBufferManager::playSecondVoice(const std::string& name, bool play,
                                         float pitch, float volume)
{
    if (m_secondVoice.sound.getStatus() != sf::SoundSource::Stopped ||
        m_mainVoice.sound.getStatus() != sf::SoundSource::Stopped || m_voiceVolume == 0.f)
        return false;
    return playOnChannel(m_secondVoice, name, play, pitch, volume);
}

void SoundBufferManager::stopSecondVoice() { m_secondVoice.sound.stop(); }

void SoundBufferManager::stopVoices()
{
    m_mainVoice.sound.stop();
    m_secondVoice.sound.stop();
}

bool SoundBufferManager::isVoicePlaying() const
{
    return m_mainVoice.sound.getStatus() != sf::SoundSource::Stopped;
}

bool SoundBufferManager::isAnyVoicePlaying() const
{
    return isVoicePlaying() || m_secondVoice.sound.getStatus() != sf::SoundSource::Stopped;
}

namespace {

// Stops a slot's sound and leaves the slot free.
void stopAndEmpty(SoundSlot& s)
{
    s.sound.stop();
    s.name.clear();
    s.volumeFactor = 0.f;
    s.voice = s.ambient = false;
}

} // namespace

void SoundBufferManager::stopAmbientSounds()
{
    for (SoundSlot& s : m_slots) {
        if (!s.ambient)
            continue;
        stopAndEmpty(s);
    }
}

void SoundBufferManager::stopAllSounds()
{
    for (SoundSlot& s : m_slots) {
        stopAndEmpty(s);
    }
}

void SoundBufferManager::stopLoopingSounds()
{
    for (SoundSlot& s : m_slots) {
        if (!s.sound.getLoop() || s.sound.getStatus() != sf::SoundSource::Playing)
            continue;
        stopAndEmpty(s);
    }
}

void SoundBufferManager::releaseAll()
{
    m_slots.clear();
    stopVoices();
    m_mainVoice.sound.resetBuffer();
    m_secondVoice.sound.resetBuffer();
    ResourceManager<sf::SoundBuffer>::releaseAll();
}

void SoundBufferManager::setEffectsVolume(float percent)
{
    m_effectsVolume = percent / 100.f;
    for (SoundSlot& s : m_slots)
        if (!s.voice && !s.ambient)
            s.sound.setVolume(s.volumeFactor * m_effectsVolume);
}

void SoundBufferManager::setAmbientVolume(float percent)
{
    m_ambientVolume = percent / 100.f;
    for (SoundSlot& s : m_slots)
        if (s.ambient)
            s.sound.setVolume(s.volumeFactor * m_ambientVolume);
}

void SoundBufferManager::setVoiceVolume(float percent)
{
    m_voiceVolume = percent / 100.f;
    for (SoundSlot& s : m_slots)
        if (s.voice && !s.ambient)
            s.sound.setVolume(s.volumeFactor * m_voiceVolume);
    m_mainVoice.sound.setVolume(m_mainVoice.volumeFactor * m_voiceVolume);
    m_secondVoice.sound.setVolume(m_secondVoice.volumeFactor * m_voiceVolume);
}

void SoundBufferManager::setSlotVolume(int slot, float factor)
{
    if (slot < 0 || slot >= slotCount())
        return;
    SoundSlot& s = m_slots[static_cast<size_t>(slot)];
    s.volumeFactor = factor;
    s.sound.setVolume(factor * categoryVolume(s));
}

void SoundBufferManager::playSlot(int slot)
{
    if (slot >= 0 && slot < slotCount())
        m_slots[static_cast<size_t>(slot)].sound.play();
}

void SoundBufferManager::removeSlotKeepBuffer(int slot)
{
    if (slot < 0 || slot >= slotCount())
        return;
    m_slots[static_cast<size_t>(slot)].sound.stop();
    if (slot != slotCount() - 1) {
        SoundSlot& dst = m_slots[static_cast<size_t>(slot)];
        SoundSlot& src = m_slots.back();
        dst.name = src.name;
        dst.sound = src.sound;  // the copy starts stopped
        dst.volumeFactor = src.volumeFactor;
        dst.voice = src.voice;
        dst.ambient = src.ambient;
        if (src.sound.getStatus() == sf::SoundSource::Playing) {
            dst.sound.setPlayingOffset(src.sound.getPlayingOffset());
            dst.sound.play();
        }
    }
    m_slots.pop_back();
}

void SoundBufferManager::removeSlot(int slot)
{
    if (slot < 0 || slot >= slotCount())
        return;
    const sf::SoundBuffer* buffer = m_slots[static_cast<size_t>(slot)].sound.getBuffer();
    removeSlotKeepBuffer(slot);
    if (!buffer)
        return;
    for (const SoundSlot& s : m_slots)
        if (s.sound.getBuffer() == buffer)
            return;
    if (m_mainVoice.sound.getBuffer() == buffer || m_secondVoice.sound.getBuffer() == buffer)
        return;
    releaseResource(const_cast<sf::SoundBuffer*>(buffer));
}

void SoundBufferManager::setListenerGeometry(float distance, float attenuation, float height)
{
    m_listenerHeight = height;
    m_attenuationBase = attenuation;
    m_minDistanceBase = std::sqrt(distance * distance + height * height);
    sf::Listener::setDirection(0.f, 0.f, -1.f);
    sf::Listener::setUpVector(0.f, 1.f, 0.f);
}

void SoundBufferManager::setListenerPosition(float x, float y)
{
    m_listenerX = x;
    m_listenerY = y;
    sf::Listener::setPosition(x, m_listenerHeight, -y);
}

void SoundBufferManager::playSlotAt(int slot, float listenerX, float listenerY, float soundX,
                                    float soundY)
{
    if (slot < 0 || slot >= slotCount())
        return;
    sf::Listener::setPosition(listenerX, m_listenerHeight, -listenerY);
    sf::Sound& s = m_slots[static_cast<size_t>(slot)].sound;
    s.setPosition(soundX, 0.f, -soundY);
    s.play();
}

std::string SoundBufferManager::dropSoundFor(const std::string* itemKind,
                                             const std::string* weaponCategory)
{
    if (itemKind) {
        const std::string& k = *itemKind;
        if (k == "Potion")
            return "Bubbling short.wav";
        if (k == "Consumable item" || k == "Container" || k == "Wearable item")
            return "Falling down.wav";
        if (k == "Arrow" || k == "Crossbow bolt" || k == "Gold" || k == "Key" ||
            k == "Precious stone" || k == "Sling bullet")
            return "Drop coin.wav";
        if (k == "Magic scroll" || k == "Note coded" || k == "Note simple")
            return "Page flip book.wav";
        return "Drop sword.wav";
    }
    if (weaponCategory)
        return *weaponCategory == "Armour" ? "Falling down.wav" : "Drop sword.wav";
    return "Drop sword.wav";
}

void SoundBufferManager::playItemDropSound(const cItem* item, const cWeapon* weapon)
{
    // The item and weapon records say their kind; until they are at hand a
    // drop is heard as a dropped blade.
    (void)item;
    (void)weapon;
    const std::string file = dropSoundFor(nullptr, nullptr);
    playSound("Sounds/" + file, false, true, false, false, 1.f, defaultSoundVolume(file));
}

float defaultSoundVolume(const std::string& fileName)
{
    struct Row {
        const char* name;
        float volume;
    };
    static const Row rows[] = {
        {"Interface 3.wav", 20},     {"Interface 4.wav", 100},       {"Interface 6.wav", 20},
        {"Flies.wav", 100},          {"Chanting.wav", 60},           {"Page flip book.wav", 100},
        {"Page flip scroll.wav", 10}, {"Dice roll.wav", 100},        {"Magic enchantment.wav", 100},
        {"Magic summoning.wav", 100}, {"Magic blessed.wav", 100},    {"Level up.wav", 100},
        {"Zen temple bell.wav", 80}, {"Module launch.wav", 10},      {"Learnt new spell", 100},
        {"Drop sword.wav", 40},
    };
    for (const Row& r : rows)
        if (fileName == r.name)
            return r.volume;
    return 100.f;
}

}  // namespace soundManager
