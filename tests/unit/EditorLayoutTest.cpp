// The editor's 2D layer in every window the game offers and a wide screen:
// the key help breaks only between a key and the next, the status lines
// stay under the frame-rate line and off the plan, and everything fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/EditorCamera.h"
#include "editor/model/EditorLayout.h"
#include "editor/model/EditorModel.h"
#include "editor/model/KeyHelp.h"
#include "editor/model/StatusLine.h"
#include "game/Field.h"

namespace {

struct WindowCase {
    int width;
    int height;
    int lineHeight;  // the game's font, scaled with the window
};

// The font's line is 27 pixels at 800 x 600 and scales with the 4:3 width.
const WindowCase kWindows[] = {
    {400, 300, 14}, {640, 480, 22}, {800, 600, 27}, {1024, 768, 35}, {1600, 1200, 54}, {2560, 1080, 49},
};

// A little wider than the font's average letter, so a fit here is a fit there.
TextWidth measureFor(int lineHeight) {
    return [lineHeight](const std::string &text) {
        return static_cast<int>(text.size()) * (lineHeight * 6 / 10);
    };
}

TEST(EditorKeyHelp, BreaksOnlyBetweenPairsAndFitsEveryWindow) {
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const TextWidth measure = measureFor(c.lineHeight);
        const int width = helpWidth(c.width);
        const std::vector<std::string> lines = wrapPairs(kEditorHelpPairs, kEditorHelpGap, width, measure);
        ASSERT_FALSE(lines.empty());
        size_t next = 0;  // the pairs come in order, each whole on one line
        for (const std::string &line : lines) {
            EXPECT_LE(measure(line), width) << line;
            size_t at = 0;
            while (at < line.size()) {
                ASSERT_LT(next, kEditorHelpPairs.size()) << line;
                ASSERT_EQ(line.compare(at, kEditorHelpPairs[next].size(), kEditorHelpPairs[next]), 0)
                    << "line \"" << line << "\" should go on with \"" << kEditorHelpPairs[next] << "\"";
                at += kEditorHelpPairs[next].size();
                ++next;
                if (at < line.size()) {
                    ASSERT_EQ(line.compare(at, 3, "   "), 0) << line;
                    at += 3;
                }
            }
        }
        EXPECT_EQ(next, kEditorHelpPairs.size());

        const EditorLayout layout =
            layoutEditor(c.width, c.height, c.lineHeight, static_cast<int>(lines.size()));
        EXPECT_GE(layout.help.top + EditorLayout::kMargin + static_cast<int>(lines.size()) * c.lineHeight, 0);
        EXPECT_LE(layout.help.top + EditorLayout::kMargin + static_cast<int>(lines.size()) * c.lineHeight,
                  c.height);
        // Half the window or more is left for the view.
        EXPECT_GE(layout.help.top, c.height / 2);
    }
}

TEST(EditorKeyHelp, APairWiderThanTheLineBreaksBetweenWords) {
    const TextWidth measure = measureFor(10);  // 6 pixels a letter
    const std::vector<std::string> lines = wrapPairs(
        {"C colour", "hold Space or middle to turn the view", "V size"}, kEditorHelpGap, 60, measure);
    const std::vector<std::string> expected = {"C colour", "hold Space", "or middle",
                                               "to turn",  "the view",   "V size"};
    EXPECT_EQ(lines, expected);
}

TEST(EditorLayout, StatusPlanAndHelpKeepApartInEveryWindow) {
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const TextWidth measure = measureFor(c.lineHeight);
        const int helpLines =
            static_cast<int>(wrapPairs(kEditorHelpPairs, kEditorHelpGap, helpWidth(c.width), measure).size());
        const EditorLayout layout = layoutEditor(c.width, c.height, c.lineHeight, helpLines);
        const EditorRect window{0, 0, c.width, c.height};

        // The frame-rate line is drawn at the corner, one line high.
        const EditorRect fps{0, 0, measure("FPS: 1000"), c.lineHeight};
        EXPECT_GE(layout.status.top, fps.bottom);
        EXPECT_FALSE(overlaps(fps, layout.plan));
        EXPECT_FALSE(overlaps(layout.status, layout.plan));
        EXPECT_FALSE(overlaps(layout.plan, layout.help));
        EXPECT_FALSE(overlaps(layout.status, layout.help));
        for (const EditorRect *r : {&layout.status, &layout.plan, &layout.help}) {
            EXPECT_GE(r->left, window.left);
            EXPECT_GE(r->top, window.top);
            EXPECT_LE(r->right, window.right);
            EXPECT_LE(r->bottom, window.bottom);
        }
        // The plan is a square, as the box is as deep as it is wide, and big enough to read.
        EXPECT_EQ(layout.plan.width(), layout.plan.height());
        EXPECT_GE(layout.plan.width(), 48);

        // The three status lines, with the longest refusal, fit under the frame-rate line.
        int lines = 2;
        for (Placement p : {Placement::OutsideField, Placement::NearPaddle, Placement::Overlaps}) {
            const std::vector<std::string> said = wrapWords(refusalText(p), layout.status.width(), measure);
            for (const std::string &line : said) {
                EXPECT_LE(measure(line), layout.status.width()) << line;
            }
            lines = std::max(lines, 2 + static_cast<int>(said.size()));
        }
        EXPECT_LE(layout.status.top + lines * c.lineHeight, layout.status.bottom);
    }
}

