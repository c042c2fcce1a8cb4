// The endless levels: every one drawn for many seeds and levels must pass the
// playability checks, come out the same for the same seed, differ between
// seeds, grow harder with the level and vary; and the checks themselves must
// refuse the faults they are there for.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/BrickColour.h"
#include "game/Field.h"
#include "game/LevelCheck.h"
#include "game/LevelGenerator.h"

namespace {

// Draws a grid of levels once, by seed and level number, and keeps the results as a shared survey
// that several tests read. For each level the survey runs the playability check, then the house
// style check if that passed, and adds up traits, brick counts, hits, layers and gaps. Its readers
// can run in any order, since the first to ask builds it. Tests on determinism, on differing
// levels and on extreme level numbers draw their own levels instead. The rest feeds small
// hand-built levels, and the shipped files, to the check and compares the fault it names.
constexpr int kSeeds = 100;
// Must stay at 45 or more: below that the survey's last span holds no levels and its means become
// 0/0. The limits taken from the total also scale with it: 100 seeds by 60 levels is 6000.
constexpr int kLevels = 60;

// Maps a small index to a repeatable 64-bit seed, so a failure can be drawn again from the seed it
// prints.
std::uint64_t seedAt(int k) {
    // Spread out, with the small and the extreme seeds a player may type among them.
    if (k == 0)
        return 0;
    // The largest seed. The test that compares neighbouring seeds adds one to it, which wraps
    // round to seed 0.
    if (k == 1)
        return ~std::uint64_t{0};
    // Unsigned arithmetic wraps modulo 2^64 by definition, so the product may overflow and still
    // give the same seed on each platform.
    return static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(k);
}

// Writes one line per brick: colour word, size, position, strength. One size figure is enough for
// the cubes that the house style demands; y and z sizes are not shown.
std::string describe(const Level &level) {
    std::ostringstream out;
    for (const Brick &b : level.bricks) {
        out << brickColourWord(b.colour) << ' ' << b.size.x << ' ' << b.position.x << ' ' << b.position.y
            << ' ' << b.position.z << ' ' << b.strength << '\n';
    }
    return out.str();
}

// Compares index by index, so the same bricks in another order count as different. The determinism
// test therefore also pins the order in which the generator emits them.
bool sameBricks(const Level &a, const Level &b) {
    if (a.bricks.size() != b.bricks.size()) {
        return false;
    }
    for (size_t i = 0; i < a.bricks.size(); ++i) {
        const Brick &p = a.bricks[i];
        const Brick &q = b.bricks[i];
        if (!(p.position == q.position) || !(p.size == q.size) || p.colour != q.colour ||
            p.strength != q.strength) {
            return false;
        }
    }
    return true;
}

// Geometry and steel, not colour: what a player sees as the level's shape.
// Packed into one number per brick: generated bricks sit on whole units, and
// the house style checks that they do.
std::int64_t place(float x, float y, float z, float size, bool steel) {
    // Rounds and shifts by 64 so that negative coordinates become positive: -3 gives 61. A value
    // must lie in -64..63 to fit its base-128 digit; beyond that two different bricks could pack
    // to the same number.
    const auto unit = [](float v) { return static_cast<std::int64_t>(std::lround(v)) + 64; };
    // Four base-128 digits and a steel bit take 29 bits. A breakable brick of size 1 at (1, 0, 16)
    // has the digits 65, 64, 80, 65; its left-right mirror image differs in the first digit, 63.
    return (((unit(x) * 128 + unit(y)) * 128 + unit(z)) * 128 + unit(size)) * 2 + (steel ? 1 : 0);
}

// Packs the bricks as they are and again with x negated (acrossX) or y negated, then compares the
// two lists. Colour and the strength of breakable bricks play no part, and a level without bricks
// counts as mirrored.
bool mirrored(const Level &level, bool acrossX) {
    std::vector<std::int64_t> as, bs;
    for (const Brick &b : level.bricks) {
        as.push_back(place(b.position.x, b.position.y, b.position.z, b.size.x, b.strength <= 0));
        bs.push_back(place(acrossX ? -b.position.x : b.position.x, acrossX ? b.position.y : -b.position.y,
                           b.position.z, b.size.x, b.strength <= 0));
    }
    // Sorting makes this a comparison of sets with repeats: a brick's mirror partner may stand
    // anywhere in the level's list.
    std::sort(as.begin(), as.end());
    std::sort(bs.begin(), bs.end());
    return as == bs;
}

// Counts the distinct z values of brick centres. Two bricks of different sizes on the same centre
// plane are one layer, and an empty level has none.
int depthCount(const Level &level) {
    std::vector<float> depths;
    for (const Brick &b : level.bricks) {
        depths.push_back(b.position.z);
    }
    // std::unique drops only adjacent repeats, so equal depths must be brought together first.
    // Exact float comparison works because generated coordinates are whole numbers.
    std::sort(depths.begin(), depths.end());
    return static_cast<int>(std::unique(depths.begin(), depths.end()) - depths.begin());
}

// The room around a brick: its largest separation along an axis from the nearest brick.
float nearestGap(const Level &level, size_t i) {
    // Stays at this huge value when the level has a single brick, so callers must test the brick
    // count before they use the result.
    float nearest = std::numeric_limits<float>::max();
    const Brick &a = level.bricks[i];
    for (size_t j = 0; j < level.bricks.size(); ++j) {
        if (j == i)
            continue;
        const Brick &b = level.bricks[j];
        // Sizes are half-extents, so centres 2 apart with two bricks of size 1 give 0, which is
        // touching.
        const float gx = std::fabs(a.position.x - b.position.x) - a.size.x - b.size.x;
        const float gy = std::fabs(a.position.y - b.position.y) - a.size.y - b.size.y;
        const float gz = std::fabs(a.position.z - b.position.z) - a.size.z - b.size.z;
        // The largest of the three axis gaps decides: bricks of size 1 at (0, 0, 16) and (5, 1,
        // 16) give 3, -1 and -2, hence 3. It is negative only when the bricks overlap on all three
        // axes.
        nearest = std::min(nearest, std::max(gx, std::max(gy, gz)));
    }
    return nearest;
}

// Figures over a span of levels, every seed.
struct Span {
    double levels = 0;
    double bricks = 0;
    double hits = 0;  // hits to clear a breakable brick
    double breakable = 0;
    double depths = 0;
    double gaps = 0;
    double gapped = 0;

