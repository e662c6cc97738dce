#include "ui/screenshot.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <boost/filesystem.hpp>

#include "ui/gui_context.h"
#include "platform/paths.h"

namespace fs = boost::filesystem;

sf::Image captureWindow(sf::RenderWindow& window)
{
    sf::Texture texture;
    const sf::Vector2u size = window.getSize();
    if (size.x == 0 || size.y == 0 || !texture.create(size.x, size.y))
        return sf::Image();
    texture.update(window);
    return texture.copyToImage();
}

fs::path screenshotFolder() { return userSupportFolder() / "Screenshots"; }

fs::path nextScreenshotPath(const fs::path& folder)
{
    boost::system::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = folder / (std::to_string(n) + ".jpg");
        if (!fs::exists(candidate, ec))
            return candidate;
    }
}

std::string saveNumberedScreenshot(const sf::Image& picture, const fs::path& folder)
{
    if (picture.getSize().x == 0 || picture.getSize().y == 0)
        return "";
    boost::system::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return "";
    const fs::path target = nextScreenshotPath(folder);
    // Written under a temporary name first, so a failed write leaves no
    // broken numbered file behind.
    const fs::path temporary = folder / ("." + target.stem().string() + ".partial.jpg");
    if (!picture.saveToFile(temporary.string())) {
        fs::remove(temporary, ec);
        return "";
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return "";
    }
    return target.string();
}

std::string screenshotNumberOf(const std::string& file) { return fs::path(file).stem().string(); }

namespace cp {

std::string cpContext::saveScreenshot()
{
    std::string written;
    if (m_window) {
        sf::Image picture = captureWindow(*m_window);
        written = saveNumberedScreenshot(picture, screenshotFolder());
    }
    if (!written.empty()) {
        const std::string number = screenshotNumberOf(written);
        showTooltip("Screenshot number " + number + " saved successfully", true, 0.f, 0.f);
    } else {
        showTooltip("The screenshot could not be saved", true, 0.f, 0.f);
    }
    return written;
}

}  // namespace cp
