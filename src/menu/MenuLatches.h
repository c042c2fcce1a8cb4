#pragma once

// ---------------------------------------------------------------------------
// The input latch: a program-wide flag, false at start, written only by the
// menu input step (menu/MenuInput.cpp).
//
// clickLatch: set while the left mouse button is held after it has clicked a
//   menu item or launched the balls. A press that hides the menu therefore
//   launches nothing; a fresh press is needed.
//
// Escape and the right button need no latch: they are read as presses from
// the SDK's key-down signals (MenuSystem::presses, menu/PressedKeys.h), each
// handled once in the frame after it, so a tap shorter than a frame still
// shows or hides the menu and a key held down acts once.
//
// The other program-wide values (the theme colour, the current vertex pool
// and its buffer-object switch) live together in game/ProgramWide.h.
inline bool clickLatch = false;
// ---------------------------------------------------------------------------
