#include "platform/keys.h"

// SFML 2.5 lists A..Z, Num0..Num9 and then Escape..Pause in exactly the order
// of the game's codes, so the translation is arithmetic.
int32_t keyFromSf(sf::Keyboard::Key key)
{
    const int k = static_cast<int>(key);
    if (k >= sf::Keyboard::A && k <= sf::Keyboard::Z)
        return KeyA + (k - sf::Keyboard::A);
    if (k >= sf::Keyboard::Num0 && k <= sf::Keyboard::Num9)
        return KeyNum0 + (k - sf::Keyboard::Num0);
    if (k >= sf::Keyboard::Escape && k <= sf::Keyboard::Pause)
        return KeyEscape + (k - sf::Keyboard::Escape);
    return KeyNone;
}

sf::Keyboard::Key keyToSf(int32_t code)
{
    if (code >= KeyA && code <= KeyZ)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::A + (code - KeyA));
    if (code >= KeyNum0 && code <= KeyNum9)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::Num0 + (code - KeyNum0));
    if (code >= KeyEscape && code <= KeyPause)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::Escape + (code - KeyEscape));
    return sf::Keyboard::Unknown;
}
