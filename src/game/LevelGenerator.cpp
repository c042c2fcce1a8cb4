#include "game/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/BrickColour.h"
#include "game/GameRandom.h"
#include "game/LevelCheck.h"

namespace {

// Generated bricks keep a unit off the side walls, floor, ceiling and end wall,
// and their near faces further off the paddle than the rules demand, so the
// ball has a moment to be seen before it arrives.
constexpr int kReachX = 15;  // |x| + size
constexpr int kReachY = 11;  // |y| + size
constexpr int kFarFace = 31;
constexpr int kNearFace = 6;

constexpr int kPlainColours = 6;  // Blue .. Yellow: every colour but steel
constexpr int kMaxPalette = 3;

class Dice {
public:
    explicit Dice(std::uint64_t seed) { random.seed(seed); }

    int below(int n) { return n <= 1 ? 0 : random.below(n); }
    int range(int low, int high) { return low + below(high - low + 1); }
    bool chance(int perMille) { return below(1000) < perMille; }

private:
    GameRandom random;
};

// 0 at level 1 to 1000 at the plateau and beyond.
int difficulty(int levelNumber) {
    const int level = std::clamp(levelNumber, 1, kGeneratorPlateauLevel);
    return (level - 1) * 1000 / (kGeneratorPlateauLevel - 1);
}

// Interpolates from `early` at difficulty 0 to `late` at 1000.
int rising(int t, int early, int late) {
    return early + (late - early) * t / 1000;
}

enum Pattern {
    Full,
    Checker,
    Diamond,
    HollowDiamond,
    Frames,
    Cross,
    Saltire,
    Disc,
    Ring,
    Pyramid,
    Stripes,
    Rows,
    Columns,
    Sprite,
    Chevron,
    PatternCount
};

// The share of slots a pattern fills, per mille: what sizes its grid to a budget.
int density(Pattern pattern) {
    switch (pattern) {
        case Full:
            return 1000;
        case Disc:
            return 750;
        case Stripes:
            return 650;
        case Sprite:
            return 550;
        case Checker:
        case Diamond:
        case Pyramid:
        case Rows:
        case Columns:
        case Frames:
            return 500;
        case Ring:
            return 450;
        case HollowDiamond:
        case Cross:
            return 380;
        case Chevron:
        case Saltire:
            return 330;
        case PatternCount:
            break;
    }
    return 500;
}

enum Symmetry { Asymmetric, MirrorX, MirrorY, MirrorBoth };

enum Scheme { ByRow, ByColumn, ByRing, ByDiamond, ByChecker, Solid, ByHalf, SchemeCount };

enum SlotKind : unsigned char { Empty = 0, Breakable = 1, SteelSlot = 2 };

struct Layer {
    int size = 1;  // half-extent of its bricks
    int gapX = 2;
    int gapY = 2;
    int nx = 1;
    int ny = 1;
    int z = 20;
    int shiftX = 0;
    int shiftY = 0;
    Pattern pattern = Full;
    Symmetry symmetry = MirrorBoth;
    Scheme scheme = Solid;
    int palette[kMaxPalette] = {Blue, Cyan, Green};
    int strength[kMaxPalette] = {7, 7, 7};
    int paletteSize = 1;
    std::vector<unsigned char> mask;  // SlotKind, nx * ny, row j = 0 at the bottom

    int pitchX() const { return 2 * size + gapX; }
    int pitchY() const { return 2 * size + gapY; }
    unsigned char &at(int i, int j) { return mask[static_cast<size_t>(j * nx + i)]; }
    unsigned char at(int i, int j) const { return mask[static_cast<size_t>(j * nx + i)]; }
    // Slot centres as whole numbers: twice the offset from the middle slot.
    int doubledX(int i) const { return 2 * i - (nx - 1); }
    int doubledY(int j) const { return 2 * j - (ny - 1); }
    int x(int i) const { return doubledX(i) * pitchX() / 2 + shiftX; }
    int y(int j) const { return doubledY(j) * pitchY() / 2 + shiftY; }
};

// A count of slots lies on whole units when its span, (n - 1) pitches, is even.
bool onWholeUnits(int count, int pitch) {
    return ((count - 1) * pitch) % 2 == 0;
}

int mostSlots(int size, int pitch, int reach) {
    int n = 2 * (reach - size) / pitch + 1;
    while (n > 1 && !onWholeUnits(n, pitch)) {
        --n;
    }
    return n;
}

// The grid nearest to `target` slots, shaped about like the box.
void sizeGrid(Layer &layer, int target) {
    const int px = layer.pitchX();
    const int py = layer.pitchY();
    const int nxMost = mostSlots(layer.size, px, kReachX);
    const int nyMost = mostSlots(layer.size, py, kReachY);
    int bestScore = -1;
    for (int nx = std::min(3, nxMost); nx <= nxMost; ++nx) {
        for (int ny = std::min(2, nyMost); ny <= nyMost; ++ny) {
            if (!onWholeUnits(nx, px) || !onWholeUnits(ny, py)) {
                continue;
            }
            const int score = 8 * std::abs(nx * ny - target) + std::abs(3 * nx * px - 4 * ny * py);
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                layer.nx = nx;
                layer.ny = ny;
            }
        }
    }
}

