#include "ui/progress_scroll.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include "media/big_image_manager.h"
#include "ui/gui_context.h"

void showProgressScroll(cp::cpContext& context, bool loading)
{
    sf::RenderWindow* window = context.getWindow();
    if (!window)
        return;
    BigImageManager& pictures = context.getBigImageManager();
    bigimage::cBigSprite background, word, wait;
    pictures.initBigSprite(background, "Graphics/Scroll/1000x730_main_menu_scroll.png", false);
    pictures.initBigSprite(word, loading ? "Graphics/Scroll/Loading.png" : "Graphics/Scroll/Saving.png",
                           false);
    pictures.initBigSprite(wait, "Graphics/Scroll/PleaseWait.png", false);
    const float dx = (static_cast<float>(context.getScreenWidth()) - 1000.f) * 0.5f;
    const float dy = (static_cast<float>(context.getScreenHeight()) - 730.f) * 0.5f;
    background.setPosition(dx, dy);
    word.setPosition(400.f + dx, 250.f + dy);
    wait.setPosition(280.f + dx, 375.f + dy);
    window->clear(sf::Color::Black);
    window->draw(background);
    window->draw(word);
    window->draw(wait);
    window->display();
}
