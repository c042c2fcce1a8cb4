#pragma once

#include "audio/synth/MusicScore.h"
#include "game/Camera.h"
#include "game/GameEvents.h"
#include "game/SoundSettings.h"

class GameSession;

// What one frame makes heard, handed to the sound system in place of the
// session: the frame's events, the music the game calls for, the player's
// choices and the camera the listener stands at. Built on the stack right
// before SoundSystem::frame and gone after it.
struct SoundView {
    const GameEventQueue &events;
    MusicPiece piece;
    bool musicDucked;  // a game waits behind the menu
    const SoundSettings &settings;
    Camera listener;  // at the eye, facing where it looks
};

// The drive piece from a new game to a finished level, the calm one else.
MusicPiece musicPieceFor(int phase);

// The session's frame, heard from `listener`; the music is ducked while a game
// waits behind the menu.
SoundView soundViewOf(const GameSession &session, const SoundSettings &settings, const Camera &listener,
                      bool menuShown);
