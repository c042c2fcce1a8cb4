/*
 * Condenses a session into one frame's view, picking the music from the phase number alone.
 */
#include "audio/SoundView.h"

#include "game/GameSession.h"

MusicPiece musicPieceFor(int phase) {
    switch (phase) {
        case PhaseNewGame:
        case PhaseCountdown:
        case PhasePlay:
        case PhaseLevelComplete:
            return MusicPiece::Drive;
        default:
            return MusicPiece::Calm;
    }
}

SoundView soundViewOf(const GameSession &session, const SoundSettings &settings, const Camera &listener,
                      bool menuShown) {
    // Events and settings are bound by reference, so both must outlive the view; the camera is
    // copied.
    return SoundView{session.events, musicPieceFor(session.phase), menuShown && session.gameInProgress(),
                     settings, listener};
}