// Seen straight ahead, the box's outline at the nearest depth stays whole
// between the frame-rate line and the key help, shown or hidden, in every
// window; a click still lands where the outline is drawn.
TEST(EditorLayout, TheNearestOutlineKeepsClearOfTheFrameRateAndTheKeys) {
    for (const WindowCase &c : kWindows) {
        const TextWidth measure = measureFor(c.lineHeight);
        const int shownLines =
            static_cast<int>(wrapPairs(kEditorHelpPairs, kEditorHelpGap, helpWidth(c.width), measure).size());
        for (const int helpLines : {shownLines, 1}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", key help of " +
                         std::to_string(helpLines) + " lines");
            const EditorLayout layout = layoutEditor(c.width, c.height, c.lineHeight, helpLines);
            EditorCamera camera = EditorCamera::following(c.width / 2, c.height / 2, c.width, c.height);
            camera.framing = layout.framing;
            EXPECT_LE(layout.framing.scale, 1.0f);
            EXPECT_GT(layout.framing.scale, 0.4f) << "the box not shrunk to nothing";
            const float z = static_cast<float>(EditorModel::kNearestDepth);
            const float inset = 0.05f;  // where the outline is drawn
            for (const float x : {-field::kHalfWidth + inset, field::kHalfWidth - inset}) {
                for (const float y : {-field::kHalfHeight + inset, field::kHalfHeight - inset}) {
                    float ndcX = 0.0f, ndcY = 0.0f;
                    ASSERT_TRUE(camera.project(Vector3(x, y, z), c.width, c.height, ndcX, ndcY));
                    const float px = (ndcX + 1.0f) * 0.5f * static_cast<float>(c.width);
                    const float py = (1.0f - ndcY) * 0.5f * static_cast<float>(c.height);
                    // The frame-rate line is one line at the top; the line drawn is 2 pixels wide.
                    EXPECT_GT(py - 1.0f, static_cast<float>(c.lineHeight)) << x << "," << y;
                    EXPECT_LT(py + 1.0f, static_cast<float>(layout.help.top)) << x << "," << y;
                    EXPECT_GT(px - 1.0f, 0.0f) << x << "," << y;
                    EXPECT_LT(px + 1.0f, static_cast<float>(c.width)) << x << "," << y;
                    // The ray through that pixel meets the plane where the corner is.
                    Vector3 hit;
                    ASSERT_TRUE(meetPlane(
                        camera.eye,
                        camera.rayThrough(static_cast<int>(px), static_cast<int>(py), c.width, c.height), z,
                        hit));
                    EXPECT_NEAR(hit.x, x, 0.2f);
                    EXPECT_NEAR(hit.y, y, 0.2f);
                }
            }
        }
    }
    // The game's own view is neither scaled nor moved.
    const Camera game = Camera::following(Vector3());
    EXPECT_EQ(game.framing.scale, 1.0f);
    EXPECT_EQ(game.framing.raise, 0.0f);
}

// Hidden, the key help leaves one line that says how to bring it back; shown,
// it says how to hide it.
TEST(EditorKeyHelp, HHidesAndShowsTheKeys) {
    bool mentioned = false;
    for (const std::string &pair : kEditorHelpPairs) {
        mentioned = mentioned || pair.rfind("H hide", 0) == 0;
    }
    EXPECT_TRUE(mentioned);
    EXPECT_EQ(std::string(kEditorHelpHidden).rfind("H show", 0), 0u);
    const EditorLayout shown = layoutEditor(800, 600, 27, 5);
    const EditorLayout hidden = layoutEditor(800, 600, 27, 1);
    EXPECT_EQ(hidden.help.top, 600 - 27 - 2 * EditorLayout::kMargin);
    EXPECT_GT(hidden.help.top - shown.help.top, 100) << "most of the foot given back to the view";
    EXPECT_GT(hidden.framing.scale, shown.framing.scale) << "and the box drawn larger in it";
}