// One step smaller along the longer side, keeping the slots on whole units;
// false when the grid is as small as it goes.
bool shrinkGrid(Layer &layer) {
    const bool alongX = layer.nx * layer.pitchX() >= layer.ny * layer.pitchY();
    int &n = alongX ? layer.nx : layer.ny;
    const int pitch = alongX ? layer.pitchX() : layer.pitchY();
    for (int smaller = n - 1; smaller >= 1; --smaller) {
        if (onWholeUnits(smaller, pitch)) {
            n = smaller;
            return true;
        }
    }
    return false;
}

// A few slots spread over the box rather than huddle in its middle: the gaps
// widen until the grid spans about two thirds of the box each way.
void spreadOut(Layer &layer) {
    const auto widen = [&](int &gap, int count, int reach) {
        if (gap == 0 || count < 2) {
            return;  // bars stay bars
        }
        for (int wider = gap + 1; wider <= 8; ++wider) {
            const int pitch = 2 * layer.size + wider;
            if (!onWholeUnits(count, pitch)) {
                continue;
            }
            if ((count - 1) * pitch / 2 + layer.size > reach) {
                return;
            }
            gap = wider;
            if (3 * ((count - 1) * pitch + 2 * layer.size) >= 4 * reach) {
                return;
            }
        }
    };
    widen(layer.gapX, layer.nx, kReachX);
    widen(layer.gapY, layer.ny, kReachY);
}

// What a pattern's shape needs beyond the grid, drawn once per layer.
struct Shape {
    int phase = 0;
    bool flip = false;    // pyramids point down, stripes and chevrons run the other way
    bool nested = false;  // frames within frames
    int centreX = 0;      // doubled slot units: a shape off the middle
    int centreY = 0;
    int fill = 550;  // sprite density, per mille
};

bool shapeHas(const Layer &layer, const Shape &shape, int i, int j, Dice &dice) {
    const int bigA = layer.nx - 1;
    const int bigB = layer.ny - 1;
    const int a = layer.doubledX(i) - shape.centreX;
    const int b = (shape.flip ? -layer.doubledY(j) : layer.doubledY(j)) - shape.centreY;
    const int absA = std::abs(a);
    const int absB = std::abs(b);
    // Shapes scaled to the grid: |a| / bigA and |b| / bigB are the grid's own
    // coordinates from -1 to 1, kept as products to stay in integers.
    const int manhattan = absA * bigB + absB * bigA;
    const int area = bigA * bigB;
    const int ellipse = a * a * bigB * bigB + b * b * bigA * bigA;
    const int ellipseEdge = bigA * bigA * bigB * bigB;
    switch (layer.pattern) {
        case Full:
            return true;
        case Checker:
            return (i + j + shape.phase) % 2 == 0;
        case Diamond:
            return manhattan <= area;
        case HollowDiamond:
            return manhattan <= area && 2 * manhattan > area;
        case Frames: {
            const int inset = std::min(std::min(i, layer.nx - 1 - i), std::min(j, layer.ny - 1 - j));
            return shape.nested ? inset % 2 == 0 : inset == 0 || (i == layer.nx / 2 && j == layer.ny / 2);
        }
        case Cross:
            return absA <= 1 || absB <= 1;
        case Saltire:
            return std::abs(absA * bigB - absB * bigA) <= std::max(bigA, bigB);
        case Disc:
            return 10 * ellipse <= 11 * ellipseEdge;
        case Ring:
            return 10 * ellipse <= 11 * ellipseEdge && 4 * ellipse >= ellipseEdge;
        case Pyramid:
            // Rows widen from the top one down.
            return 2 * absA * bigB <= bigA * (bigB - b) + bigA;
        case Stripes:
            return (((shape.flip ? i - j : i + j) + shape.phase) % 3 + 3) % 3 != 0;
        case Rows:
            return (j + shape.phase) % 2 == 0;
        case Columns:
            return (i + shape.phase) % 2 == 0;
        case Sprite:
            return dice.chance(shape.fill);
        case Chevron:
            return ((shape.flip ? layer.ny - 1 - j : j) + absA / 2 + shape.phase) % 3 == 0;
        case PatternCount:
            break;
    }
    return true;
}

