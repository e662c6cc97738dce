// Sound effects: buffers cached by path, played on a pool of 200 slots plus
// two voice channels. Every sound belongs to one of three volume categories
// (effects, ambient, voice); its volume is its category volume times the
// caller's volume. A bare name is looked up in the current module's "Sounds"
// folder, then in "Sounds/", with ".wav" appended when missing.
#pragma once

#include <string>
#include <vector>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "media/resource_manager.h"

class cModuleFolders;
class cItem;
class cWeapon;

namespace soundManager {

struct SoundSlot {
    std::string name;
    sf::Sound sound;
    float volumeFactor = 0.f;
    bool voice = false;
    bool ambient = false;
};

class SoundBufferManager : public ResourceManager<sf::SoundBuffer> {
public:
    static constexpr int PoolSize = 200;

    SoundBufferManager();
    ~SoundBufferManager() override;

    bool playSound(const std::string& name, bool loop, bool play, bool voice, bool ambient,
                   float pitch, float volume);
    bool playSoundAt(const std::string& name, bool loop, bool play, bool voice, bool ambient,
                     float pitch, float volume, float x, float y, float minDistanceExtra,
                     float attenuationExtra);
    sf::Sound* startSound(const std::string& path, bool loop, bool voice, bool ambient, float pitch,
                          float volume);
    std::string resolveSoundPath(std::string& name);
    void preloadSound(const std::string& name);
    bool isSoundPlaying(const std::string& name, int* slotIndex = nullptr);
    bool playVoice(const std::string& name, bool play, float pitch, float volume);
    bool playSecondVoice(const std::string& name, bool play, float pitch,
                         float volume);
    void stopSecondVoice();
    void stopVoices();
    bool isVoicePlaying() const;
    bool isAnyVoicePlaying() const;
    void stopAmbientSounds();
    void stopAllSounds();
    // Stops every playing looped sound and empties its slot.
    void stopLoopingSounds();
    // Empties the pool and deletes every buffer; later sounds are dropped.
    void releaseAll();
    void setEffectsVolume(float percent);
    void setAmbientVolume(float percent);
    void setVoiceVolume(float percent);
    void setSlotVolume(int slot, float factor);
    float getAmbientVolume() const { return m_ambientVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }
    float getVoiceVolume() const { return m_voiceVolume; }
    void setVoiceFrequency(float percent) { m_voiceFrequency = percent / 100.f; }
    float getVoiceFrequency() const { return m_voiceFrequency; }
    // Where the current module keeps its own sounds (may be null: none).
    void setModuleFolders(const cModuleFolders* folders) { m_moduleFolders = folders; }
    sf::Sound& slotSound(int slot) { return m_slots[static_cast<size_t>(slot)].sound; }
    SoundSlot& slotAt(int slot) { return m_slots[static_cast<size_t>(slot)]; }
    void playSlot(int slot);
    void removeSlot(int slot);
    void removeSlotKeepBuffer(int slot);
    int slotCount() const { return static_cast<int>(m_slots.size()); }
    void setListenerGeometry(float distance, float attenuation, float height);
    void setListenerPosition(float x, float y);
    void playSlotAt(int slot, float listenerX, float listenerY, float soundX, float soundY);
    void playItemDropSound(const cItem* item, const cWeapon* weapon);
    // The item and weapon kinds the drop sound is chosen by.
    static std::string dropSoundFor(const std::string* itemKind, const std::string* weaponCategory);

protected:
    sf::SoundBuffer* loadResource(const std::string& path) override;

private:
    float categoryVolume(const SoundSlot& slot) const;
    // Resolves a sound name and starts it in a free slot; null for an empty
    // name or "None", or when no slot or buffer is to be had.
    sf::Sound* startNamedSound(const std::string& name, bool loop, bool voice, bool ambient, float pitch,
                               float volume);
    bool playOnChannel(SoundSlot& channel, const std::string& name, bool play,
                       float pitch, float volume);

    std::vector<SoundSlot> m_slots;
    SoundSlot m_secondVoice;
    SoundSlot m_mainVoice;
    float m_voiceVolume = 1.f;
    float m_effectsVolume = 1.f;
    float m_ambientVolume = 1.f;
    float m_attenuationBase = 0.f;
    float m_minDistanceBase = 0.f;
    float m_listenerHeight = 0.f;
    float m_listenerX = 0.f;
    float m_listenerY = 0.f;
    std::string moduleSoundFolder() const;
    const cModuleFolders* m_moduleFolders = nullptr;
    float m_voiceFrequency = 100.f;
};

// The volume an interface sound is played at, by its file name (100 for
// every sound not named).
float defaultSoundVolume(const std::string& fileName);

}  // namespace soundManager
