#pragma once

class BoxEffects;
struct FrameView;

// Hands the frame the box's effects: the camera kicked off its rest (when the
// player keeps the shake on), the bricks growing into place during the
// countdown, and the shards, impacts and trails for Renderer::drawEffects.
// The session's own bricks are left as they are: the grown copy lives in
// `effects`.
void dressFrameView(FrameView &view, BoxEffects &effects, int phase, float phaseTime, bool cameraShake);
