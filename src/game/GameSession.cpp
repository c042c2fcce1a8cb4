#include "game/GameSession.h"

#include "game/Translate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/Field.h"
#include "game/LevelGenerator.h"
#include "game/ScoreNames.h"

namespace {

// Enough that a long game never grows these while it runs.
constexpr size_t kReservedBalls = 64;
constexpr size_t kReservedMessages = 16;
// More capsules than ever fall at once: dropping one allocates nothing.
constexpr size_t kReservedCapsules = 32;

constexpr float kCountdownSeconds = 2.0f;
constexpr float kGameOverSeconds = 4.0f;
constexpr float kCountdownMessageSeconds = 0.6666667f;

constexpr double kOrbitRadiansPerMillisecond = 0.00125;
constexpr double kThirdTurn = 2.0943951023333334;
constexpr double kTwoThirdsTurn = 4.188790204666667;
constexpr float kOrbitRadius = 10.0f;
constexpr float kOrbitDepth = 6.0f;

}  // namespace

GameSession::GameSession() : highScores(kHighScoreCount, 0), arcadeHighScores(kHighScoreCount, 0) {
    balls.reserve(kReservedBalls);
    messages.reserve(kReservedMessages);
    arcade.capsules.reserve(kReservedCapsules);
}

void GameSession::update(bool paused) {
    frameTimer->tick();
    const float step = frameStep();
    if (!paused) {
        phaseTime += step;
    }

    switch (phase) {
        case PhaseAttract:
            updateAttract();
            break;
        case PhaseNewGame:
            updateNewGame();
            break;
        case PhaseCountdown:
            updateCountdown(paused);
            break;
        case PhasePlay:
            updatePlay(paused);
            break;
        case PhaseLevelComplete:
            updateLevelComplete();
            break;
        case PhaseGameOver:
            updateGameOver(paused);
            break;
        default:  // PhaseQuit: the frame loop is about to end
            break;
    }

    // Bricks keep shrinking and the wheels keep rolling behind the menu too.
    breakableCount = 0;
    for (Brick &brick : currentLevel.bricks) {
        brick.advance(step);
        if (brick.state != Gone && brick.strength > 0) {
            ++breakableCount;
        }
    }
    scoreBoard.rollWheels(step);
    pausedLastFrame = paused;
    launchAsked = false;
}

void GameSession::enterPhase(int newPhase) {
    phase = newPhase;
    phaseTime = 0.0f;
    unsimulatedTime = 0.0;
    resumeHold = 0.0f;
    switch (newPhase) {
        case PhaseAttract:
            // The menu over the attract level shows nothing of a game.
            clearMessages();
            break;
        case PhaseCountdown:
            postMessage("3...", 0.0f, kCountdownMessageSeconds);
            postMessage("2...", -0.6666667f, kCountdownMessageSeconds);
            postMessage("1...", -1.3333334f, kCountdownMessageSeconds);
            break;
        case PhasePlay:
            postMessage(tr("Go!"), 0.0f, 2.0f);
            events.push(GameEventKind::Go);
            break;
        case PhaseLevelComplete:
            events.push(GameEventKind::LevelComplete);
            break;
        case PhaseGameOver:
            postMessage(tr("Game Over!"), 0.0f, 4.0f);
            events.push(GameEventKind::GameOver);
            if (scoresKept) {
                newHighScore = scoreEntersTable(keptScores(), scoreBoard.score);
                insertHighScore(scoreBoard.score);
            }
            break;
        default:
            break;
    }
}

void GameSession::postMessage(std::string text, float age, float duration) {
    if (age >= 0.0f) {
        messages.clear();
    }
    messages.push_back(Message{std::move(text), age, duration});
}

