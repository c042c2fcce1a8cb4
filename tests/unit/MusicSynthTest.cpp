#include "audio/synth/MusicSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = tone::kSampleRate;

float barSeconds(MusicPiece piece) {
    return 4.0f * 60.0f / pieceShape(piece).beatsPerMinute;
}

bool sameBar(MusicPiece piece, int a, int b) {
    for (int step = 0; step < kStepsPerBar; ++step) {
        const StepNotes x = notesAt(piece, a, step);
        const StepNotes y = notesAt(piece, b, step);
        if (x.count != y.count || !std::equal(x.notes, x.notes + x.count, y.notes)) {
            return false;
        }
    }
    return true;
}

std::vector<float> renderPlayer(SongPlayer &player, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(2 * seconds * kRate), 0.0f);
    player.render(out.data(), static_cast<int>(out.size() / 2), 1.0f);
    return out;
}

float peakOf(const std::vector<float> &s, std::size_t first = 0, std::size_t last = ~std::size_t(0)) {
    float peak = 0.0f;
    for (std::size_t i = first; i < std::min(last, s.size()); ++i) {
        peak = std::max(peak, std::fabs(s[i]));
    }
    return peak;
}

// Largest jump between neighbouring samples of one channel in [first, last).
float largestStep(const std::vector<float> &s, std::size_t first, std::size_t last) {
    float step = 0.0f;
    for (std::size_t i = first + 2; i < std::min(last, s.size()); ++i) {
        step = std::max(step, std::fabs(s[i] - s[i - 2]));
    }
    return step;
}

double rmsOf(const std::vector<std::int16_t> &s) {
    double sum = 0.0;
    for (std::int16_t v : s) {
        sum += static_cast<double>(v) * v;
    }
    return std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

}  // namespace

class MusicPieceTest : public ::testing::TestWithParam<MusicPiece> {};

// At least two minutes before anything repeats: the whole piece is that long,
// and no shift of it by whole bars gives the same notes back.
TEST_P(MusicPieceTest, LastsTwoMinutesWithoutAnEarlierRepeat) {
    const MusicPiece piece = GetParam();
    const int bars = pieceShape(piece).bars;
    EXPECT_GE(bars * barSeconds(piece), 120.0f);
    for (int shift = 1; shift < bars; ++shift) {
        bool repeats = true;
        for (int bar = 0; bar < bars && repeats; ++bar) {
            repeats = sameBar(piece, bar, (bar + shift) % bars);
        }
        EXPECT_FALSE(repeats) << "repeats after " << shift << " bars";
    }
    SongPlayer player(piece);
    EXPECT_NEAR(static_cast<double>(player.loopFrames()) / kRate, bars * barSeconds(piece), 0.001);
}

// Across the repeat the sound goes on as anywhere else: the notes of bar 0
// start on time while the last bar's notes ring on, and nothing jumps.
TEST_P(MusicPieceTest, RepeatsWithoutASeam) {
    SongPlayer player(GetParam());
    // From the start of the last bar but one, so its notes are under way.
    const float before = 2.0f * barSeconds(GetParam());
    const std::int64_t beforeFrames =
        player.loopFrames() - 2 * (player.loopFrames() / pieceShape(GetParam()).bars);
    player.seek(beforeFrames);
    const std::vector<float> out = renderPlayer(player, before + 2.0f);
    EXPECT_NEAR(static_cast<double>(player.position()) / kRate, 2.0, 0.01);

    const std::size_t seam = static_cast<std::size_t>(2 * (player.loopFrames() - beforeFrames));
    const std::size_t near = 2 * kRate / 100;  // 10 ms each side
    const float atSeam = std::max(largestStep(out, seam - near, seam + near),
                                  largestStep(out, seam - near + 1, seam + near + 1));
    const float elsewhere =
        std::max(largestStep(out, 0, seam - near), largestStep(out, seam + near, out.size()));
    EXPECT_LE(atSeam, elsewhere);
    // Both sides of the seam sound.
    EXPECT_GT(peakOf(out, seam - kRate, seam), 0.01f);
    EXPECT_GT(peakOf(out, seam, seam + kRate), 0.01f);
}

TEST_P(MusicPieceTest, SoundsWellBelowFullScale) {
    MusicMixer mixer;
    mixer.setPiece(GetParam());
    std::vector<std::int16_t> out(2 * 20 * kRate);
    mixer.render(out.data(), static_cast<int>(out.size() / 2));
    // The stretch after the crossfade has settled.
    const std::vector<std::int16_t> tail(out.begin() + 2 * 4 * kRate, out.end());
    int peak = 0;
    for (std::int16_t v : tail) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    const double peakDb = 20.0 * std::log10(std::max(peak, 1) / 32768.0);
    const double rmsDb = 20.0 * std::log10(std::max(rmsOf(tail), 1e-9));
    EXPECT_LE(peakDb, -6.0);  // the effects sit on top
    EXPECT_GE(rmsDb, -36.0);
}

INSTANTIATE_TEST_SUITE_P(BothPieces, MusicPieceTest, ::testing::Values(MusicPiece::Calm, MusicPiece::Drive));

TEST(MusicMixer, CrossfadesOnAChangeOfPieceAndDucksUnderThePauseMenu) {
    MusicMixer mixer;
    std::vector<std::int16_t> block(2 * kRate);
    mixer.render(block.data(), kRate);
    EXPECT_EQ(mixer.pieceGain(MusicPiece::Calm), 1.0f);
    EXPECT_EQ(mixer.pieceGain(MusicPiece::Drive), 0.0f);

    mixer.setPiece(MusicPiece::Drive);
    mixer.render(block.data(), kRate);  // halfway through the crossfade
    EXPECT_NEAR(mixer.pieceGain(MusicPiece::Calm), 0.5f, 0.01f);
    EXPECT_NEAR(mixer.pieceGain(MusicPiece::Drive), 0.5f, 0.01f);
    mixer.render(block.data(), kRate);
    EXPECT_EQ(mixer.pieceGain(MusicPiece::Calm), 0.0f);
    EXPECT_EQ(mixer.pieceGain(MusicPiece::Drive), 1.0f);
    const double open = rmsOf(block);

    mixer.setDucked(true);
    mixer.render(block.data(), kRate / 2);
    EXPECT_NEAR(mixer.duckGain(), MusicMixer::kDuckedGain, 1e-4f);
    mixer.render(block.data(), kRate);
    EXPECT_LT(rmsOf(block), open * 0.5);
    EXPECT_GT(rmsOf(block), 0.0);
}
