// Announcements: which shows, when a high score is worth one, where they go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/Announcement.h"

namespace {

TEST(MessageShownNow, TheLastDueOneNoneWhileAllWait) {
    const std::vector<Message> waiting = {{"2...", -0.1f, 0.7f}, {"1...", -0.8f, 0.7f}};
    EXPECT_EQ(messageShownNow(waiting), nullptr);
    EXPECT_EQ(messageShownNow({}), nullptr);
    const std::vector<Message> queue = {{"3...", 0.6f, 0.7f}, {"2...", 0.0f, 0.7f}, {"1...", -0.7f, 0.7f}};
    ASSERT_NE(messageShownNow(queue), nullptr);
    EXPECT_EQ(messageShownNow(queue)->text, "2...");
}

// Scores after successive hits of ten points, against one table per case; the
// places announced on the way (0: none).
TEST(HighScoreNotice, OnEnteringPastARealEntryAndOnReachingTheTopAtMost) {
    const struct {
        const char *what;
        std::vector<int> table;
        std::vector<int> placesAt;  // by score / 10 - 1, for scores 10 ... 10 * size
    } cases[] = {
        {"an empty table", std::vector<int>(10, 0), std::vector<int>(30, 0)},
        {"a full table", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"a table of three", {0, 0, 0, 0, 0, 0, 0, 30, 30, 70}, {0, 0, 0, 2, 0, 0, 0, 1, 0, 0}},
        {"one entry, topped at once", {0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, {0, 0, 1, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        HighScoreNotice notice;
        notice.reset();
        std::vector<int> places;
        for (size_t hit = 1; hit <= c.placesAt.size(); ++hit) {
            places.push_back(notice.placeToAnnounce(c.table, 10 * static_cast<int>(hit)));
        }
        EXPECT_EQ(places, c.placesAt) << c.what;
    }

    // A new game may be announced again; a score that jumps past several
    // entries at once is announced at the place it lands on.
    HighScoreNotice notice;
    const std::vector<int> table = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    EXPECT_EQ(notice.placeToAnnounce(table, 55), 6);
    EXPECT_EQ(notice.placeToAnnounce(table, 95), 0);
    notice.reset();
    EXPECT_EQ(notice.placeToAnnounce(table, 95), 2);
    EXPECT_EQ(notice.placeToAnnounce(table, 100), 0) << "equal to the top is not above it";
    EXPECT_EQ(notice.placeToAnnounce(table, 105), 1);
}

TEST(AnnouncementAlpha, OpaqueForMostOfALifeWithShortFades) {
    const struct {
        float age, duration, alpha;
    } cases[] = {
        // A countdown number: a tenth of its life in, a fifth out.
        {0.0f, 0.6666667f, 0.0f},
        {0.0333333f, 0.6666667f, 0.5f},
        {0.0666667f, 0.6666667f, 1.0f},
        {0.5f, 0.6666667f, 1.0f},
        {0.6f, 0.6666667f, 0.5f},
        {0.6666667f, 0.6666667f, 0.0f},
        // A four-second notice: in and out within moments, not its tenths.
        {0.075f, 4.0f, 0.5f},
        {0.15f, 4.0f, 1.0f},
        {3.5f, 4.0f, 1.0f},
        {3.8f, 4.0f, 0.5f},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(announcementAlpha(Message{"", c.age, c.duration}), c.alpha, 1e-4f)
            << c.age << " of " << c.duration;
    }
}

// Every window the game opens (the five modes and full screens of today's
// shapes) with text of the size the game's scaled font gives there.
class AnnouncementPlaces : public ::testing::TestWithParam<ScreenSize> {
protected:
    ScreenSize window() const { return GetParam(); }
    // The large font is 9% of the 4:3 middle's height tall (54 pixels at
    // 800 x 600); a little taller here, to leave room.
    TextSize text(float widthShare) const {
        const int height = fourThirdsWidth(window()) * 3 / 4 / 11;
        return {static_cast<int>(static_cast<float>(fourThirdsWidth(window())) * widthShare), height};
    }
    int wheelsBottom() const { return 4 * (fourThirdsWidth(window()) / 32); }
    // Where the paddle at the centre stands: the window's middle tenth (its
    // half-height of 1 seen from 24 units off, under a 45 degree lens).
    int paddleTop() const { return window().height * 9 / 20; }
};

TEST_P(AnnouncementPlaces, CentredBetweenTheWheelsAndThePaddleRisingHalfItsHeight) {
    const TextSize size = text(0.3f);
    const int rim = announcementRim(size.height);
    const TextPlace first = placeMessage(window(), size, Message{"Go!", 0.0f, 2.0f}, nullptr);
    const TextPlace last = placeMessage(window(), size, Message{"Go!", 1.999f, 2.0f}, nullptr);
    for (const TextPlace &p : {first, last}) {
        EXPECT_LE(std::abs((p.right - p.left) - size.width), 1);
        EXPECT_LE(std::abs((p.left + p.right) - window().width), 1) << "centred across";
        EXPECT_EQ(p.bottom - p.top, size.height);
        EXPECT_GT(p.top - rim, wheelsBottom()) << "clear of the score wheels";
        EXPECT_LT(p.bottom + rim, paddleTop()) << "clear of the paddle";
    }
    EXPECT_NEAR(first.top - last.top, size.height / 2, 1.0) << "risen by half its height";
    const TextPlace banner = placeBanner(window(), text(0.6f), Message{"Level 9 Complete!", 1.0f, 2.0f});
    EXPECT_EQ(banner.top, first.top) << "the banner stands where messages start";
    EXPECT_EQ(banner.alpha, 1.0f);
}

TEST_P(AnnouncementPlaces, UnderABannerTheCountdownStandsBelowItClearOfBothRims) {
    const TextSize bannerSize = text(0.6f);
    const TextSize countdown = text(0.15f);
    const TextPlace banner = placeBanner(window(), bannerSize, Message{"Level 9 Complete!", 0.4f, 2.0f});
    for (const float progress : {0.0f, 0.5f, 0.99f}) {
        const TextPlace message =
            placeMessage(window(), countdown, Message{"3...", progress * 0.6666667f, 0.6666667f}, &banner);
        EXPECT_GT(message.top - announcementRim(countdown.height),
                  banner.bottom + announcementRim(bannerSize.height))
            << progress;
        EXPECT_LT(message.bottom + announcementRim(countdown.height), paddleTop());
        EXPECT_LE(std::abs((message.left + message.right) - window().width), 1);
        EXPECT_EQ(message.top,
                  placeMessage(window(), countdown, Message{"3...", 0.0f, 0.6666667f}, &banner).top)
            << "it does not rise";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AnnouncementPlaces,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{800, 600}, ScreenSize{1024, 768},
                                           ScreenSize{1280, 960}, ScreenSize{1600, 1200},
                                           ScreenSize{1920, 1080}, ScreenSize{1366, 768},
                                           ScreenSize{2560, 1080}, ScreenSize{1280, 1024}),
                         [](const ::testing::TestParamInfo<ScreenSize> &info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