    // The sums are doubles, so the means keep their fractions. A span that never got a level gives
    // 0/0, a NaN, and the comparisons on it then fail rather than pass unnoticed.
    double meanBricks() const { return bricks / levels; }
    double meanHits() const { return hits / breakable; }
    double meanDepths() const { return depths / levels; }
    double meanGap() const { return gaps / gapped; }
};

// What the survey's readers share. The fault list is capped, so its length is not the number of
// faulty levels, and the colour entries in the trait map are flags of 0 or 1 rather than counts of
// levels.
struct Survey {
    std::vector<std::string> faults;
    std::map<std::string, int> seen;  // variety: how many levels show each trait
    int fallbacks = 0;
    long long attempts = 0;
    int total = 0;
    Span early, late, beyond;  // levels 1-5, 30-40, 45-60
};

// Adds one level to a span. The gaps must come from the same level in brick order, one for each
// brick.
void tally(Span &span, const Level &level, const std::vector<float> &gaps) {
    span.levels += 1;
    span.bricks += static_cast<double>(level.bricks.size());
    span.depths += depthCount(level);
    for (size_t i = 0; i < level.bricks.size(); ++i) {
        const Brick &b = level.bricks[i];
        // Steel is left out of the hits: it never breaks, and its strength of 0 would be a
        // division by zero below.
        if (b.strength > 0) {
            span.breakable += 1;
            // Division rounded up, so a last hit that needs only part of its strength still counts
            // as one. A higher strength means fewer hits.
            span.hits += (Brick::kFullHealth + b.strength - 1) / b.strength;
        }
        if (level.bricks.size() > 1) {
            // Capped at 8 so that a few lonely bricks in a sparse level cannot dominate the mean:
            // a gap of 20 counts as 8.
            span.gaps += std::min(gaps[i], 8.0f);
            span.gapped += 1;
        }
    }
}

// What no check of the rules covers but the generator promises: whole-unit
// coordinates, the hand-made levels' sizes and strengths, steel only as steel
// and sparingly, one to three layers.
std::string houseStyleFault(const Level &level) {
    // The first broken rule is returned by name and an empty string means none, so the order of
    // the tests decides which fault is reported when there are several.
    int steel = 0;
    for (const Brick &b : level.bricks) {
        // Bricks must be cubes of half-side 1 or 2. Both values are exact in a float, so direct
        // comparison is enough.
        if (b.size.x != b.size.y || b.size.y != b.size.z || (b.size.x != 1.0f && b.size.x != 2.0f)) {
            return "brick size";
        }
        for (float c : {b.position.x, b.position.y, b.position.z}) {
            // A NaN coordinate is refused here too, because NaN is unequal to everything, itself
            // included.
            if (c != std::floor(c))
                return "coordinate off the whole units";
        }
        if (b.colour < Blue || b.colour > Steel) {
            return "colour";
        }
        // Colour and strength must agree in both directions: a steel-coloured brick that breaks,
        // or an unbreakable one in another colour, would mislead the player.
        if ((b.colour == Steel) != (b.strength <= 0)) {
            return "steel colour without steel strength or the other way";
        }
        // Zero is the one strength allowed to steel; a negative value passes the test above as
        // steel but is refused here.
        if (b.strength != 0 && b.strength != 2 && b.strength != 3 && b.strength != 4 && b.strength != 7) {
            return "strength";
        }
        steel += b.strength <= 0 ? 1 : 0;
    }
    // Multiplying avoids the rounding of an integer division. With 8 bricks, 2 of steel pass (8 >
    // 8 is false) and 3 are refused (12 > 8).
    if (4 * steel > static_cast<int>(level.bricks.size())) {
        return "more than a quarter steel";
    }
    const int depths = depthCount(level);
    // A level without bricks has zero depths and is caught here.
    if (depths < 1 || depths > 3) {
        return "layers";
    }
    if (level.bricks.size() > 120) {
        return "too many bricks";
    }
    return std::string();
}

const Survey &survey() {
    // A function-local static is built on the first call and kept, so the 6000 levels are drawn
    // once per run however many tests ask, and also when a filter runs just one of them.
    static const Survey result = [] {
        Survey s;
        unsigned colours = 0;
        for (int k = 0; k < kSeeds; ++k) {
            for (int number = 1; number <= kLevels; ++number) {
                LevelGeneration how;
                const Level level = generateLevel(seedAt(k), number, &how);
                s.total += 1;
                s.attempts += how.attempts;
                s.fallbacks += how.fallback ? 1 : 0;
                const LevelCheck check = checkLevel(level);
                // House style is looked at only once the level is playable, so a level yields at
                // most one fault, the playability one first.
                std::string fault = check.passed() ? houseStyleFault(level) : levelFaultName(check.fault);
                // Five full listings are enough to work from; later faults are dropped to keep the
                // output readable. A faulty level still counts in the traits and spans below.
                if (!fault.empty() && s.faults.size() < 5) {
                    std::ostringstream out;
                    out << "seed " << seedAt(k) << " level " << number << ": " << fault << "\n"
                        << describe(level);
                    s.faults.push_back(out.str());
                }
                const bool acrossX = mirrored(level, true);
                const bool acrossY = mirrored(level, false);
                // The four labels exclude one another, so a level symmetric both ways does not
                // also count as left-right only.
                s.seen[acrossX && acrossY ? "mirrored both ways"
                       : acrossX          ? "mirrored left-right only"
                       : acrossY          ? "mirrored up-down only"
                                          : "not mirrored"] += 1;
                // The key reads "1 layers" even for one; the list of traits in the variety test
                // spells it the same way and must change with it.
                s.seen[std::to_string(depthCount(level)) + " layers"] += 1;
                int steel = 0;
                bool big = false;
                bool small = false;
                for (const Brick &b : level.bricks) {
                    steel += b.strength <= 0 ? 1 : 0;
                    (b.size.x > 1.0f ? big : small) = true;
                    // One bit per colour seen. Shifting by a negative or too large amount is
                    // undefined, so a colour out of range is clamped to an end bit; the house
                    // style check is what reports it.
                    colours |= 1u << std::clamp(b.colour, 0, 31);
                }
                s.seen[steel > 0 ? "steel" : "no steel"] += 1;
                s.seen[big ? (small ? "both sizes" : "big bricks only") : "small bricks only"] += 1;
                std::vector<float> gaps;
                for (size_t i = 0; i < level.bricks.size(); ++i) {
                    gaps.push_back(nearestGap(level, i));
                }
                // The size test comes first because a lone brick has no neighbour to touch.
                // Equality with zero is exact since generated sizes and positions are whole
                // numbers.
                const bool touching =
                    level.bricks.size() > 1 && *std::min_element(gaps.begin(), gaps.end()) == 0.0f;
                s.seen[touching ? "touching bricks" : "no touching bricks"] += 1;
                // The spans leave out levels 6-29 and 41-44, which still count towards the traits.
                if (number <= 5)
                    tally(s.early, level, gaps);
                if (number >= 30 && number <= 40)
                    tally(s.late, level, gaps);
                if (number >= 45)
                    tally(s.beyond, level, gaps);
            }
        }
        // Each colour gets an entry even if no level used it, so the variety test can look it up
        // with at() and fail on the value 0.
        for (int colour = Blue; colour <= Steel; ++colour) {
            s.seen[std::string("colour ") + brickColourWord(colour)] = (colours >> colour) & 1u;
        }
        return s;
    }();
    return result;
}

TEST(LevelGenerator, EveryLevelOfManySeedsPassesTheChecksInTheHouseStyle) {
    const Survey &s = survey();
    ASSERT_EQ(s.total, kSeeds * kLevels);
    for (const std::string &fault : s.faults) {
        ADD_FAILURE() << fault;
    }
    // Some candidates (a vault set down across a layer) are thrown away and
    // drawn again: the redraw is part of what this survey covers.
    EXPECT_GT(s.attempts, s.total);
    // The fallback is a safety net, not a level the player should keep meeting.
    EXPECT_LE(s.fallbacks, s.total / 200) << s.fallbacks << " fallbacks";
    std::printf("[ generator ] %d levels, %.3f candidates a level, %d fallbacks\n", s.total,
                static_cast<double>(s.attempts) / s.total, s.fallbacks);
}

TEST(LevelGenerator, TheSameSeedAndLevelGiveTheSameBricks) {
    for (int k = 0; k < 20; ++k) {
        // Includes 1000, far past the levels the survey draws. The two calls follow each other, so
        // any state carried over from the first would show as a difference.
        for (int number : {1, 2, 7, 19, 35, 60, 1000}) {
            const Level first = generateLevel(seedAt(k), number);
            const Level again = generateLevel(seedAt(k), number);
            EXPECT_TRUE(sameBricks(first, again)) << "seed " << seedAt(k) << " level " << number;
        }
    }
}

TEST(LevelGenerator, DifferentSeedsAndDifferentLevelsGiveDifferentLevels) {
    int sameAcrossSeeds = 0;
    int sameAcrossLevels = 0;
    int pairs = 0;
    for (int k = 0; k < 30; ++k) {
        for (int number = 1; number <= kLevels; ++number) {
            const Level level = generateLevel(seedAt(k), number);
            // The neighbouring seed differs by one, which tests that close seeds are not drawn
            // alike.
            sameAcrossSeeds += sameBricks(level, generateLevel(seedAt(k) + 1, number)) ? 1 : 0;
            sameAcrossLevels += sameBricks(level, generateLevel(seedAt(k), number + 1)) ? 1 : 0;
            pairs += 1;
        }
    }
    // The first levels are small and plain, so the odd one may repeat.
    EXPECT_LE(sameAcrossSeeds, pairs / 100);
    EXPECT_LE(sameAcrossLevels, pairs / 100);
}

TEST(LevelGenerator, LaterLevelsHaveMoreBricksHitsAndLayersAndLessRoom) {
    const Survey &s = survey();
    std::printf("[ generator ] levels 1-5:   %.1f bricks, %.2f hits a brick, %.2f layers, gap %.2f\n",
                s.early.meanBricks(), s.early.meanHits(), s.early.meanDepths(), s.early.meanGap());
    std::printf("[ generator ] levels 30-40: %.1f bricks, %.2f hits a brick, %.2f layers, gap %.2f\n",
                s.late.meanBricks(), s.late.meanHits(), s.late.meanDepths(), s.late.meanGap());
    // The margins are set well apart from equality, so the test asks for a clear rise over the
    // seeds as a whole, not for each level to be harder than the one before.
    EXPECT_GT(s.late.meanBricks(), 2.5 * s.early.meanBricks());
    EXPECT_GT(s.late.meanHits(), 1.5 * s.early.meanHits());
    EXPECT_GT(s.late.meanDepths(), s.early.meanDepths() + 0.5);
    EXPECT_LT(s.late.meanGap(), s.early.meanGap() - 0.5);
}

TEST(LevelGenerator, DifficultyLevelsOffSoLateLevelsStayPlayable) {
    const Survey &s = survey();
    std::printf("[ generator ] levels 45-60: %.1f bricks, %.2f hits a brick, %.2f layers, gap %.2f\n",
                s.beyond.meanBricks(), s.beyond.meanHits(), s.beyond.meanDepths(), s.beyond.meanGap());
    // Both means may move by 15 percent either way, so a fall past level 45 fails as much as a
    // further climb.
    EXPECT_NEAR(s.beyond.meanBricks(), s.late.meanBricks(), 0.15 * s.late.meanBricks());
    EXPECT_NEAR(s.beyond.meanHits(), s.late.meanHits(), 0.15 * s.late.meanHits());
    // Past the plateau only the dice differ, not the rules.
    for (int k = 0; k < 30; ++k) {
        const Level far = generateLevel(seedAt(k), 1000000);
        // The largest level number there is: a difficulty sum that overflowed on it could show up
        // here as a faulty level.
        const Level huge = generateLevel(seedAt(k), INT_MAX);
        EXPECT_TRUE(checkLevel(far).passed() && checkLevel(huge).passed()) << seedAt(k);
        EXPECT_TRUE(houseStyleFault(far).empty() && houseStyleFault(huge).empty()) << seedAt(k);
    }
}

// Zero and the most negative int must give exactly the bricks of level 1, so callers need not
// clamp the number themselves.
TEST(LevelGenerator, LevelNumbersBelowOneReadAsOne) {
    for (int k = 0; k < 10; ++k) {
        const Level first = generateLevel(seedAt(k), 1);
        EXPECT_TRUE(sameBricks(generateLevel(seedAt(k), 0), first));
        EXPECT_TRUE(sameBricks(generateLevel(seedAt(k), INT_MIN), first));
    }
}

TEST(LevelGenerator, TheVarietyIsReal) {
    const Survey &s = survey();
    // For 6000 levels this is 120.
    const int least = s.total / 50;  // each kind at least one level in fifty
    for (const char *trait :
         {"mirrored both ways", "mirrored left-right only", "mirrored up-down only", "not mirrored",
          "1 layers", "2 layers", "3 layers", "steel", "no steel", "both sizes", "big bricks only",
          "small bricks only", "touching bricks", "no touching bricks"}) {
        const auto found = s.seen.find(trait);
        // A trait that never occurred has no entry. Reading it as 0 gives a failure that names the
        // trait, where at() would throw and end the test.
        const int count = found == s.seen.end() ? 0 : found->second;
        std::printf("[ generator ] %-26s %5.1f%%\n", trait, 100.0 * count / s.total);
        EXPECT_GE(count, least) << trait;
    }
    for (int colour = Blue; colour <= Steel; ++colour) {
        EXPECT_EQ(s.seen.at(std::string("colour ") + brickColourWord(colour)), 1) << brickColourWord(colour);
    }
    // Steel stays the exception.
    EXPECT_LT(s.seen.at("steel"), s.seen.at("no steel"));
}

// The fallback is drawn directly here because the survey may meet it rarely or not at all.
TEST(LevelGenerator, TheFallbackPassesAtEveryLevel) {
    for (int number = 1; number <= 100; ++number) {
        const Level level = fallbackLevel(number);
        const LevelCheck check = checkLevel(level);
        EXPECT_TRUE(check.passed()) << "level " << number << ": " << levelFaultName(check.fault);
        EXPECT_EQ(houseStyleFault(level), "") << "level " << number;
    }
    EXPECT_GT(fallbackLevel(40).bricks.size(), fallbackLevel(1).bricks.size());
}

// ---- The checks on hand-made levels ----

Brick brick(float x, float y, float z, float size, int strength = 7) {
    // Builds a cube from its half-side. The colour follows from the strength, so 0 gives steel and
    // the default of 7 a breakable red brick.
    return Brick(Vector3(x, y, z), Vector3(size, size, size), strength > 0 ? Red : Steel, strength);
}

Level levelOf(std::initializer_list<Brick> bricks) {
    Level level;
    level.bricks = bricks;
    return level;
}

// A cup against the end wall around (0, 0, 31): four sides and a front.
std::vector<Brick> cup(int sides, int front) {
    // The sides' inner faces lie at 1 and -1, and the front fills z 28 to 30. That closes a pocket
    // 2 units on a side, from z 30 to the end wall at 32. Neighbouring sides meet along their
    // edges, so no slit is left.
    return {brick(2, 0, 31, 1, sides), brick(-2, 0, 31, 1, sides), brick(0, 2, 31, 1, sides),
            brick(0, -2, 31, 1, sides), brick(0, 0, 29, 1, front)};
}

// Makes the cup of steel unless told otherwise. The order matters: the cup takes indices 0 to 4,
// so the first brick inside is index 5, which the sealed-in-steel case expects to be named.
Level withCup(std::vector<Brick> inside, int sides = 0, int front = 0) {
    Level level;
    level.bricks = cup(sides, front);
    level.bricks.insert(level.bricks.end(), inside.begin(), inside.end());
    // Without it an all-steel cup would be refused for having nothing breakable, and the empty
    // pocket cases would not reach the fault they test.
    level.bricks.push_back(brick(0, 0, 16, 2));  // something to break elsewhere
    return level;
}

struct Case {
    const char *name;
    Level level;
    LevelFault fault;
    int brick;  // -1: not looked at
};

// Sound levels come first, then faulty ones, many of them just either side of a limit. Side by
// side, a gap of 1 passes and 0.5 is refused. On the diagonal, offsets of 2.8 leave 0.8 on two
// axes, about 1.13 in a straight line, and pass; offsets of 2.5 leave about 0.71 and are refused.
std::vector<Case> cases() {
    // Guards against a bounds test that lets NaN through, since ordinary comparisons with NaN are
    // false.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        {"one brick in the middle", levelOf({brick(0, 0, 16, 2)}), LevelFault::None, -1},
        {"bricks touching face to face",
         levelOf({brick(-1, 0, 16, 1), brick(1, 0, 16, 1), brick(0, 0, 18, 1, 0)}), LevelFault::None, -1},
        {"bricks a ball's width apart", levelOf({brick(-1.5f, 0, 16, 1), brick(1.5f, 0, 16, 1)}),
         LevelFault::None, -1},
        {"a ball's width apart on the diagonal", levelOf({brick(0, 0, 16, 1), brick(2.8f, 2.8f, 16, 1)}),
         LevelFault::None, -1},
        {"touching the walls", levelOf({brick(15, 11, 31, 1), brick(-14, -10, 6, 2)}), LevelFault::None, -1},
        {"a breakable brick sealed in breakable bricks", withCup({brick(0, 0, 31, 1)}, 7, 4),
         LevelFault::None, -1},
        {"a breakable brick behind a breakable door in steel", withCup({brick(0, 0, 31, 1)}, 0, 7),
         LevelFault::None, -1},
        {"an empty pocket behind a breakable door", withCup({}, 0, 7), LevelFault::None, -1},
        {"a cup of steel open to the paddle",
         levelOf({brick(2, 0, 31, 1, 0), brick(-2, 0, 31, 1, 0), brick(0, 2, 31, 1, 0),
                  brick(0, -2, 31, 1, 0), brick(0, 0, 31, 1)}),
         LevelFault::None, -1},

        {"past the right wall", levelOf({brick(0, 0, 16, 2), brick(15.5f, 0, 16, 1)}), LevelFault::OutsideBox,
         1},
        {"through the ceiling", levelOf({brick(0, 11.5f, 16, 1)}), LevelFault::OutsideBox, 0},
        {"through the end wall", levelOf({brick(0, 0, 31.5f, 1)}), LevelFault::OutsideBox, 0},
        {"no size", levelOf({brick(0, 0, 16, 0)}), LevelFault::OutsideBox, 0},
        {"nowhere", levelOf({brick(nan, 0, 16, 1)}), LevelFault::OutsideBox, 0},
        {"at the paddle", levelOf({brick(0, 0, 4.5f, 1)}), LevelFault::NearPaddle, 0},
        {"overlapping", levelOf({brick(0, 0, 16, 2), brick(1, 1, 17, 1)}), LevelFault::Overlap, 0},
        {"one inside another", levelOf({brick(0, 0, 16, 2), brick(0, 0, 16, 1)}), LevelFault::Overlap, 0},
        {"a slot a ball wedges in", levelOf({brick(-1.25f, 0, 16, 1), brick(1.25f, 0, 16, 1)}),
         LevelFault::NarrowGap, 0},
        {"a slot on the diagonal", levelOf({brick(0, 0, 16, 1), brick(2.5f, 2.5f, 16, 1)}),
         LevelFault::NarrowGap, 0},
        {"a slot at the wall", levelOf({brick(14.5f, 0, 16, 1)}), LevelFault::NarrowGap, 0},
        {"nothing at all", Level(), LevelFault::NoBreakable, -1},
        {"steel only", levelOf({brick(0, 0, 16, 2, 0)}), LevelFault::NoBreakable, -1},
        {"a breakable brick sealed in steel", withCup({brick(0, 0, 31, 1, 7)}), LevelFault::UnreachableBrick,
         5},
        {"an empty steel pocket", withCup({}), LevelFault::EnclosedPocket, -1},
        {"an empty steel pocket behind a breakable brick",
         [] {
             // The added brick spans z 25 to 27, a full unit clear of the cup's front at 28, so it
             // adds no narrow gap that could be reported instead.
             Level level = withCup({});
             // Breaking the brick in front of the pocket does not open it.
             level.bricks.push_back(brick(0, 0, 26, 1));
             return level;
         }(),
         LevelFault::EnclosedPocket, -1},
    };
}

