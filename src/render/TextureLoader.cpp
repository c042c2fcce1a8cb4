#include "render/TextureLoader.h"

#include <cstdio>
#include <ostream>

#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "game/BrickColour.h"
#include "game/FontText.h"
#include "render/TextureSet.h"

namespace {
const char *const kArchivePath = "textures/resources.dat";
constexpr int kProgressTotal = 219;
// The bar is shown at most ten times a second: each showing is a whole frame
// drawn and flipped, and 186 of them took longer than the pictures themselves
// on a software rasteriser. A load is over in a fraction of a second, so the
// bar still moves several times on its way.
constexpr unsigned kProgressFrameMilliseconds = 100;

std::string descriptionFile(int level) {
    switch (level) {
        case 1:
            return "low.xml";
        case 2:
            return "medium.xml";
        case 3:
            return "high.xml";
        case 4:
            return "veryhigh.xml";
        case 5:
            return "ultra.xml";
        default:
            return "";
    }
}

std::string twoDigitName(const char *prefix, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, number);
    return name;
}
}  // namespace

TextureLoader::TextureLoader(TextureSet &textures_, std::ostream &log_) : textures(textures_), log(log_) {}

TextureLoader::~TextureLoader() = default;

int TextureLoader::load(int level, CL_DisplayWindow &window) {
    log << "     Loading texture resources." << std::endl;
    const std::string file = descriptionFile(level);
    log << "  :: Creating Resources from file " << file << "." << std::endl;
    shownStep = -1;

    // The manager owns the archive reader and closes it when it goes.
    resourceManager = std::make_unique<CL_ResourceManager>(file, new CL_Zip_Archive(kArchivePath), true);
    CL_ResourceManager *manager = resourceManager.get();
    auto surface = [manager](const std::string &name) {
        return std::make_unique<CL_OpenGLSurface>(name, manager);
    };

    // The font whose upper half draws the letters of the language in force.
    textures.gameFont = std::make_unique<CL_Font>(
        fontCodePage() == FontCodePage::Cyrillic ? "FontCyrillic" : "Font", manager);
    textures.whiteTexture = surface("white");
    textures.buttonTexture = surface("button");

    log << "  :: Loading Brick textures." << std::endl;
    int step = 0;
    for (int colour = 0; colour < 7; ++colour) {
        textures.brickTextures[colour] = surface(brickColourWord(colour));
        showProgress(window, ++step, kProgressTotal);
    }
    for (int stage = 0; stage < 8; ++stage) {
        textures.crackTextures[stage] = surface("break" + std::to_string(stage));
        textures.crackShown[stage] = !TextureSet::fullyTransparent(*textures.crackTextures[stage]);
        showProgress(window, ++step, kProgressTotal);
    }

    log << "  :: Loading Checker textures." << std::endl;
    static const struct {
        TextureSet::Wall wall;
        const char *name;
    } kWallsInLoadOrder[] = {{TextureSet::CheckerBottom, "checkerBottom"},
                             {TextureSet::CheckerLeft, "checkerLeft"},
                             {TextureSet::CheckerRight, "checkerRight"},
                             {TextureSet::CheckerTop, "checkerTop"},
                             {TextureSet::CheckerEnd, "checkerEnd"}};
    for (const auto &wall : kWallsInLoadOrder) {
        textures.checkerTextures[wall.wall] = surface(wall.name);
        showProgress(window, ++step, kProgressTotal);
    }
    textures.ballTexture = surface("ball");
    showProgress(window, ++step, kProgressTotal);
    textures.paddleTexture = surface("paddle");
    showProgress(window, ++step, kProgressTotal);

    log << "  :: Loading number pictures." << std::endl;
    for (int i = 0; i < 100; ++i) {
        textures.numberPictures[i] = surface(twoDigitName("n", i));
        showProgress(window, ++step, kProgressTotal);
    }

    log << "  :: Loading light pictures." << std::endl;
    for (int j = 0; j < 32; ++j) {
        textures.litPictures[j] = surface(twoDigitName("lit", j));
        showProgress(window, ++step, kProgressTotal);
        textures.unlitPictures[j] = surface(twoDigitName("unlit", j));
        showProgress(window, ++step, kProgressTotal);
    }

    // The whole bar as it ends, whenever the last step fell between two showings.
    if (shownStep != step) {
        presentProgress(window, step, kProgressTotal);
    }

    log << "  :: Textures loaded successfully." << std::endl;
    log << std::endl;
    return 0;
}

int TextureLoader::unload() {
    log << "     Unloading resources." << std::endl;
    textures.releaseAll();
    log << "  :: Unloading resource manager." << std::endl;
    resourceManager.reset();
    log << "  :: Textures completely unloaded and freed." << std::endl;
    log << std::endl;
    return 0;
}

void TextureLoader::releaseQuietly() {
    resourceManager.reset();
}

void TextureLoader::showProgress(CL_DisplayWindow &window, int step, int total) {
    const unsigned now = CL_System::get_time();
    if (shownStep >= 0 && now - shownAt < kProgressFrameMilliseconds) {
        // The window's events still come through, so a close is not held up.
        CL_System::keep_alive(0);
        return;
    }
    shownAt = now;
    presentProgress(window, step, total);
}

void TextureLoader::presentProgress(CL_DisplayWindow &window, int step, int total) {
    shownStep = step;
    const int width = window.get_width();
    const int x = static_cast<int>(static_cast<double>(width) * (static_cast<double>(step) / total));
    window.get_gc()->fill_rect(CL_Rect(0, 0, x, window.get_height()), CL_Color(255, 255, 255, 255));
    CL_System::keep_alive(0);
    window.flip(-1);
}
