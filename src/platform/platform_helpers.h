// The few operating-system calls of the program outside SFML and Boost: the
// executable's own path, making its folder the working folder, the display
// scale, vertical sync and the window icon.
#pragma once

#include <string>
#include <utility>

namespace sf {
class Texture;
class Window;
}

// The full path of the running executable; empty when the system cannot say.
std::string getExecutablePath();

// Makes the executable's folder the working folder. A failure is ignored:
// relative data paths then resolve against the starting folder.
void changeToExecutableFolder();

// The desktop mode's size divided by the display's size in pixels, computed
// in double precision and narrowed to float. A zero display size gives 1.
std::pair<float, float> displayScaleFor(unsigned desktopWidth, unsigned desktopHeight,
                                        unsigned displayWidth, unsigned displayHeight);

// The display's size in pixels. On this platform the desktop mode reports
// the pixel size itself.
std::pair<unsigned, unsigned> getDisplayPixelSize();

// The scale for the desktop mode over the display's pixel size; (1, 1) here,
// because both come from the desktop mode.
std::pair<float, float> getDisplayScale();

// Vertical sync needs the window. setVerticalSync(bool) applies to the
// window last given to setVerticalSyncWindow and does nothing before there
// is one. Creating a window switches vertical sync off again.
void setVerticalSyncWindow(sf::Window* window);
void setVerticalSync(bool on);
void setVerticalSync(sf::Window& window, bool on);

// Gives the window the top-left 32 x 32 pixels of a picture as its icon. A
// picture smaller than that leaves the icon as it was.
void setWindowIcon(sf::Window& window, const sf::Texture& picture);