TEST(LevelCheck, RefusesEachFaultAndPassesSoundLevels) {
    for (const Case &c : cases()) {
        const LevelCheck check = checkLevel(c.level);
        EXPECT_EQ(check.fault, c.fault) << c.name << ": got " << levelFaultName(check.fault);
        // The index is compared only where the case names one; -1 marks levels that are sound or
        // whose fault is not pinned to a brick here.
        if (c.brick >= 0) {
            EXPECT_EQ(check.brick, c.brick) << c.name;
        }
    }
}

// Straight-line distance between two boxes, 0 if they touch or overlap. Unlike nearestGap it
// combines the axes: bricks of size 1 offset by 2.5 on two axes are about 0.71 apart here, where
// nearestGap gives 0.5.
float clearance(const Brick &a, const Brick &b) {
    const float gx = std::max(0.0f, std::fabs(a.position.x - b.position.x) - a.size.x - b.size.x);
    const float gy = std::max(0.0f, std::fabs(a.position.y - b.position.y) - a.size.y - b.size.y);
    const float gz = std::max(0.0f, std::fabs(a.position.z - b.position.z) - a.size.z - b.size.z);
    return std::sqrt(gx * gx + gy * gy + gz * gz);
}

// The hand-made levels were played to their ends many times: they break no
// rule, though a spiral of the default set keeps less than the margin beyond
// a ball's width that the generator keeps.
TEST(LevelCheck, TheShippedLevelsBreakNoRuleButTheMargin) {
    int checked = 0;
    int passed = 0;
    for (const char *name : {"default", "depths", "gentle"}) {
        LevelSet set;
        std::ostringstream log;
        ASSERT_EQ(loadLevelFile(std::string(ZORVEX_SOURCE_DIR) + "/data/levels/" + name + ".b3d", log, set),
                  0);
        // Starts at 1, so entry 0 of the set is not checked.
        for (int i = 1; i < set.count(); ++i) {
            const LevelCheck check = checkLevel(set[i]);
            checked += 1;
            if (check.passed()) {
                passed += 1;
                continue;
            }
            SCOPED_TRACE(std::string(name) + " level " + std::to_string(i) + ": " +
                         levelFaultName(check.fault));
            // A narrow gap is the one fault tolerated. The assertion ends the test on any other,
            // before the brick indices below are used.
            ASSERT_EQ(check.fault, LevelFault::NarrowGap);
            // Both indices are cast to size_t next, and a negative one would become a huge index
            // past the end of the list.
            ASSERT_GE(check.other, 0);
            const float gap = clearance(set[i].bricks[static_cast<size_t>(check.brick)],
                                        set[i].bricks[static_cast<size_t>(check.other)]);
            // The gap must fall between the ball's width and the generator's wider margin: the
            // ball still fits through.
            EXPECT_GT(gap, 2.0f * field::kBallRadius);
            EXPECT_LT(gap, kMinimumGap);
        }
    }
    // Guards against a test that passes by checking nothing: with no levels read, the next line
    // would compare 0 with -2 and hold.
    EXPECT_GE(checked, 30);
    EXPECT_GE(passed, checked - 2);
}