void mirror(Layer &layer) {
    const bool acrossX = layer.symmetry == MirrorX || layer.symmetry == MirrorBoth;
    const bool acrossY = layer.symmetry == MirrorY || layer.symmetry == MirrorBoth;
    for (int j = 0; j < layer.ny; ++j) {
        for (int i = 0; i < layer.nx; ++i) {
            if (acrossX && 2 * i > layer.nx - 1) {
                layer.at(i, j) = layer.at(layer.nx - 1 - i, j);
            }
        }
    }
    for (int j = 0; j < layer.ny; ++j) {
        for (int i = 0; i < layer.nx; ++i) {
            if (acrossY && 2 * j > layer.ny - 1) {
                layer.at(i, j) = layer.at(i, layer.ny - 1 - j);
            }
        }
    }
}

int occupied(const Layer &layer) {
    return static_cast<int>(std::count_if(layer.mask.begin(), layer.mask.end(),
                                          [](unsigned char slot) { return slot != Empty; }));
}

// Lays the layer's pattern on its grid, shrinking the grid while the pattern
// overshoots its budget by half.
void drawPattern(Layer &layer, int budget, Dice &dice) {
    Shape shape;
    shape.phase = dice.below(3);
    shape.flip = dice.chance(500);
    shape.nested = dice.chance(500);
    shape.fill = dice.range(400, 650);
    const bool offCentre = layer.symmetry == Asymmetric && dice.chance(600);
    const int driftX = dice.range(-2, 2);
    const int driftY = dice.range(-1, 1);
    for (int tries = 0; tries < 8; ++tries) {
        // Off-centre shapes move by whole slots, keeping the doubled parity.
        shape.centreX = offCentre ? 2 * std::clamp(driftX, -(layer.nx - 1) / 3, (layer.nx - 1) / 3) : 0;
        shape.centreY = offCentre ? 2 * std::clamp(driftY, -(layer.ny - 1) / 3, (layer.ny - 1) / 3) : 0;
        layer.mask.assign(static_cast<size_t>(layer.nx * layer.ny), Empty);
        for (int j = 0; j < layer.ny; ++j) {
            for (int i = 0; i < layer.nx; ++i) {
                layer.at(i, j) = shapeHas(layer, shape, i, j, dice) ? Breakable : Empty;
            }
        }
        mirror(layer);
        if (occupied(layer) == 0) {
            std::fill(layer.mask.begin(), layer.mask.end(), Breakable);
        }
        if (2 * occupied(layer) <= 3 * budget + 4 || !shrinkGrid(layer)) {
            return;
        }
    }
}

// Harder bricks come with the level: one hit early, up to four late.
int drawStrength(Dice &dice, int t) {
    static const int kStrengths[] = {7, 4, 3, 2};
    int step = 0;
    while (step < 3 && dice.chance(t * 65 / 100)) {
        ++step;
    }
    return kStrengths[step];
}

void drawColours(Layer &layer, Dice &dice, int t) {
    int colours[kPlainColours] = {Blue, Cyan, Green, Red, Violet, Yellow};
    for (int k = kPlainColours - 1; k > 0; --k) {
        std::swap(colours[k], colours[dice.below(k + 1)]);
    }
    layer.scheme = static_cast<Scheme>(dice.below(SchemeCount));
    layer.paletteSize = layer.scheme == Solid ? 1 : dice.range(2, kMaxPalette);
    for (int k = 0; k < kMaxPalette; ++k) {
        layer.palette[k] = colours[k];
        layer.strength[k] = drawStrength(dice, t);
    }
}

