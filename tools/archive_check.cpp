// Loads every resource the game uses from each description file of the texture archive with the
// SDK's own loader, draws them and a line of text, and saves a screenshot per level. Exits
// non-zero on any SDK error or on a resource that is not as the game needs it.
//
//   (in the run directory) archive_check [screenshot directory]

#include <ClanLib/application.h>
#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ScenePreview.h"
#include "game/FontText.h"

namespace {

const char *const levelFiles[] = {"low.xml", "medium.xml", "high.xml", "veryhigh.xml", "ultra.xml"};
const char *const sampleText = "Score 0123456789 #1 High Score! Game Over! Zorvex";
// Letters from the Latin-1 strip and from the extra slots, through the game's own mapping.
const char *const accentedText =
    "Caf\xc3\xa9 \xc3\x9c"
    "ber \xc3\x85r\xc3\xb8 \xc5\x81\xc3\xb3"
    "d\xc5\xba "
    "\xc4\x8c\xc5\x99\xc4\x9b\xc5\xa1\xc5\xbe \xc5\x91\xc5\xb1\xc5\xaf\xe2\x80\xa6";

std::string twoDigits(int i) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}

std::vector<std::string> surfaceNames() {
    std::vector<std::string> names = {"checkerTop", "checkerBottom", "checkerLeft", "checkerRight",
                                      "checkerEnd", "blue",          "cyan",        "green",
                                      "red",        "violet",        "yellow",      "steel",
                                      "ball",       "paddle",        "white",       "button"};
    for (int stage = 0; stage < 8; ++stage) {
        names.push_back("break" + std::to_string(stage));
    }
    for (int i = 0; i < 100; ++i) {
        names.push_back("n" + twoDigits(i));
    }
    for (int j = 0; j < 32; ++j) {
        names.push_back("lit" + twoDigits(j));
        names.push_back("unlit" + twoDigits(j));
    }
    return names;
}

constexpr int sheetTextTop = 420;

bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

class ArchiveCheck : public CL_ClanApplication {
public:
    int main(int argc, char **argv) override {
        std::string shotDir = argc > 1 ? argv[1] : ".";
        std::error_code ignored;
        std::filesystem::create_directories(shotDir, ignored);
        try {
            CL_SetupCore setupCore;
            CL_SetupDisplay setupDisplay;
            CL_SetupGL setupGl;
            CL_DisplayWindow window("Zorvex archive check", 1024, 768, false, false, 2);
            int failures = 0;
            for (const char *level : levelFiles) {
                failures += checkLevel(window, level, shotDir);
            }
            std::cout << (failures == 0 ? "archive_check: all levels load" : "archive_check: FAILED")
                      << std::endl;
            return failures == 0 ? 0 : 1;
        } catch (CL_Error &e) {
            std::cerr << "archive_check: " << e.message << std::endl;
            return 1;
        }
    }

private:
    int checkLevel(CL_DisplayWindow &window, const std::string &level, const std::string &shotDir) {
        int failures = 0;
        CL_ResourceManager resources(level, new CL_Zip_Archive("textures/resources.dat"), true);
        std::vector<std::string> names = surfaceNames();
        std::vector<CL_OpenGLSurface> surfaces;
        for (const std::string &name : names) {
            surfaces.emplace_back(name, &resources);
            const CL_OpenGLSurface &s = surfaces.back();
            // Sizes that are not powers of two would be padded and shift the texture coordinates.
            if (!isPowerOfTwo(s.get_width()) || !isPowerOfTwo(s.get_height())) {
                std::cerr << level << ": " << name << " is " << s.get_width() << "x" << s.get_height()
                          << ", not a power of two" << std::endl;
                ++failures;
            }
        }
        // Both fonts: the Russian game's has its own second strip.
        for (const FontCodePage page : {FontCodePage::Cyrillic, FontCodePage::Western}) {
            const bool cyrillic = page == FontCodePage::Cyrillic;
            CL_Font pageFont(cyrillic ? "FontCyrillic" : "Font", &resources);
            CL_Sprite pageGlyphs(cyrillic ? "FontCyrillicGlyphs" : "FontGlyphs", &resources);
            if (pageGlyphs.get_frame_count() != static_cast<int>(fontLetters(page).size())) {
                std::cerr << level << ": " << (cyrillic ? "Cyrillic " : "") << "font strips have "
                          << pageGlyphs.get_frame_count() << " frames, want " << fontLetters(page).size()
                          << std::endl;
                ++failures;
            }
        }
        CL_Font font("Font", &resources);
        // A strip cut into more frames than letters is accepted silently and shifts every glyph.
        CL_Sprite glyphs("FontGlyphs", &resources);
        const int letterCount = static_cast<int>(fontLetters().size());
        if (glyphs.get_frame_count() != letterCount) {
            std::cerr << level << ": font strips have " << glyphs.get_frame_count() << " frames, want "
                      << letterCount << std::endl;
            ++failures;
        }
        for (const FontLetter &letter : fontLetters()) {
            if (!font.is_glyph(letter.glyph)) {
                std::cerr << level << ": font lacks glyph " << int(letter.glyph) << std::endl;
                ++failures;
            }
        }
        if (font.get_height() < 32) {
            std::cerr << level << ": font is only " << font.get_height() << " px tall" << std::endl;
            ++failures;
        }
        saveScenePreview(window, surfaces, font,
                         shotDir + "/scene-" + level.substr(0, level.size() - 4) + ".png");
        drawSheet(window, surfaces, font);
        window.get_gc()->flush();
        failures += checkTextInk(window, level);
        std::string shot = shotDir + "/check-" + level.substr(0, level.size() - 4) + ".png";
        CL_ProviderFactory::save(window.get_back_buffer(), shot);
        window.flip();
        CL_System::keep_alive();
        std::cout << level << ": " << surfaces.size() << " surfaces and the font loaded; " << shot
                  << std::endl;
        return failures;
    }

