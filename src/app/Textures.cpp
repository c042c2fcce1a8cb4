/*
 * Builds the game's font and surfaces for one detail level from a zip archive, and frees them
 * again. The level picks the description file, one resource manager reads it, and each surface is
 * then made by name through that manager. A white bar grows across the window as pictures are
 * finished, so the window and its graphic context must exist before loading starts.
 */
#include <cstdio>

#include "app/GameApp.h"
#include "game/BrickColour.h"

namespace {
const char *const kArchivePath = "textures/resources.dat";
constexpr int kProgressTotal = 219;

// Levels run from 1 to 5; any other gives an empty name.
std::string descriptionFile(int level) {
    switch (level) {
        case 1: return "low.xml";
        case 2: return "medium.xml";
        case 3: return "high.xml";
        case 4: return "veryhigh.xml";
        case 5: return "ultra.xml";
        default: return "";
    }
}

// Pads the number with a zero to two digits: "n" and 7 give "n07". The buffer holds 15 characters,
// and snprintf cuts a longer name short.
std::string twoDigitName(const char *prefix, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, number);
    return name;
}
}  // namespace

int GameApp::loadTextures(int level) {
    logLine("     Loading texture resources.");
    const std::string file = descriptionFile(level);
    logLine("  :: Creating Resources from file " + file + ".");

    // The manager owns the archive reader and closes it when it goes.
    resourceManager = std::make_unique<CL_ResourceManager>(file, new CL_Zip_Archive(kArchivePath), true);
    CL_ResourceManager *manager = resourceManager.get();
    auto surface = [manager](const std::string &name) {
        return std::make_unique<CL_OpenGLSurface>(name, manager);
    };

    textures.gameFont = std::make_unique<CL_Font>("Font", manager);
    applyFontScale();
    textures.whiteTexture = surface("white");
    textures.buttonTexture = surface("button");

    logLine("  :: Loading Brick textures.");
    // Runs on through all the loops below. The font, "white" and "button" come before it and do
    // not move the bar.
    int step = 0;
    for (int colour = 0; colour < 7; ++colour) {
        textures.brickTextures[colour] = surface(brickColourWord(colour));
        showProgress(++step, kProgressTotal);
    }
    for (int stage = 0; stage < 8; ++stage) {
        textures.crackTextures[stage] = surface("break" + std::to_string(stage));
        // Worked out once here and kept beside the picture, one flag for each stage.
        textures.crackShown[stage] = !TextureSet::fullyTransparent(*textures.crackTextures[stage]);
        showProgress(++step, kProgressTotal);
    }

    logLine("  :: Loading Checker textures.");
    static const struct {
        TextureSet::Wall wall;
        const char *name;
    } kWallsInLoadOrder[] = {{TextureSet::CheckerBottom, "checkerBottom"},
                             {TextureSet::CheckerLeft, "checkerLeft"},
                             {TextureSet::CheckerRight, "checkerRight"},
                             {TextureSet::CheckerTop, "checkerTop"},
                             {TextureSet::CheckerEnd, "checkerEnd"}};
    for (const auto &wall : kWallsInLoadOrder) {
        // The slot is the wall's enum value, so the load order does not have to match the enum's.
        textures.checkerTextures[wall.wall] = surface(wall.name);
        showProgress(++step, kProgressTotal);
    }
    textures.ballTexture = surface("ball");
    showProgress(++step, kProgressTotal);
    textures.paddleTexture = surface("paddle");
    showProgress(++step, kProgressTotal);

    logLine("  :: Loading number pictures.");
    for (int i = 0; i < 100; ++i) {
        textures.numberPictures[i] = surface(twoDigitName("n", i));
        showProgress(++step, kProgressTotal);
    }

    logLine("  :: Loading light pictures.");
    for (int j = 0; j < 32; ++j) {
        textures.litPictures[j] = surface(twoDigitName("lit", j));
        showProgress(++step, kProgressTotal);
        textures.unlitPictures[j] = surface(twoDigitName("unlit", j));
        showProgress(++step, kProgressTotal);
    }

    logLine("  :: Textures loaded successfully.");
    logBlankLine();
    return 0;
}

int GameApp::unloadTextures() {
    logLine("     Unloading resources.");
    // The font and surfaces were made with a pointer to the manager, so they go before it does.
    textures.releaseAll();
    logLine("  :: Unloading resource manager.");
    resourceManager.reset();
    logLine("  :: Textures completely unloaded and freed.");
    logBlankLine();
    return 0;
}

// Draws the whole bar anew from the left edge: step 7 of 219 in a window 800 wide gives x = 25,
// the fraction cut off. The division is done in double, since whole numbers would give 0 for each
// step below the total.
int GameApp::showProgress(int step, int total) {
    const int width = displayWindow->get_width();
    const int x = static_cast<int>(static_cast<double>(width) * (static_cast<double>(step) / total));
    graphicContext->fill_rect(CL_Rect(0, 0, x, displayWindow->get_height()), CL_Color(255, 255, 255, 255));
    CL_System::keep_alive(0);
    displayWindow->flip(-1);
    return 0;
}