int paletteIndex(const Layer &layer, int i, int j) {
    const int a = std::abs(layer.doubledX(i));
    const int b = std::abs(layer.doubledY(j));
    int band = 0;
    switch (layer.scheme) {
        case ByRow:
            band = j;
            break;
        case ByColumn:
            band = (a + 1) / 2;  // mirrored columns share a colour
            break;
        case ByRing:
            band = (std::max(a, b) + 1) / 2;
            break;
        case ByDiamond:
            band = (a + b + 1) / 2;
            break;
        case ByChecker:
            band = i + j;
            break;
        case Solid:
            band = 0;
            break;
        case ByHalf:
            band = 2 * i < layer.nx - 1 ? 0 : (2 * i == layer.nx - 1 ? 2 : 1);
            break;
        case SchemeCount:
            break;
    }
    return band % layer.paletteSize;
}

// The slot and its mirror images under the layer's symmetry.
template <typename Visit>
void forOrbit(const Layer &layer, int i, int j, Visit visit) {
    const bool acrossX = layer.symmetry == MirrorX || layer.symmetry == MirrorBoth;
    const bool acrossY = layer.symmetry == MirrorY || layer.symmetry == MirrorBoth;
    const int mi = layer.nx - 1 - i;
    const int mj = layer.ny - 1 - j;
    visit(i, j);
    if (acrossX && mi != i)
        visit(mi, j);
    if (acrossY && mj != j)
        visit(i, mj);
    if (acrossX && acrossY && mi != i && mj != j)
        visit(mi, mj);
}

// Steel, sparingly: a few slots of a pattern (with their mirror images) turn
// to steel, or steel posts stand in its empty slots.
void addSteel(std::vector<Layer> &layers, Dice &dice, int t) {
    int bricks = 0;
    for (const Layer &layer : layers) {
        bricks += occupied(layer);
    }
    const int allowed = bricks / 7;
    int steel = 0;
    const int orbits = 1 + dice.below(rising(t, 2, 3));
    for (int k = 0; k < orbits; ++k) {
        Layer &layer = layers[static_cast<size_t>(dice.below(static_cast<int>(layers.size())))];
        const bool post = dice.chance(300);
        const int i = dice.below(layer.nx);
        const int j = dice.below(layer.ny);
        const unsigned char from = post ? Empty : Breakable;
        int turned = 0;
        forOrbit(layer, i, j, [&](int oi, int oj) { turned += layer.at(oi, oj) == from ? 1 : 0; });
        if (turned == 0 || steel + turned > allowed) {
            continue;
        }
        forOrbit(layer, i, j, [&](int oi, int oj) {
            if (layer.at(oi, oj) == from) {
                layer.at(oi, oj) = SteelSlot;
            }
        });
        steel += turned;
    }
}

// Places the layers from the end wall towards the paddle; layers[0] is the
// farthest. Whatever room is left over stays in front.
void placeDepths(std::vector<Layer> &layers, Dice &dice, int t) {
    int thickness = 0;
    for (const Layer &layer : layers) {
        thickness += 2 * layer.size;
    }
    int slack = kFarFace - kNearFace - thickness;
    int farFace = kFarFace;
    if (layers.size() == 1) {
        // One layer sits anywhere from mid-box to the end wall.
        farFace = dice.range(std::min(kFarFace, kNearFace + thickness + 10), kFarFace);
    } else {
        const int back = dice.below(std::min(4, slack / 3) + 1);
        farFace -= back;
        slack -= back;
    }
    for (size_t k = 0; k < layers.size(); ++k) {
        Layer &layer = layers[k];
        if (k > 0) {
            const int gapsLeft = static_cast<int>(layers.size() - k);
            const bool stacked = dice.chance(rising(t, 0, 200));
            const int gap = stacked ? 0 : dice.range(1, std::max(1, std::min(8, slack / gapsLeft)));
            farFace -= std::min(gap, slack);
            slack -= std::min(gap, slack);
        }
        layer.z = farFace - layer.size;
        farFace -= 2 * layer.size;
    }
}

Symmetry drawSymmetry(Dice &dice) {
    const int roll = dice.below(100);
    if (roll < 35)
        return MirrorBoth;
    if (roll < 65)
        return MirrorX;
    if (roll < 75)
        return MirrorY;
    return Asymmetric;
}

