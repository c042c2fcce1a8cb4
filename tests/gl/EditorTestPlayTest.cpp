// A test play from the editor is named after the level it plays: the head-up
// display says the level's own number, not "Level 1".
#include <cstdio>
#include <fstream>
#include <string>

#include <ClanLib/display.h>
#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "editor/model/LevelWriter.h"

namespace {

void pressKey(int key) {
    CL_InputEvent event;
    event.id = key;
    event.repeat_count = 0;
    event.type = CL_InputEvent::pressed;
    testApp().displayWindow->get_ic()->get_keyboard().sig_key_down()(event);
    CL_InputEvent up = event;
    up.type = CL_InputEvent::released;
    testApp().displayWindow->get_ic()->get_keyboard().sig_key_up()(up);
}

Level oneBrick(float z) {
    Level level;
    level.bricks.emplace_back(Vector3(0, 0, z), Vector3(1, 1, 1), Red, 3);
    return level;
}

}  // namespace

TEST(EditorTestPlay, NamesTheLevelItPlays) {
    GameApp &app = testApp();
    const std::string path = "test-play-levels.b3d";
    {
        std::ofstream out(path);
        out << levelFileText({oneBrick(10), oneBrick(12), oneBrick(14)});
    }
    ASSERT_TRUE(app.editing.openOn(path));
    app.editing.editor.model.nextLevel();
    app.editing.editor.model.nextLevel();  // the third level
    pressKey(CL_KEY_T);
    app.editing.runFrame();  // asks for the test play
    app.editing.runFrame();  // its first frame: the new game
    EXPECT_EQ(app.session.levelCounter, 2);
    EXPECT_EQ(app.renderer.frame.levelNumber, 3) << "the head-up display says Level 3";
    EXPECT_EQ(app.session.currentLevel.bricks.size(), 1u);
    EXPECT_EQ(app.session.currentLevel.bricks[0].position.z, 14.0f);

    pressKey(CL_KEY_ESCAPE);
    app.editing.runFrame();  // back in the editor
    EXPECT_EQ(app.session.phase, PhaseAttract);
    pressKey(CL_KEY_ESCAPE);
    app.editing.runFrame();  // leaves the editor: nothing unsaved
    EXPECT_FALSE(app.editing.isOpen());
    app.menus.presses.clear();
    app.session.levelCounter = 0;
    app.menus.state.page = MainPage;
    app.menus.state.visible = true;
    std::remove(path.c_str());
}
