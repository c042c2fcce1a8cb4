/*
 * Raises real signals in the test process to check that a caught SIGTERM, SIGINT or SIGHUP is
 * noted instead of ending it. Dispositions and the noted signal are shared by the whole process,
 * so the fixture saves and clears them around each test.
 */
#include "app/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

namespace {

// Each test restores the dispositions it changed, so the order of tests does not matter.
class QuitSignalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], nullptr, &saved[i]);
        clearQuitSignal();
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], &saved[i], nullptr);
        clearQuitSignal();
    }

    static constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction saved[3]{};
};

TEST_F(QuitSignalsTest, EachQuitSignalIsNotedAndTheProcessLivesOn) {
    ASSERT_TRUE(catchQuitSignals());
    for (int signalNumber : kSignals) {
        // The first signal is kept until cleared, so without this the second round would still see
        // SIGTERM.
        clearQuitSignal();
        // raise returns only after the handler has run, so the result can be read at once.
        ASSERT_EQ(raise(signalNumber), 0);
        EXPECT_EQ(receivedQuitSignal(), signalNumber) << strsignal(signalNumber);
    }
}

TEST_F(QuitSignalsTest, TheFirstSignalIsKept) {
    ASSERT_TRUE(catchQuitSignals());
    raise(SIGHUP);
    raise(SIGTERM);
    EXPECT_EQ(receivedQuitSignal(), SIGHUP);
}

TEST_F(QuitSignalsTest, NothingIsNotedWithoutASignal) {
    ASSERT_TRUE(catchQuitSignals());
    EXPECT_EQ(receivedQuitSignal(), 0);
}

TEST_F(QuitSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    // As under nohup: the hangup must not end the game.
    signal(SIGHUP, SIG_IGN);
    // Must come after SIG_IGN is set, since catching looks at the disposition it finds.
    ASSERT_TRUE(catchQuitSignals());
    raise(SIGHUP);
    EXPECT_EQ(receivedQuitSignal(), 0);
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);

    raise(SIGTERM);
    EXPECT_EQ(receivedQuitSignal(), SIGTERM);
}

}  // namespace
