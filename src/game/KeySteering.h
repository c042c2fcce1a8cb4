#pragma once

// The paddle steered by keys (the arrows, W A S D, the pad's d-pad) and by the
// pad's stick. Pure: the menu input reads the keys and hands them over once a
// frame; the result is a move in field units that the paddle clamps at the walls.
//
// A key starts the paddle slowly, for fine moves, and speeds it up over a
// quarter second, for fast ones. A tap shorter than a frame still moves it the
// distance of a short hold, whatever the frame rate: the press is heard from
// the key-down signals even when the key is up again by the next poll.

// One key of a pair as a frame sees it.
struct SteeringKey {
    bool held = false;     // down when the frame read it
    bool pressed = false;  // went down since the last frame (maybe up again already)
};

// One axis: the key towards minus and the key towards plus.
struct SteeringAxisKeys {
    SteeringKey minus;
    SteeringKey plus;
};

class SteeringAxis {
public:
    static constexpr float kStartSpeed = 8.0f;  // units per second at the press: fine moves
    static constexpr float kTopSpeed = 40.0f;   // the box's width in under a second
    static constexpr float kRampTime = 0.25f;   // seconds from the start speed to the top speed
    // A tap counts as held at least this long.
    static constexpr float kTapTime = 0.05f;

    // The distance this axis moves in `step` seconds; signed, plus towards plus.
    float advance(const SteeringAxisKeys &keys, float step);
    int direction() const { return moving; }

private:
    // Per key: the tap time still owed, and when it was last pressed (later wins).
    struct KeyState {
        float tapLeft = 0.0f;
        unsigned pressOrder = 0;
    };
    KeyState minusKey;
    KeyState plusKey;
    unsigned pressCount = 0;
    int moving = 0;          // -1, 0 or +1
    float movingFor = 0.0f;  // seconds in this direction, for the ramp
};

// Distance covered from `from` to `to` seconds into a hold, on the ramp.
float rampDistance(float from, float to);

// What a pad adds to the keys: its d-pad held (its presses come as arrow
// keys' presses) and its left stick, dead zone taken out.
struct PadSteering {
    bool left = false, right = false, up = false, down = false;
    float stickRight = 0.0f;  // -1 to 1
    float stickUp = 0.0f;     // -1 to 1
};

// Both axes and the stick. x is the paddle's screen left-right (screen right
// is -x in the field: the camera looks down +z), y is up.
class KeySteering {
public:
    // The stick's full tilt moves the paddle at the keys' top speed.
    static constexpr float kStickTopSpeed = SteeringAxis::kTopSpeed;

    struct Input {
        SteeringAxisKeys right;   // minus: left key, plus: right key (screen)
        SteeringAxisKeys up;      // minus: down key, plus: up key
        float stickRight = 0.0f;  // -1 (left) to 1 (right), dead zone already taken out
        float stickUp = 0.0f;     // -1 (down) to 1 (up)
    };
    struct Move {
        float dx = 0.0f;  // field units
        float dy = 0.0f;
    };

    Move advance(const Input &input, float step);
    // Whether keys or the stick steer at all this frame.
    bool steering() const { return active; }

private:
    SteeringAxis right;
    SteeringAxis up;
    bool active = false;
};
