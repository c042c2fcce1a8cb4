#include "audio/synth/MusicScore.h"

namespace {

struct Chord {
    int root;      // bass note
    int tones[4];  // pad voicing, low to high
};

// Scrambles a bar and step into a number that decides small choices (which
// chord tone, whether a bell sounds): the same on every run, different
// wherever the bar differs, so no stretch of a piece repeats inside it.
unsigned scramble(unsigned a, unsigned b, unsigned salt) {
    unsigned h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu ^ salt * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

MusicNote note(Instrument instrument, int pitch, int length, int velocity) {
    MusicNote n;
    n.instrument = instrument;
    n.pitch = static_cast<std::uint8_t>(pitch);
    n.lengthSteps = static_cast<std::uint8_t>(length);
    n.velocity = static_cast<std::uint8_t>(velocity);
    return n;
}

// ---- Calm: the menus and the attract scene. D dorian, slow, airy. ----------

const Chord kCalmA[8] = {
    {38, {57, 60, 64, 65}},  // Dm9
    {34, {57, 62, 65, 69}},  // Bbmaj7
    {41, {57, 60, 64, 67}},  // Fmaj7
    {36, {55, 60, 62, 64}},  // Cadd9
    {38, {57, 60, 64, 65}},  // Dm9
    {34, {57, 62, 65, 69}},  // Bbmaj7
    {43, {57, 58, 62, 65}},  // Gm9
    {33, {55, 57, 62, 64}},  // A7sus4
};
const Chord kCalmB[8] = {
    {43, {58, 62, 65, 69}},  // Gm9
    {34, {57, 62, 65, 69}},  // Bbmaj7
    {38, {57, 60, 64, 65}},  // Dm9
    {33, {55, 60, 64, 67}},  // Am7
    {39, {55, 58, 62, 69}},  // Ebmaj7#11
    {34, {57, 62, 65, 69}},  // Bbmaj7
    {36, {57, 60, 64, 67}},  // C6
    {33, {55, 57, 62, 64}},  // A7sus4
};

// Five sections of eight bars: which progression, and how busy the bells are
// (out of 256 per step) and the bass.
struct CalmSection {
    const Chord *chords;
    unsigned bellDensity;
    bool bellsOnSixteenths;
    bool walkingBass;
    int bellOctave;
};
const CalmSection kCalmSections[5] = {
    {kCalmA, 35, false, false, 12}, {kCalmA, 80, false, false, 12}, {kCalmB, 110, false, true, 12},
    {kCalmA, 90, true, true, 24},   {kCalmB, 40, false, false, 12},
};

StepNotes calmNotes(int bar, int step) {
    StepNotes out;
    const CalmSection &section = kCalmSections[bar / 8];
    const Chord &chord = section.chords[bar % 8];
    if (step == 0) {
        for (int tone : chord.tones) {
            out.add(note(Instrument::Pad, tone, 16, 64));
        }
        out.add(note(Instrument::Bass, chord.root, section.walkingBass ? 6 : 14, 90));
    }
    if (section.walkingBass && step == 8) {
        out.add(note(Instrument::Bass, chord.root + 7, 4, 70));
    }
    if (section.walkingBass && step == 12) {
        out.add(note(Instrument::Bass, chord.root + 12, 4, 60));
    }
    const bool onGrid = section.bellsOnSixteenths || step % 2 == 0;
    const unsigned roll = scramble(static_cast<unsigned>(bar), static_cast<unsigned>(step), 1u);
    if (onGrid && (roll & 0xffu) < section.bellDensity) {
        const int tone = chord.tones[(roll >> 8) % 4] + section.bellOctave + ((roll >> 12) % 3 == 0 ? 12 : 0);
        out.add(note(Instrument::Bell, tone, 2, 50 + static_cast<int>((roll >> 16) % 40)));
    }
    return out;
}

// ---- Drive: play. A minor, four to the floor. --------------------------------

const Chord kDriveA[4] = {
    {45, {57, 60, 64, 69}},  // Am
    {41, {57, 60, 65, 69}},  // F
    {48, {55, 60, 64, 67}},  // C
    {43, {55, 59, 62, 67}},  // G
};
const Chord kDriveB[4] = {
    {45, {57, 60, 64, 69}},  // Am
    {41, {57, 60, 65, 69}},  // F
    {43, {55, 59, 62, 67}},  // G
    {40, {56, 59, 62, 64}},  // E7
};

enum DrivePart : unsigned {
    Kick = 1,
    Hats = 2,
    Snare = 4,
    Bass = 8,
    Pad = 16,
    Lead = 32,
    Roll = 64,    // snare fill over the last two bars of the section
    Sparse = 128  // quieter sixteenth hats, no off-beat accent
};

struct DriveSection {
    const Chord *chords;
    unsigned parts;
    int leadPattern;
};
const DriveSection kDriveSections[9] = {
    {kDriveA, Kick | Hats | Bass, 0},
    {kDriveA, Kick | Hats | Snare | Bass | Pad, 0},
    {kDriveA, Kick | Hats | Snare | Bass | Pad | Lead, 0},
    {kDriveB, Kick | Hats | Snare | Bass | Pad | Lead, 1},
    {kDriveA, Hats | Sparse | Pad | Lead, 2},
    {kDriveB, Kick | Hats | Bass | Roll, 0},
    {kDriveA, Kick | Hats | Snare | Bass | Pad | Lead, 3},
    {kDriveB, Kick | Hats | Snare | Bass | Pad | Lead | Roll, 1},
    {kDriveA, Kick | Hats | Bass | Pad, 0},
};

// Orders of the four chord tones for the lead's arpeggios.
const int kLeadPatterns[4][8] = {
    {0, 1, 2, 3, 2, 1, 2, 3},
    {3, 2, 1, 0, 1, 2, 3, 2},
    {0, 2, 1, 3, 0, 3, 1, 2},
    {0, 1, 3, 2, 3, 1, 2, 0},
};

StepNotes driveNotes(int bar, int step) {
    StepNotes out;
    const DriveSection &section = kDriveSections[bar / 8];
    const Chord &chord = section.chords[bar % 4];
    const unsigned parts = section.parts;
    const unsigned roll = scramble(static_cast<unsigned>(bar), static_cast<unsigned>(step), 2u);

    if ((parts & Kick) && step % 4 == 0) {
        out.add(note(Instrument::Kick, 36, 1, 120));
    }
    if (parts & Hats) {
        if (parts & Sparse) {
            out.add(note(Instrument::Hat, 80, 1, 40 + static_cast<int>(roll % 24)));
        } else if (step % 2 == 0) {
            out.add(note(Instrument::Hat, 80, 1, step % 4 == 2 ? 90 : 50));
        }
    }
    const bool fill = (parts & Roll) && bar % 8 >= 6;
    if ((parts & Snare) && step % 8 == 4 && !fill) {
        out.add(note(Instrument::Snare, 50, 1, 105));
    }
    if (fill && (step % 2 == 0 || bar % 8 == 7)) {
        // The fill grows louder towards the next section.
        const int growth = (bar % 8 - 6) * 16 + step;
        out.add(note(Instrument::Snare, 50, 1, 50 + growth * 2));
    }
    if ((parts & Bass) && step % 2 == 0) {
        // Eighths on the root, an octave leap now and then.
        const int leap = (step % 8 == 6 || (roll & 7u) == 0) ? 12 : 0;
        out.add(note(Instrument::Bass, chord.root - 12 + leap, 2, step % 4 == 0 ? 110 : 85));
    }
    if ((parts & Pad) && step == 0) {
        for (int tone : chord.tones) {
            out.add(note(Instrument::Pad, tone, 16, 52));
        }
    }
    if ((parts & Lead) && step % 2 == 0) {
        const int *pattern = kLeadPatterns[section.leadPattern];
        const int index = pattern[(step / 2) % 8];
        // Every other bar the line climbs an octave for its second half.
        const int octave = (bar % 2 == 1 && step >= 8) ? 24 : 12;
        // A few rests chosen per bar keep the line from sounding like a loop.
        if ((roll & 0xffu) >= 28u) {
            out.add(note(Instrument::Lead, chord.tones[index] + octave, 2,
                         70 + static_cast<int>((roll >> 8) % 30)));
        }
    }
    return out;
}

}  // namespace

PieceShape pieceShape(MusicPiece piece) {
    if (piece == MusicPiece::Drive) {
        return {128.0f, 72};  // 72 bars of 1.875 s: 135 s
    }
    return {76.0f, 40};  // 40 bars of about 3.16 s: 126 s
}

StepNotes notesAt(MusicPiece piece, int bar, int step) {
    const PieceShape shape = pieceShape(piece);
    if (bar < 0 || bar >= shape.bars || step < 0 || step >= kStepsPerBar) {
        return StepNotes();
    }
    return piece == MusicPiece::Drive ? driveNotes(bar, step) : calmNotes(bar, step);
}
