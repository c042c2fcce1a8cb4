#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Announcement.h"
#include "game/Arcade.h"
#include "game/Ball.h"
#include "game/Difficulty.h"
#include "game/FrameTimer.h"
#include "game/GameEvents.h"
#include "game/GameRandom.h"
#include "game/Level.h"
#include "game/Message.h"
#include "game/Paddle.h"
#include "game/ScoreBoard.h"

// Phases of a game. `phase` also serves as the application state: the frame
// loop ends at PhaseQuit.
enum Phase {
    PhaseAttract = 0,        // no game: the menu over the attract level with three orbiting balls
    PhaseNewGame = 1,        // resets for a new game, passes to the countdown in the same frame
    PhaseCountdown = 2,      // "3...", "2...", "1..." with one ball held on the paddle
    PhasePlay = 3,           // the balls fly
    PhaseLevelComplete = 4,  // loads the next level, passes to the countdown in the same frame
    PhaseGameOver = 5,       // "Game Over!" for 4 seconds, then attract; at once when ended from the menu
    PhaseQuit = 7,
};

// The state machine of a game and the play on top of it. GameApp calls
// update() once per frame; the menus call enterPhase(), launchHeldBalls() and
// paddle.followMouse().
class GameSession {
public:
    static constexpr int kHighScoreCount = 10;
    static constexpr int kPointsPerHit = 10;
    static constexpr int kBricksPerExtraBall = 10;
    static constexpr float kBaseLaunchSpeed = 16.0f;
    // A ball touching no breakable brick this long is turned a little, under
    // either rules and whatever paddle touches came in between: no level may
    // hold a ball in a loop that needs no player.
    static constexpr float kTrapSeconds = 15.0f;
    static constexpr float kNudgeDegrees = 8.0f;

    GameSession();

    // One frame. frameTimer must be set. `paused`: the menus cover the game;
    // the phase clock and the balls stand still, bricks and wheels go on.
    void update(bool paused);
    void enterPhase(int newPhase);

    // One message at a time: one due now (age >= 0) replaces every message,
    // shown or waiting; one for later (negative age) waits behind the others
    // and, once due, replaces the one shown then.
    void postMessage(std::string text, float age, float duration);
    // Ages the messages and the level banner by `step`, dropping those whose
    // time is up. The update does it in the frames that show them (the menu is
    // hidden).
    void ageMessages(float step);
    // No message and no banner left: a new game, the attract phase.
    void clearMessages();
    void insertHighScore(int score);
    // True in the phases the menus treat as a game in progress.
    bool gameInProgress() const;

    Ball makeLaunchBall() const;
    void launchHeldBalls();
    void updatePlay(bool paused);

    // Phase handlers, one per phase with work to do.
    void updateAttract();
    void updateNewGame();
    void updateCountdown(bool paused);
    void updateLevelComplete();
    void updateGameOver(bool paused);

    int phase = PhaseAttract;          // Phase
    FrameTimer *frameTimer = nullptr;  // owned by GameApp
    float phaseTime = 0.0f;            // seconds in this phase, not paused
    Paddle paddle;
    ScoreBoard scoreBoard;
    int bricksBroken = 0;         // since the last extra ball or lost life
    std::vector<int> highScores;  // ascending, ten entries
    // Arcade games' own table, alike in form; Classic's is never touched by them.
    std::vector<int> arcadeHighScores;
    // The table the rules of the running game enter and announce scores in.
    std::vector<int> &keptScores() { return rules == Rules::Arcade ? arcadeHighScores : highScores; }
    std::vector<Message> messages;
    Message banner;  // a finished level's, across the next countdown; empty text: none
    std::vector<Ball> balls;
    LevelSet levels;
    // Endless: the game's levels are made from gameSeed and the level number;
    // `levels` still gives the attract level.
    bool endless = false;
    // The level a game plays as its levelCounter-th (from 0).
    Level levelAt(int counter) const;
    Level currentLevel;  // a copy: its bricks break during play
    int levelCounter = 0;
    int breakableCount = 0;
    double unsimulatedTime = 0.0;  // play time not yet run as whole ticks
    GameEventQueue events;         // what this frame made happen; read and cleared by the app
    // False in the editor's test play: the game over enters no high score and
    // no "#N High Score!" is announced. The extra lives stay: they are play.
    bool scoresKept = true;
    // Which "#N High Score!" this game has had; reset by the new game.
    HighScoreNotice highScoreNotice;
    // Set by the game over whose score entered the table, for the app to keep
    // the score at once and ask for a name; the app clears it.
    bool newHighScore = false;
    // Seconds the flying balls still stand still after the menu was closed on
    // them; the paddle moves meanwhile.
    float resumeHold = 0.0f;
    // Play ticks run since the new game: a replay's clock. Counted, never read by the rules.
    std::uint32_t ticksPlayed = 0;
    // The menus launched the held balls since the last update: a replay keeps it.
    bool launchAsked = false;

    // The rules of the next new game and of the one running. Classic draws no
    // random number: only Arcade uses `random`.
    Rules rules = Rules::Classic;
    // Chosen beside the rules, for the next new game and the one running.
    Difficulty difficulty = Difficulty::Normal;
    const DifficultyNumbers &numbers() const { return difficultyNumbers(difficulty); }
    // The paddle's size in force when no effect changes it.
    Vector3 paddleHalfSize() const;
    // Set before a new game; the new game seeds `random` with it, so that the
    // seed and the player's inputs replay the game exactly.
    std::uint64_t gameSeed = 1;
    GameRandom random;
    ArcadeState arcade;  // capsules, effect timers, speed creep; empty in Classic

    // The Arcade rules' steps, which the play update calls; public for tests.
    // A capsule of `kind` reaches the paddle: its effect starts, renews, or
    // cancels its running opposite.
    void catchCapsule(CapsuleKind kind, const Vector3 &where = Vector3());
    // Capsules fall and meet the paddle; effect timers run down.
    void advanceArcade(float seconds);
    // What every flying ball's speed is held at in Arcade.
    float arcadeBallSpeed() const;

private:
    float frameStep() const { return frameTimer->step; }
    // Trims or pads `balls` with zero balls to exactly `count`.
    void setBallCount(size_t count);
    void countHit(const Brick &brick);
    // After a counted hit's points: a high score worth saying, and the extra
    // life the points gave, one after the other.
    void announceHit(bool extraLife);
    // One move of every ball through `seconds` of play, with its contacts.
    void moveBalls(float seconds);
    float fastestBallSpeed() const;
    bool ballInFlight() const;
    // The menu just closed on balls in flight: hold them a moment, say so.
    void holdAfterResume();
    bool arcadeRules() const { return rules == Rules::Arcade; }
    void releaseCapsule(const Vector3 &where);
    void creepArcadeSpeed();
    void endEffect(CapsuleKind kind);
    void endAllEffects();
    void resetArcade();
    void fitPaddleToEffects();
    void splitBalls();
    void keepArcadeSpeed(Ball &ball) const;
    void nudgeIfTrapped(Ball &ball);

    bool pausedLastFrame = false;
};

// Wall contacts: sets the sign of the velocity component away from the wall.
// Returns true when the ball has passed the lost line behind the paddle.
bool bounceOffWalls(Ball &ball);
// Sends the ball off the paddle in a direction that depends only on where it
// meets it, `boost` faster (Normal's 0.25 unless the difficulty says otherwise).
void bounceOffPaddle(Ball &ball, const Paddle &paddle, float boost = 0.25f);
