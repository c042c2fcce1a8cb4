#pragma once

#include <iosfwd>
#include <memory>

class CL_DisplayWindow;
class CL_ResourceManager;
struct TextureSet;

// Fills the TextureSet with the pictures and the font of one texture detail
// level from the archive, drawing a progress bar across the window as it
// goes, and empties it again. The resource manager lives as long as the set.
class TextureLoader {
public:
    TextureLoader(TextureSet &textures, std::ostream &log);
    ~TextureLoader();
    TextureLoader(const TextureLoader &) = delete;
    TextureLoader &operator=(const TextureLoader &) = delete;

    // The font comes unscaled: its scale is the window's business.
    int load(int level, CL_DisplayWindow &window);
    int unload();
    // Drops the resource manager without a word, after an error.
    void releaseQuietly();

private:
    // The bar at this step, shown if the last showing is long enough ago.
    void showProgress(CL_DisplayWindow &window, int step, int total);
    void presentProgress(CL_DisplayWindow &window, int step, int total);

    TextureSet &textures;
    std::ostream &log;
    std::unique_ptr<CL_ResourceManager> resourceManager;
    int shownStep = -1;  // the step the bar last showed, -1 before the first
    unsigned shownAt = 0;
};
