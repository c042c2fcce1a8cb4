#pragma once

#include <cstdint>
#include <vector>

// The two pieces of the game, as notes on a grid of sixteenth notes. The score
// is a pure function of the bar and step: the synthesiser asks for each step
// as it reaches it, so nothing is stored and the piece can be checked note by
// note without rendering a sample.
enum class MusicPiece { Calm, Drive, Count };

enum class Instrument : std::uint8_t { Pad, Bell, Bass, Kick, Snare, Hat, Lead, Count };

struct MusicNote {
    Instrument instrument = Instrument::Pad;
    std::uint8_t pitch = 60;       // MIDI note number; unused by the drums
    std::uint8_t lengthSteps = 1;  // how long it is held before its release
    std::uint8_t velocity = 100;   // 0 to 127
    bool operator==(const MusicNote &o) const {
        return instrument == o.instrument && pitch == o.pitch && lengthSteps == o.lengthSteps &&
               velocity == o.velocity;
    }
};

constexpr int kStepsPerBar = 16;
constexpr int kMostNotesPerStep = 12;

struct StepNotes {
    MusicNote notes[kMostNotesPerStep];
    int count = 0;
    void add(const MusicNote &note) {
        if (count < kMostNotesPerStep) {
            notes[count++] = note;
        }
    }
};

struct PieceShape {
    float beatsPerMinute;
    int bars;  // before it repeats
};

PieceShape pieceShape(MusicPiece piece);
// The notes that begin on this step of this bar (bar within 0..bars-1).
StepNotes notesAt(MusicPiece piece, int bar, int step);