int drawGap(Dice &dice, int t) {
    // Wide gaps early, a ball's width and a little late.
    const int widest = t < 300 ? 3 : (t < 650 ? 2 : 1);
    const int narrowest = t < 300 ? 2 : 1;
    return dice.range(narrowest, std::max(narrowest, widest));
}

Layer drawLayer(Dice &dice, int t, int budget, Symmetry levelSymmetry) {
    Layer layer;
    // Big bricks for small budgets: a handful of big ones reads better than a sprinkle.
    layer.size = dice.chance(budget <= 20 ? 600 : (budget <= 30 ? 350 : 120)) ? 2 : 1;
    layer.gapX = drawGap(dice, t);
    layer.gapY = drawGap(dice, t);
    // Touching bricks make bars, as the hand-made levels' walls do.
    if (dice.chance(rising(t, 80, 300))) {
        (dice.chance(650) ? layer.gapX : layer.gapY) = 0;
    }
    layer.symmetry = dice.chance(700) ? levelSymmetry : drawSymmetry(dice);
    // A pattern that comes out far below its budget on this grid (a thin
    // saltire on a few big slots) gives way to another.
    for (int tries = 0; tries < 4; ++tries) {
        layer.pattern = tries < 3 ? static_cast<Pattern>(dice.below(PatternCount)) : Full;
        sizeGrid(layer, budget * 1000 / density(layer.pattern) + dice.range(-2, 2));
        drawPattern(layer, budget, dice);
        if (2 * occupied(layer) >= budget) {
            break;
        }
    }
    if (dice.chance(750)) {
        spreadOut(layer);
    }
    drawColours(layer, dice, t);
    return layer;
}

void shiftLayer(Layer &layer, Dice &dice, bool others) {
    const int roomX = kReachX - layer.size - (layer.nx - 1) * layer.pitchX() / 2;
    const int roomY = kReachY - layer.size - (layer.ny - 1) * layer.pitchY() / 2;
    const bool lopsided = layer.symmetry == Asymmetric;
    // A layer of its own is shifted when drawn lopsided; a layer in front of
    // others sometimes stands half a pitch over, showing the bricks behind.
    if ((lopsided || (others && dice.chance(250))) && roomX > 0) {
        layer.shiftX = dice.range(-std::min(roomX, layer.pitchX() / 2), std::min(roomX, layer.pitchX() / 2));
    }
    if (lopsided && roomY > 0 && dice.chance(500)) {
        layer.shiftY = dice.range(-std::min(roomY, layer.pitchY() / 2), std::min(roomY, layer.pitchY() / 2));
    }
}

bool mirroredAcross(const std::vector<Layer> &layers, bool acrossX) {
    for (const Layer &layer : layers) {
        const bool mirrors = layer.symmetry == MirrorBoth || layer.symmetry == (acrossX ? MirrorX : MirrorY);
        if (!mirrors || (acrossX ? layer.shiftX : layer.shiftY) != 0) {
            return false;
        }
    }
    return true;
}

// A prize in a steel cup against the end wall, open towards the paddle. It is
// set down without regard to the layers: where it meets one, or a steel brick
// shuts its mouth, the checks throw the candidate away.
void addVault(Level &level, const std::vector<Layer> &layers, Dice &dice, int t) {
    const int x = mirroredAcross(layers, true) ? 0 : 2 * dice.range(-6, 6);
    const int y = mirroredAcross(layers, false) ? 0 : 2 * dice.range(-4, 4);
    const float z = static_cast<float>(kFarFace);  // size 1: the back face on the end wall
    const Vector3 unit(1.0f, 1.0f, 1.0f);
    level.bricks.emplace_back(Vector3(static_cast<float>(x), static_cast<float>(y), z), unit,
                              Blue + dice.below(kPlainColours), drawStrength(dice, t));
    for (const int side : {-1, 1}) {
        level.bricks.emplace_back(Vector3(static_cast<float>(x + 2 * side), static_cast<float>(y), z), unit,
                                  Steel, 0);
        level.bricks.emplace_back(Vector3(static_cast<float>(x), static_cast<float>(y + 2 * side), z), unit,
                                  Steel, 0);
    }
}