TEST(EditorLayout, WrapWordsBreaksALongPathBetweenCharacters) {
    const TextWidth measure = measureFor(10);
    const std::string text = "Editing /home/somebody/a/very/long/folder/name/mine.b3d now";
    const std::vector<std::string> lines = wrapWords(text, 90, measure);  // 15 letters a line
    const std::vector<std::string> expected = {"Editing", "/home/somebody/", "a/very/long/fol",
                                               "der/name/mine.b", "3d now"};
    EXPECT_EQ(lines, expected);
}

TEST(EditorLayout, PlanPointsPutTheBoxInThePlan) {
    const EditorRect plan{600, 10, 750, 160};
    const struct {
        float x, z;
        float px, py;
    } cases[] = {
        // The view down the box has +x on its left; so has the plan.
        {field::kHalfWidth, field::kPaddlePlane, 600.0f, 160.0f},  // near left: the foot of the plan
        {-field::kHalfWidth, field::kFarWall, 750.0f, 10.0f},      // far right: its top
        {0.0f, field::kFarWall / 2.0f, 675.0f, 85.0f},
    };
    for (const auto &c : cases) {
        const PlanPoint p = planPoint(plan, c.x, c.z);
        EXPECT_FLOAT_EQ(p.x, c.px) << c.x << "," << c.z;
        EXPECT_FLOAT_EQ(p.y, c.py) << c.x << "," << c.z;
    }
}

TEST(EditorPictures, GhostPulseBeatsGentlyBetweenItsBounds) {
    EXPECT_FLOAT_EQ(ghostPulse(0), 0.0f);
    EXPECT_NEAR(ghostPulse(kGhostPulseMs / 2), 1.0f, 1e-6f);
    float previous = ghostPulse(0);
    for (unsigned ms = 10; ms < 3 * kGhostPulseMs; ms += 10) {
        const float pulse = ghostPulse(ms);
        EXPECT_GE(pulse, 0.0f);
        EXPECT_LE(pulse, 1.0f);
        EXPECT_NEAR(pulse, ghostPulse(ms + kGhostPulseMs), 1e-6f);
        EXPECT_LT(std::abs(pulse - previous), 0.05f) << ms;  // no jumps at 10 ms a frame
        previous = pulse;
    }
}

TEST(EditorPictures, RemovedBrickFadesAwayThenIsGone) {
    EXPECT_FLOAT_EQ(removalFade(0), 1.0f);
    float previous = 1.0f;
    for (unsigned ms = 50; ms < kRemovalFadeMs; ms += 50) {
        EXPECT_LT(removalFade(ms), previous);
        EXPECT_GT(removalFade(ms), 0.0f);
        previous = removalFade(ms);
    }
    EXPECT_EQ(removalFade(kRemovalFadeMs), 0.0f);
    EXPECT_EQ(removalFade(60000), 0.0f);
}

TEST(EditorStatusLine, ARefusalGivesWayToTheUsualLineOnceSomethingWorks) {
    StatusLine status;
    status.setUsual("Editing mine.b3d");
    status.succeeded();
    EXPECT_EQ(status.text(), "Editing mine.b3d");
    status.refuse(refusalText(Placement::Overlaps));
    EXPECT_TRUE(status.refusing());
    EXPECT_EQ(status.text(), "Refused: another brick is in the way");
    status.refuse(refusalText(Placement::NearPaddle));  // refused again: still says why
    EXPECT_EQ(status.text(), "Refused: too near the paddle");
    status.succeeded();
    EXPECT_FALSE(status.refusing());
    EXPECT_EQ(status.text(), "Editing mine.b3d");
    // What a save said stays until something else is said.
    status.say("Saved 3 levels to mine.b3d");
    status.succeeded();
    EXPECT_EQ(status.text(), "Saved 3 levels to mine.b3d");
}

TEST(EditorStatusLine, EveryRefusalSaysWhyAndAllowedSaysNothing) {
    EXPECT_TRUE(refusalText(Placement::Allowed).empty());
    const std::string reasons[] = {refusalText(Placement::OutsideField), refusalText(Placement::NearPaddle),
                                   refusalText(Placement::Overlaps)};
    for (const std::string &reason : reasons) {
        EXPECT_EQ(reason.rfind("Refused: ", 0), 0u) << reason;
    }
    EXPECT_NE(reasons[0], reasons[1]);
    EXPECT_NE(reasons[1], reasons[2]);
    EXPECT_NE(reasons[0], reasons[2]);
}

}  // namespace
