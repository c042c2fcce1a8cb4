#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "audio/synth/MusicScore.h"
#include "audio/synth/Tone.h"

// Plays one piece from its score, sample by sample, for ever: when the score
// ends it starts again at bar 0 while the notes still sounding ring on, so the
// repeat has no seam. Allocates only when constructed.
class SongPlayer {
public:
    explicit SongPlayer(MusicPiece piece);

    // Adds `frames` stereo frames (left, right interleaved) times `gain` into `out`.
    void render(float *out, int frames, float gain);

    std::int64_t loopFrames() const { return loopLength; }
    std::int64_t position() const { return framePosition; }  // within the loop
    // Jumps to a frame of the loop with every voice silent (for tests and tools).
    void seek(std::int64_t frame);

private:
    struct Voice {
        bool active = false;
        Instrument instrument = Instrument::Pad;
        float frequency = 0.0f;
        float level = 0.0f;
        float panLeft = 0.7f;
        float panRight = 0.7f;
        float age = 0.0f;          // seconds since the note began
        float holdSeconds = 0.0f;  // when its release begins
        float phases[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        tone::LowPass filter;
    };

    void startStep(int stepInLoop);
    void startNote(const MusicNote &note);
    // One sample of a voice, already enveloped; false once it has died away.
    bool voiceSample(Voice &voice, float &sample);

    MusicPiece piece;
    int barCount;
    double framesPerStep;
    std::int64_t loopLength;
    std::int64_t framePosition = 0;
    int nextStep = 0;  // the step whose notes start next, within the loop
    std::array<Voice, 40> voices{};
    int panTurn = 0;
    tone::Noise noise{12345u};
    tone::LowPass noiseBody;
    // A stereo echo for the bells and the lead, for a sense of space.
    std::vector<float> echoLeft;
    std::vector<float> echoRight;
    std::size_t echoAt = 0;
};

// The music as the player hears it: both pieces, a crossfade when the piece
// changes, and a dip while the game is paused under the menu. Renders 16-bit
// stereo for the device. Safe to drive from one thread while another renders
// only through the atomics the owner keeps; this class itself is single-threaded.
class MusicMixer {
public:
    static constexpr float kCrossfadeSeconds = 2.0f;
    static constexpr float kDuckSeconds = 0.3f;
    static constexpr float kDuckedGain = 0.3f;
    // The calm piece is sparser; it is lifted to sit as loud as the driving one.
    // Both peak some 7 dB under full scale, which leaves the effects room on top.
    static constexpr float kPieceGains[2] = {1.6f, 1.0f};

    MusicMixer();

    void setPiece(MusicPiece piece) { target = piece; }
    void setDucked(bool ducked_) { ducked = ducked_; }

    void render(std::int16_t *out, int frames);
    float pieceGain(MusicPiece piece) const { return gains[static_cast<int>(piece)]; }
    float duckGain() const { return duck; }

private:
    std::array<SongPlayer, 2> players;
    std::array<float, 2> gains{1.0f, 0.0f};
    MusicPiece target = MusicPiece::Calm;
    bool ducked = false;
    float duck = 1.0f;
    std::vector<float> mix;
};