Level drawCandidate(Dice &dice, int t, int levelNumber) {
    const int mostLayers = levelNumber < 4 ? 1 : (levelNumber < 10 ? 2 : 3);
    int layerCount = 1;
    while (layerCount < mostLayers && dice.chance(rising(t, 450, 800))) {
        ++layerCount;
    }
    const int budget = rising(t, 9, 55) * dice.range(80, 120) / 100;
    const Symmetry levelSymmetry = drawSymmetry(dice);
    std::vector<Layer> layers;
    for (int k = 0; k < layerCount; ++k) {
        // Front layers lighter than back ones, so the back ones show.
        const int share = budget * (layerCount - k + 1) / (layerCount * (layerCount + 3) / 2);
        layers.push_back(drawLayer(dice, t, std::max(3, share), levelSymmetry));
    }
    for (size_t k = 0; k < layers.size(); ++k) {
        shiftLayer(layers[k], dice, k > 0);
    }
    int planned = 0;
    for (const Layer &layer : layers) {
        planned += occupied(layer);
    }
    // Steel stays under a fifth of the bricks with a vault, a seventh without;
    // the vault is a layer of its own, so it joins levels of one or two.
    const bool vault = planned >= 16 && layerCount < 3 && dice.chance(rising(t, 200, 400));
    if (!vault && levelNumber >= 3 && dice.chance(rising(t, 120, 450))) {
        addSteel(layers, dice, t);
    }
    placeDepths(layers, dice, t);

    Level level;
    for (const Layer &layer : layers) {
        const float s = static_cast<float>(layer.size);
        for (int j = layer.ny - 1; j >= 0; --j) {
            for (int i = 0; i < layer.nx; ++i) {
                const unsigned char slot = layer.at(i, j);
                if (slot == Empty) {
                    continue;
                }
                const int band = paletteIndex(layer, i, j);
                const bool steel = slot == SteelSlot;
                level.bricks.emplace_back(
                    Vector3(static_cast<float>(layer.x(i)), static_cast<float>(layer.y(j)),
                            static_cast<float>(layer.z)),
                    Vector3(s, s, s), steel ? Steel : layer.palette[band], steel ? 0 : layer.strength[band]);
            }
        }
    }
    if (vault) {
        addVault(level, layers, dice, t);
    }
    return level;
}

// Each (seed, level) pair gets a stream of its own; mixing the seed through
// the dice first keeps neighbouring seeds' levels apart.
std::uint64_t levelStream(std::uint64_t seed, int levelNumber) {
    GameRandom mixer;
    mixer.seed(seed);
    const std::uint64_t high = mixer.next();
    const std::uint64_t low = mixer.next();
    return ((high << 32) | low) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(levelNumber)) * 0xD1B54A32D192ED03ull);
}

}  // namespace

Level fallbackLevel(int levelNumber) {
    const int level = std::clamp(levelNumber, 1, kGeneratorPlateauLevel);
    const int rows = 2 + (level - 1) / 8;
    const int strength = level < 12 ? 7 : (level < 24 ? 4 : 3);
    static const int kRowColours[] = {Blue, Cyan, Green, Red, Violet, Yellow};
    Level result;
    for (int j = rows - 1; j >= 0; --j) {
        for (int i = 0; i < 7; ++i) {
            // Size 1 at a pitch of 4: gaps of 2 all round, 3 off the walls.
            result.bricks.emplace_back(
                Vector3(static_cast<float>(4 * i - 12), static_cast<float>(4 * j - 2 * (rows - 1)), 20.0f),
                Vector3(1.0f, 1.0f, 1.0f), kRowColours[j], strength);
        }
    }
    return result;
}

Level generateLevel(std::uint64_t seed, int levelNumber) {
    return generateLevel(seed, levelNumber, nullptr);
}

Level generateLevel(std::uint64_t seed, int levelNumber, LevelGeneration *report) {
    const int number = std::max(1, levelNumber);
    const int t = difficulty(number);
    Dice dice(levelStream(seed, number));
    LevelGeneration ignored;
    LevelGeneration &out = report ? *report : ignored;
    out = LevelGeneration();
    for (int attempt = 1; attempt <= kGeneratorAttempts; ++attempt) {
        out.attempts = attempt;
        Level candidate = drawCandidate(dice, t, number);
        if (checkLevel(candidate).passed()) {
            return candidate;
        }
    }
    out.fallback = true;
    return fallbackLevel(number);
}
