// The press that ends a test play never also reaches the editor, however the
// SDK delivers it: early, late, repeating, or after its release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/PressFilter.h"

namespace {

constexpr int kEscape = 0xff1b;
constexpr int kSpace = 0x20;

// One step of what reaches the editor around the end of a test play.
struct Step {
    enum Kind { Down, Repeat, Up, TestPlayEnds } kind;
    bool polledDown = false;  // for TestPlayEnds: the key's polled state then
};

// What the editor makes of the presses after the test play has ended: 'a'
// for each it acts on, '-' for each it ignores. Those before went to the test
// play, and the editor drops them with the rest of what came meanwhile.
std::string run(const std::vector<Step> &steps) {
    PressFilter filter;
    filter.actOncePerPress(kEscape);
    std::string acted;
    bool ended = false;
    int repeat = 0;
    for (const Step &step : steps) {
        switch (step.kind) {
            case Step::Down:
            case Step::Repeat: {
                repeat = step.kind == Step::Down ? 0 : repeat + 1;
                const bool acts = filter.pressed(kEscape, repeat);
                if (ended) {
                    acted += acts ? 'a' : '-';
                }
                break;
            }
            case Step::Up:
                filter.released(kEscape);
                break;
            case Step::TestPlayEnds:
                filter.ignoreUntilReleased(kEscape, step.polledDown);
                ended = true;
                break;
        }
    }
    return acted;
}

TEST(PressFilter, TheEscapeThatEndsATestPlayIsNeverTheEditors) {
    const Step down{Step::Down}, repeat{Step::Repeat}, up{Step::Up};
    const Step endsHeld{Step::TestPlayEnds, true}, endsUp{Step::TestPlayEnds, false};
    const struct {
        const char *what;
        std::vector<Step> steps;
        const char *expected;
    } cases[] = {
        // Read by polling before its event came: the press arrives after the end.
        {"polled ahead of its event", {endsHeld, down, up, down}, "-a"},
        {"delivered and held on", {down, endsHeld, repeat, up, down}, "-a"},
        {"held long: the key repeats", {down, endsHeld, repeat, repeat, repeat, up, down}, "---a"},
        // Press and release delivered before the editor takes over.
        {"a tap already over", {down, up, endsUp, down}, "a"},
        {"a tap whose release the poll saw first", {down, endsUp, up, down}, "a"},
        // Escape acts once however long it is held.
        {"a fresh press held", {endsUp, down, repeat, repeat, up, down}, "a--a"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(c.steps), c.expected) << c.what;
    }
}

TEST(PressFilter, OtherKeysRepeatAndAreNotHeldBack) {
    PressFilter filter;
    filter.actOncePerPress(kEscape);
    filter.ignoreUntilReleased(kEscape, true);
    EXPECT_TRUE(filter.pressed(kSpace, 0));
    EXPECT_TRUE(filter.pressed(kSpace, 1));  // a held Page Up goes on moving the plane
    EXPECT_FALSE(filter.pressed(kEscape, 0));
    filter.released(kEscape);
    EXPECT_TRUE(filter.pressed(kEscape, 0));
}

TEST(PressFilter, MouseButtonsAreKeysOfTheirOwn) {
    PressFilter filter;
    const int right = PressFilter::mouseButton(1);
    filter.ignoreUntilReleased(right, true);
    EXPECT_TRUE(filter.pressed(1, 0));  // the key numbered 1 is not the right button
    EXPECT_FALSE(filter.pressed(right, 0));
    filter.released(right);
    EXPECT_TRUE(filter.pressed(right, 0));
    EXPECT_NE(PressFilter::mouseButton(0), PressFilter::mouseButton(1));
    EXPECT_LT(PressFilter::mouseButton(0), 0);
}

}  // namespace
