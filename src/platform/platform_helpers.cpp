#include "platform/platform_helpers.h"

#include <unistd.h>

#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>
#include <boost/filesystem/path.hpp>

namespace {
sf::Window* g_vsyncWindow = nullptr;
}

std::string getExecutablePath()
{
    // readlink does not terminate the text and truncates silently: grow the
    // buffer until the answer fits with room to spare.
    std::vector<char> buffer(1024);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return std::string();
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        if (buffer.size() >= (1u << 20))
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

void changeToExecutableFolder()
{
    const std::string exe = getExecutablePath();
    if (exe.empty())
        return;
    const boost::filesystem::path folder = boost::filesystem::path(exe).parent_path();
    if (folder.empty())
        return;
    if (::chdir(folder.c_str()) != 0) {
        // Ignored on purpose: loads then fail as missing files.
    }
}

std::pair<float, float> displayScaleFor(unsigned desktopWidth, unsigned desktopHeight,
                                        unsigned displayWidth, unsigned displayHeight)
{
    const double sx = displayWidth ? static_cast<double>(desktopWidth) / displayWidth : 1.0;
    const double sy = displayHeight ? static_cast<double>(desktopHeight) / displayHeight : 1.0;
    return {static_cast<float>(sx), static_cast<float>(sy)};
}

std::pair<unsigned, unsigned> getDisplayPixelSize()
{
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    return {mode.width, mode.height};
}

std::pair<float, float> getDisplayScale()
{
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    const std::pair<unsigned, unsigned> display = getDisplayPixelSize();
    return displayScaleFor(mode.width, mode.height, display.first, display.second);
}

void setVerticalSyncWindow(sf::Window* window) { g_vsyncWindow = window; }

void setVerticalSync(bool on)
{
    if (g_vsyncWindow)
        g_vsyncWindow->setVerticalSyncEnabled(on);
}

void setVerticalSync(sf::Window& window, bool on) { window.setVerticalSyncEnabled(on); }

void setWindowIcon(sf::Window& window, const sf::Texture& picture)
{
    const sf::Image pixels = picture.copyToImage();
    if (pixels.getSize().x < 32 || pixels.getSize().y < 32)
        return;
    sf::Image cut;
    cut.create(32, 32);
    cut.copy(pixels, 0, 0, sf::IntRect(0, 0, 32, 32));
    window.setIcon(32, 32, cut.getPixelsPtr());
}
