// Screenshots: the window's picture saved as the next numbered JPEG in the
// user's "Screenshots" folder.
#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace sf {
class Image;
class RenderWindow;
}

// The window's current picture (the back buffer, so draw before calling).
sf::Image captureWindow(sf::RenderWindow& window);
// The user's "Screenshots" folder (not created here).
boost::filesystem::path screenshotFolder();
// The first free "<n>.jpg" in the folder, n from 1.
boost::filesystem::path nextScreenshotPath(const boost::filesystem::path& folder);
// Creates the folder when missing and writes the picture under the next free
// number. Returns the file written, or "" when the folder or the file could
// not be written (a partly written file is removed).
std::string saveNumberedScreenshot(const sf::Image& picture, const boost::filesystem::path& folder);
// "3" for ".../Screenshots/3.jpg".
std::string screenshotNumberOf(const std::string& file);
