#include "media/music.h"

#include <algorithm>

#include "media/module_folders.h"
#include "platform/paths.h"

namespace soundManager {

cMusicFileManager::~cMusicFileManager()
{
    m_active.clear();
    m_tracks.clear();
    releaseAll();
}

sf::Music* cMusicFileManager::loadResource(const std::string& path)
{
    if (path.empty() || !fileExistsNoCase(path))
        return nullptr;
    auto* music = new sf::Music();
    if (!music->openFromFile(resolvePathNoCase(path).string())) {
        delete music;
        return nullptr;
    }
    return music;
}

float cMusicFileManager::streamVolume(const ActiveTrack& t) const
{
    return m_musicVolume * (t.trackVolume / 100.f * 100.f) * t.fadeLevel * t.gain;
}

sf::Music* cMusicFileManager::openMusic(const std::string& name,
                                        std::string* outName, float volume)
{
    const std::string moduleFolder = m_moduleFolders ? m_moduleFolders->getCurrentModuleFolder("Music") : std::string();
    const std::string moduleCandidate = moduleFolder.empty() ? "" : moduleFolder + "/" + name;
    const std::string appCandidate = "Music/" + name;
    for (const MusicTrack& t : m_tracks) {
        if (t.name == name || (!moduleCandidate.empty() && t.name == moduleCandidate) ||
            t.name == appCandidate)
            return t.stream;
    }
    std::string path = name;
    sf::Music* stream = nullptr;
    if (name.find('/') != std::string::npos) {
        stream = get(name);
    } else {
        if (!moduleCandidate.empty()) {
            stream = get(moduleCandidate);
            if (stream)
                path = moduleCandidate;
        }
        if (!stream) {
            stream = get(appCandidate);
            if (stream)
                path = appCandidate;
        }
    }
    if (!stream)
        return nullptr;
    if (outName)
        *outName = path;
    addTrack(path, stream, volume);
    return stream;
}

void cMusicFileManager::playMusic(std::string& name, bool loop, bool fadeIn,
                                  float volume)
{
    const std::string copy = name;
    sf::Music* stream = openMusic(copy, &name, 100.f);
    if (!stream)
        return;
    const float trackVolume = getTrackVolume(name);
    stream->setLoop(loop);
    if (stream->getStatus() == sf::SoundSource::Playing) {
        for (ActiveTrack& t : m_active) {
            if (t.name != name) {
                t.fading = true;
                t.fadingIn = false;
                t.fadingOut = true;
            } else if (t.fading || t.fadeLevel != 1.f) {
                t.fading = true;
                t.fadingIn = true;
                t.fadingOut = false;
            }
        }
        return;
    }
    for (ActiveTrack& t : m_active) {
        t.fading = true;
        t.fadingIn = false;
        t.fadingOut = true;
    }
    ActiveTrack entry;
    entry.name = name;
    entry.trackVolume = trackVolume;
    entry.stream = stream;
    entry.fading = fadeIn;
    entry.fadingIn = fadeIn;
    entry.fadingOut = false;
    entry.fadeLevel = fadeIn ? 0.f : 1.f;
    entry.gain = volume / 100.f;
    stream->setVolume(m_musicVolume * (volume / 100.f) * (fadeIn ? 0.f : 100.f) *
                      (trackVolume / 100.f));
    addActiveTrack(entry);
    stream->play();
}

void cMusicFileManager::playMusicAt(int position, bool loop, bool fadeIn, float volume)
{
    if (position < 0 || position >= static_cast<int>(m_tracks.size()))
        return;
    std::string name = m_tracks[static_cast<size_t>(position)].name;
    playMusic(name, loop, fadeIn, volume);
}

void cMusicFileManager::removeFinishedTracks()
{
    for (int i = static_cast<int>(m_active.size()) - 1; i >= 0; --i) {
        ActiveTrack& t = m_active[static_cast<size_t>(i)];
        bool remove = false;
        if (t.fadingOut && t.fadeLevel <= 0.f) {
            if (t.stream)
                t.stream->pause();
            remove = true;
        } else if (!t.stream || t.stream->getStatus() == sf::SoundSource::Stopped) {
            remove = true;
        }
        if (remove) {
            m_active[static_cast<size_t>(i)] = m_active.back();
            m_active.pop_back();
        }
    }
}

void cMusicFileManager::updateFades()
{
    removeFinishedTracks();
    int fadingCount = 0;
    for (const ActiveTrack& t : m_active)
        if (t.fading)
            ++fadingCount;
    const float step = fadingCount > 1 ? 0.01f : 0.0025f;
    for (ActiveTrack& t : m_active) {
        if (!t.fading)
            continue;
        if (t.fadingIn && t.fadeLevel >= 1.f) {
            t.fading = t.fadingIn = t.fadingOut = false;
            continue;
        }
        if (t.fadingIn)
            t.fadeLevel = std::min(1.f, t.fadeLevel + step);
        else if (t.fadingOut)
            t.fadeLevel = std::max(0.f, t.fadeLevel - step);
        if (t.stream)
            t.stream->setVolume(streamVolume(t));
    }
}

void cMusicFileManager::fadeOutAll()
{
    for (ActiveTrack& t : m_active) {
        t.fading = true;
        t.fadingOut = true;
        t.fadingIn = false;
    }
}

void cMusicFileManager::setMusicVolume(float percent)
{
    m_musicVolume = percent / 100.f;
    for (ActiveTrack& t : m_active)
        if (t.stream && t.stream->getStatus() == sf::SoundSource::Playing)
            t.stream->setVolume(streamVolume(t));
}

bool cMusicFileManager::isMusicPlaying(const std::string& name) const
{
    for (const MusicTrack& t : m_tracks)
        if ((t.name == name || t.name == "Music/" + name) && t.stream &&
            t.stream->getStatus() == sf::SoundSource::Playing)
            return true;
    return false;
}

bool cMusicFileManager::isTrackPlaying(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_tracks.size()))
        return false;
    const sf::Music* s = m_tracks[static_cast<size_t>(position)].stream;
    return s && s->getStatus() == sf::SoundSource::Playing;
}