    // The first sample line must leave white letters on the dark background: a font whose glyphs
    // came out empty or black would load without complaint.
    // So must the accented line, or the strips beyond ASCII were cut or mapped wrongly.
    int checkTextInk(CL_DisplayWindow &window, const std::string &level) {
        CL_PixelBuffer shot = window.get_back_buffer();
        shot.lock();
        const int sample = whitePixels(shot, 10, sheetTextTop, 1000, sheetTextTop + 60);
        const int accented = whitePixels(shot, 10, sheetTextTop + 280, 420, sheetTextTop + 310);
        shot.unlock();
        int failures = 0;
        if (sample < 2000) {
            std::cerr << level << ": the sample text left only " << sample << " white pixels" << std::endl;
            ++failures;
        }
        if (accented < 300) {
            std::cerr << level << ": the accented text left only " << accented << " white pixels"
                      << std::endl;
            ++failures;
        }
        return failures;
    }

    static int whitePixels(CL_PixelBuffer &shot, int left, int top, int right, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                CL_Color c = shot.get_pixel(x, y);
                white += (c.get_red() > 230 && c.get_green() > 230 && c.get_blue() > 230) ? 1 : 0;
            }
        }
        return white;
    }

    void saveScenePreview(CL_DisplayWindow &window, std::vector<CL_OpenGLSurface> &surfaces, CL_Font &font,
                          const std::string &file) {
        // Indices follow surfaceNames().
        ScenePictures pictures;
        for (int w : {2, 3, 0, 1, 4}) {  // left, right, top, bottom, end
            pictures.walls.push_back(&surfaces[w]);
        }
        for (int b = 0; b < 7; ++b) {
            pictures.bricks.push_back(&surfaces[5 + b]);
        }
        for (int c = 0; c < 8; ++c) {
            pictures.cracks.push_back(&surfaces[16 + c]);
        }
        pictures.ball = &surfaces[12];
        pictures.paddle = &surfaces[13];
        drawScenePreview(window, pictures);
        drawOverlayPreview(window, surfaces, font);
        window.get_gc()->flush();
        CL_ProviderFactory::save(window.get_back_buffer(), file);
    }

    // The head-up display and a menu button with the lamp, laid out as the game lays them out.
    void drawOverlayPreview(CL_DisplayWindow &window, std::vector<CL_OpenGLSurface> &surfaces,
                            CL_Font &font) {
        int w = window.get_width(), h = window.get_height(), a = w / 32;
        // Score wheels 0,0,0,1,2,3,4,5 with the units wheel half way from 5 to 6.
        const int wheels[8] = {0, 0, 0, 10, 20, 30, 40, 55};
        for (int k = 0; k < 8; ++k) {
            surfaces[24 + wheels[k]].draw(CL_Rect(23 * a + k * a, 0, 25 * a + k * a, 4 * a));
        }
        for (int i = 0; i < 3; ++i) {
            surfaces[12].draw(CL_Rect(w - a, h - a - i * a, w, h - i * a));
        }
        font.set_scale(w / 1600.0f, w / 1600.0f);
        CL_Size size = font.get_size("Level 3");
        font.draw(CL_Rect((w - size.width) / 2, h - size.height, (w + size.width) / 2, h), "Level 3");
        // Two buttons, resting (half tint) and hovered (full tint), white theme: the hard case.
        const char *labels[2] = {"Dynamic Lighting", "Back"};
        for (int i = 0; i < 2; ++i) {
            float tint = i == 0 ? 1.0f : 0.5f;
            CL_Size label = font.get_size(labels[i]);
            int bw = label.width * 3 / 2, bh = label.height * 3 / 2;
            int left = 90, top = 60 + i * (bh + 10);
            surfaces[15].set_color(tint, tint, tint, 1.0f);
            surfaces[15].draw(CL_Rect(left, top, left + bw, top + bh));
            font.draw(left + (bw - label.width) / 2, top + (bh - label.height) / 2, labels[i]);
            if (i == 0) {
                surfaces[16 + 8 + 100 + 2 * 5].draw(
                    CL_Rect(left - 2 * bh, top - bh / 2, left, top + bh + bh / 2));
            }
        }
        surfaces[15].set_color(1, 1, 1, 1);
        font.set_scale(1.0f, 1.0f);
    }

    void drawSheet(CL_DisplayWindow &window, std::vector<CL_OpenGLSurface> &surfaces, CL_Font &font) {
        CL_GraphicContext *gc = window.get_gc();
        gc->clear(CL_Color(40, 44, 52));
        // A checkerboard under the pictures so their alpha shows.
        for (int y = 0; y < 400; y += 16) {
            for (int x = 0; x < 1024; x += 16) {
                bool dark = ((x + y) / 16) % 2;
                gc->fill_rect(CL_Rect(x, y, x + 16, y + 16),
                              dark ? CL_Color(90, 90, 90) : CL_Color(150, 150, 150));
            }
        }
        int x = 4, y = 4;
        for (size_t i = 0; i < surfaces.size(); ++i) {
            int w = 48, h = 48;
            if (surfaces[i].get_height() == 2 * surfaces[i].get_width()) {
                w = 24;  // score wheels are tall
            }
            if (x + w > 1020) {
                x = 4;
                y += 52;
            }
            surfaces[i].draw(CL_Rect(x, y, x + w, y + h));
            x += w + 4;
        }
        const int top = sheetTextTop;
        font.draw(10, top, sampleText);
        font.set_scale(0.5f, 0.5f);
        font.draw(10, top + 70, sampleText);
        font.set_scale(1.0f, 1.0f);
        font.set_color(1.0f, 0.8f, 0.2f);
        font.draw(10, top + 110, "Tinted: Level 3  Dynamic Lighting  Texture Detail");
        font.set_color(1.0f, 1.0f, 1.0f);
        // A tinted button with its label, as the menus draw it.
        surfaces[15].set_color(0.2f, 0.45f, 0.9f, 1.0f);
        surfaces[15].draw(CL_Rect(10, top + 180, 410, top + 260));
        surfaces[15].set_color(1.0f, 1.0f, 1.0f, 1.0f);
        CL_Size size = font.get_size("New Game");
        font.draw(210 - size.width / 2, top + 220 - size.height / 2, "New Game");
        font.set_scale(0.5f, 0.5f);
        font.draw(10, top + 280, fontText(accentedText));
        font.set_scale(1.0f, 1.0f);
        font.draw(CL_Rect(430, top + 180, 1010, top + 340),
                  "Use your mouse to move the paddle around the screen; the paddle will follow your mouse.");
    }
} app;

}  // namespace
