#pragma once

class GameSession;

// For the tests' pictures of every capsule and effect, never for play: with
// ZORVEX_TEST_CAPSULES set in the environment, each start of play in an
// Arcade game brings, for "row", one capsule of every kind in a row across
// the upper box, and for "effects", every timed effect that does not cancel
// another. Without the variable it does nothing.
void dropTestCapsules(GameSession &session);
