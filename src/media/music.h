// Background music: streams opened once and kept open; starting a track fades
// the others out, and a track may fade in. Fades advance one step per drawn
// frame (updateFades). Bare names are looked up in the current module's
// "Music" folder, then in "Music/".
#pragma once

#include <string>
#include <vector>

#include <SFML/Audio/Music.hpp>

#include "media/resource_manager.h"

class cModuleFolders;

namespace soundManager {

struct MusicTrack {
    std::string name;
    float volume = 100.f;
    sf::Music* stream = nullptr;
};

struct ActiveTrack {
    std::string name;
    float trackVolume = 100.f;
    sf::Music* stream = nullptr;
    bool fading = false;
    bool fadingIn = false;
    bool fadingOut = false;
    float fadeLevel = 0.f;
    float gain = 1.f;
};

class cMusicFileManager : public ResourceManager<sf::Music> {
public:
    cMusicFileManager() = default;
    ~cMusicFileManager() override;

    // Where the current module keeps its own music (may be null: none).
    void setModuleFolders(const cModuleFolders* folders) { m_moduleFolders = folders; }

    void playMusic(std::string& name, bool loop, bool fadeIn, float volume);
    sf::Music* openMusic(const std::string& name, std::string* outName,
                         float volume);
    void playMusicAt(int position, bool loop, bool fadeIn, float volume);
    void updateFades();
    void removeFinishedTracks();
    void fadeOutAll();
    void setMusicVolume(float percent);
    float getMusicVolume() const { return m_musicVolume; }
    bool isMusicPlaying(const std::string& name) const;
    bool isTrackPlaying(int position) const;
    void pauseAll();
    // Stops every listed stream (their streaming threads end).
    void stopAll();
    int trackCount() const { return static_cast<int>(m_tracks.size()); }
    bool hasActiveTracks() const { return !m_active.empty(); }
    float getTrackVolume(const std::string& name) const;
    void addTrack(const std::string& name, sf::Music* stream, float volume);
    void addActiveTrack(const ActiveTrack& track);
    void removeTrack(const std::string& name);
    void removeActiveTrack(const std::string& name);
    void releaseMusic(const std::string& name);
    void releaseMusicStream(sf::Music* stream);
    const std::vector<MusicTrack>& getTracks() const { return m_tracks; }
    const std::vector<ActiveTrack>& getActiveTracks() const { return m_active; }

    // The volume a stream gets (0 to 100 scale).
    float streamVolume(const ActiveTrack& track) const;

protected:
    sf::Music* loadResource(const std::string& path) override;

private:
    const cModuleFolders* m_moduleFolders = nullptr;
    std::vector<MusicTrack> m_tracks;
    float m_musicVolume = 1.f;
    std::vector<ActiveTrack> m_active;
};

}  // namespace soundManager
