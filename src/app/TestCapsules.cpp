/*
 * Compares the session's phase from call to call and, on the step into play in an Arcade game,
 * adds the capsules or effects that the environment asked for.
 */
#include "app/TestCapsules.h"

#include <cstdlib>
#include <cstring>

#include "game/GameSession.h"

namespace {

enum class TestDrop { None, Row, Effects };

TestDrop askedFor() {
    const char *asked = std::getenv("ZORVEX_TEST_CAPSULES");
    if (!asked) {
        return TestDrop::None;
    }
    return std::strcmp(asked, "row") == 0       ? TestDrop::Row
           : std::strcmp(asked, "effects") == 0 ? TestDrop::Effects
                                                : TestDrop::None;
}

}  // namespace

void dropTestCapsules(GameSession &session) {
    // Read on the first call only; a later change of the environment has no effect.
    static const TestDrop asked = askedFor();
    static int phaseBefore = PhaseAttract;
    const bool playBegins = session.phase == PhasePlay && phaseBefore != PhasePlay;
    // Updated before the early return: otherwise leaving play would go unnoticed, and the next
    // start would bring nothing.
    phaseBefore = session.phase;
    if (asked == TestDrop::None || session.rules != Rules::Arcade || !playBegins) {
        return;
    }
    if (asked == TestDrop::Row) {
        for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
            // Three units apart: kind 0 lies at x = -12, kind 4 at 0.
            const float x = -12.0f + 3.0f * static_cast<float>(kind);
            session.arcade.capsules.push_back(
                Capsule{static_cast<CapsuleKind>(kind), Vector3(x, 8.0f, 30.0f)});
        }
        return;
    }
    for (CapsuleKind kind : {CapsuleKind::WidePaddle, CapsuleKind::SlowBalls, CapsuleKind::Catch,
                             CapsuleKind::Pierce, CapsuleKind::LightsOut}) {
        session.catchCapsule(kind, session.paddle.position);
    }
}