void cMusicFileManager::pauseAll()
{
    for (MusicTrack& t : m_tracks)
        if (t.stream && t.stream->getStatus() == sf::SoundSource::Playing)
            t.stream->pause();
}

void cMusicFileManager::stopAll()
{
    for (MusicTrack& t : m_tracks)
        if (t.stream)
            t.stream->stop();
    m_active.clear();
}

float cMusicFileManager::getTrackVolume(const std::string& name) const
{
    for (const MusicTrack& t : m_tracks)
        if (t.name == name)
            return t.volume;
    return 100.f;
}

void cMusicFileManager::addTrack(const std::string& name, sf::Music* stream, float volume)
{
    if (!stream)
        return;
    for (const MusicTrack& t : m_tracks)
        if (t.name == name)
            return;
    m_tracks.push_back({name, volume, stream});
}

void cMusicFileManager::addActiveTrack(const ActiveTrack& track)
{
    for (ActiveTrack& t : m_active) {
        if (t.name == track.name) {
            t.fading = track.fading;
            t.fadingIn = track.fadingIn;
            t.fadingOut = track.fadingOut;
            return;
        }
    }
    m_active.push_back(track);
}

void cMusicFileManager::removeTrack(const std::string& name)
{
    for (int i = static_cast<int>(m_tracks.size()) - 1; i >= 0; --i) {
        if (m_tracks[static_cast<size_t>(i)].name == name) {
            m_tracks.erase(m_tracks.begin() + i);
            return;
        }
    }
}

void cMusicFileManager::removeActiveTrack(const std::string& name)
{
    for (int i = static_cast<int>(m_active.size()) - 1; i >= 0; --i) {
        if (m_active[static_cast<size_t>(i)].name == name) {
            m_active.erase(m_active.begin() + i);
            return;
        }
    }
}

void cMusicFileManager::releaseMusic(const std::string& name)
{
    // The lists go first so that nothing points at a deleted stream.
    removeTrack(name);
    removeActiveTrack(name);
    release(name);
}

void cMusicFileManager::releaseMusicStream(sf::Music* stream)
{
    if (!stream)
        return;
    for (int i = static_cast<int>(m_tracks.size()) - 1; i >= 0; --i)
        if (m_tracks[static_cast<size_t>(i)].stream == stream) {
            m_tracks.erase(m_tracks.begin() + i);
            break;
        }
    for (int i = static_cast<int>(m_active.size()) - 1; i >= 0; --i)
        if (m_active[static_cast<size_t>(i)].stream == stream) {
            m_active.erase(m_active.begin() + i);
            break;
        }
    releaseResource(stream);
}

}  // namespace soundManager