void GameSession::ageMessages(float step) {
    // The last message due is the one shown; those due before it are replaced.
    size_t shown = messages.size();
    for (size_t i = 0; i < messages.size(); ++i) {
        messages[i].age += step;
        if (messages[i].age >= 0.0f) {
            shown = i;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        Message &message = messages[i];
        const bool replaced = message.age >= 0.0f && i != shown;
        if (message.age < message.duration && !replaced) {
            if (kept != i) {
                messages[kept] = std::move(message);
            }
            ++kept;
        }
    }
    messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(kept), messages.end());

    if (!banner.text.empty()) {
        banner.age += step;
        if (banner.age >= banner.duration) {
            banner.text.clear();
        }
    }
}

void GameSession::clearMessages() {
    messages.clear();
    banner = Message{};
}

void GameSession::insertHighScore(int score) {
    std::vector<int> &table = keptScores();
    table.push_back(score);
    std::sort(table.begin(), table.end());
    table.erase(table.begin());
}

bool GameSession::gameInProgress() const {
    return phase == PhaseCountdown || phase == PhasePlay || phase == PhaseLevelComplete;
}

void GameSession::setBallCount(size_t count) {
    balls.resize(count, Ball{});
}

void GameSession::updateAttract() {
    currentLevel = levels[0];
    setBallCount(3);
    // Double precision: the clock runs for hours and a float angle would stutter.
    const double angle = frameTimer->clock().milliseconds() * kOrbitRadiansPerMillisecond;
    const double angles[3] = {angle, angle + kThirdTurn, angle + kTwoThirdsTurn};
    for (size_t i = 0; i < 3; ++i) {
        Ball &ball = balls[i];
        ball.position.set(static_cast<float>(kOrbitRadius * std::sin(angles[i])),
                          static_cast<float>(kOrbitRadius * std::cos(angles[i])), kOrbitDepth);
        ball.velocity = unitZ;
        ball.held = false;
    }
    paddle.position.zero();
}

Vector3 GameSession::paddleHalfSize() const {
    const float scale = numbers().paddleScale;
    return field::kPaddleHalfSize * Vector3(scale, scale, 1.0f);
}

Level GameSession::levelAt(int counter) const {
    if (endless) {
        return generateLevel(gameSeed, counter + 1);
    }
    // Level 0 is the attract level: cycle through 1..n-1.
    const int fileLevels = levels.count() - 1;
    return levels[counter % fileLevels + 1];
}

void GameSession::updateNewGame() {
    clearMessages();  // nothing of the last game, nor of a test play
    paddle.position.zero();
    paddle.halfSize = paddleHalfSize();
    scoreBoard.reset();
    scoreBoard.lives = numbers().startLives;
    highScoreNotice.reset();
    balls.clear();
    bricksBroken = 0;
    levelCounter = 0;
    ticksPlayed = 0;
    currentLevel = levelAt(0);
    random.seed(gameSeed);
    arcade.reset();
    enterPhase(PhaseCountdown);
}

void GameSession::updateCountdown(bool paused) {
    noteCountdownTicks(events, paused ? phaseTime : phaseTime - frameStep(), phaseTime);
    if (phaseTime <= kCountdownSeconds) {
        setBallCount(1);
        Ball &ball = balls[0];
        ball.held = true;
        ball.position = paddle.position;
        ball.velocity = unitZ;
    } else {
        enterPhase(PhasePlay);
        setBallCount(1);
        balls[0].held = true;  // the play update puts it in front of the paddle
    }
}

void GameSession::updateLevelComplete() {
    // Stands over the next level's countdown, which posts its own messages.
    banner = Message{trf(tr("Level %1$d Complete!"), levelCounter + 1), 0.0f, kCountdownSeconds};
    levelCounter += 1;
    // Nothing of the Arcade effects carries over into the next level.
    if (rules == Rules::Arcade) {
        resetArcade();
    }
    currentLevel = levelAt(levelCounter);
    enterPhase(PhaseCountdown);
}

void GameSession::updateGameOver(bool paused) {
    // Ended from the menu, the game is over at once: the menu that stays up
    // shows the attract level, not the board of the game just ended.
    if (paused || phaseTime > kGameOverSeconds) {
        enterPhase(PhaseAttract);
    }
}