TEST(LevelCheck, ASteelWallAcrossTheBoxShutsOffWhatIsBehindIt) {
    Level level;
    // A steel wall at z = 20 spanning the whole box, touching every wall.
    for (int x = -14; x <= 14; x += 4) {
        // Eight columns by six rows of half-side 2 tile x from -16 to 16 and y from -12 to 12
        // without a gap.
        for (int y = -10; y <= 10; y += 4) {
            level.bricks.push_back(brick(static_cast<float>(x), static_cast<float>(y), 20, 2, 0));
        }
    }
    // On the paddle's side of the wall, so there is something reachable to break and the empty
    // space behind is the fault left to report.
    level.bricks.push_back(brick(0, 0, 10, 1));
    EXPECT_EQ(checkLevel(level).fault, LevelFault::EnclosedPocket);
    level.bricks.push_back(brick(0, 0, 28, 1));
    // Now a breakable brick lies behind the wall as well, and the unreachable brick is the fault
    // reported.
    EXPECT_EQ(checkLevel(level).fault, LevelFault::UnreachableBrick);
    // One steel brick turned breakable opens the wall.
    level.bricks[0].strength = 7;
    // Keeps colour and strength in step, as the brick helper does. The brick at (-14, -10) leaves
    // an opening 4 units square once broken.
    level.bricks[0].colour = Red;
    EXPECT_TRUE(checkLevel(level).passed()) << levelFaultName(checkLevel(level).fault);
}

}  // namespace
