// The editor display options as the widgets read them through the context:
// the host's mode tells the editor, the options record the two options.
#include "ui/context_host.h"
#include "base/game_options.h"
#include "ui/context_access.h"
#include "support/widget_fixture.h"

TEST_F(WidgetTest, EditorButtonOptionsFollowTheModeAndTheOptionsRecord)
{
    cp::cpStandaloneHost host;
    context->init(&window(), &host);
    cGameOptions& options = *context->getOptions();
    EXPECT_EQ(1, options.displayEditorButtonGraphics);  // on by default
    EXPECT_EQ(1, options.displayEditorButtonHighlights);

    struct Case {
        const char* mode;
        int graphics, highlights;
    };
    for (const Case& c : {Case{"Game", 0, 1}, Case{"Editor", 1, 1}, Case{"Editor", 0, 1}, Case{"Editor", 1, 0},
                          Case{"Editor", 0, 0}}) {
        host.setModeName(c.mode);
        options.displayEditorButtonGraphics = static_cast<uint8_t>(c.graphics);
        options.displayEditorButtonHighlights = static_cast<uint8_t>(c.highlights);
        EXPECT_EQ(std::string(c.mode) == "Editor", cp::ctx::inEditor(context.get())) << c.mode;
        EXPECT_EQ(c.graphics != 0, cp::ctx::editorButtonGraphics(context.get())) << c.mode << c.graphics;
        EXPECT_EQ(c.highlights != 0, cp::ctx::editorTextHighlights(context.get())) << c.mode << c.highlights;
    }
    // Without a context the widgets draw everything.
    EXPECT_FALSE(cp::ctx::inEditor(nullptr));
    EXPECT_TRUE(cp::ctx::editorButtonGraphics(nullptr));
    EXPECT_TRUE(cp::ctx::editorTextHighlights(nullptr));
    context->init(&window(), nullptr);
}
