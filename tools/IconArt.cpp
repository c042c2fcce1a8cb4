#include "IconArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "SpriteArt.h"
#include "SurfaceArt.h"

namespace {

// The plate: a rounded square with a little margin, as desktop icon themes expect.
constexpr float plateHalf = 0.46f;
constexpr float plateCorner = 0.15f;

// The far wall of the box seen down its length, as in the game.
constexpr float farCentreX = 0.5f, farCentreY = 0.45f;
constexpr float farHalfX = 0.2f, farHalfY = 0.15f;

struct IconBrick {
    float x0, y0, side;
    Rgba colour;
    unsigned seed;
    float shade;  // bricks further back are darker, as the lights in the game fall off
};

// Signed distance to the plate's outline, negative inside.
float plateDistance(float u, float v) {
    float inner = plateHalf - plateCorner;
    float qx = std::abs(u - 0.5f) - inner, qy = std::abs(v - 0.5f) - inner;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - plateCorner;
}

// The inside of the box in the game's wall tones, dimmed to sit behind the bricks.
Rgba boxInterior(float u, float v) {
    float x = std::abs(u - farCentreX), y = std::abs(v - farCentreY);
    // Where a point sits between the far wall (0) and the plate's edge (1), across and down; the
    // larger one says which wall it lies on, since the walls meet along the diagonals.
    float across = (x - farHalfX) / (plateHalf - farHalfX);
    float down = (y - farHalfY) / (plateHalf - std::abs(0.5f - farCentreY) - farHalfY);
    if (across < 0.0f && down < 0.0f) {
        return rgb(0.09f, 0.1f, 0.15f);
    }
    Rgba wall;
    float depth;
    if (across > down) {
        wall = u < farCentreX ? rgb(0.3f, 0.12f, 0.14f) : rgb(0.22f, 0.14f, 0.32f);
        depth = across;
    } else {
        wall = v < farCentreY ? rgb(0.12f, 0.18f, 0.36f) : rgb(0.1f, 0.22f, 0.14f);
        depth = down;
    }
    // Walls brighten toward the viewer, like the lit walls near the paddle.
    return scaled(wall, 0.55f + 0.6f * clamp01(depth));
}

// A soft rectangle of shadow: 1 deep inside, fading over `blur` past its edges.
float softBox(float u, float v, float x0, float y0, float x1, float y1, float blur) {
    float dx = std::max(std::max(x0 - u, u - x1), 0.0f), dy = std::max(std::max(y0 - v, v - y1), 0.0f);
    return smoothstep(blur, 0.0f, std::hypot(dx, dy));
}

// The range [lo, hi] of w for which centre + (p - centre) * w lies between x0 and x1.
void axisSpan(float p, float centre, float x0, float x1, float &lo, float &hi) {
    float d = p - centre;
    if (std::abs(d) < 1e-6f) {
        bool inside = centre >= x0 && centre <= x1;
        lo = inside ? -1e9f : 1e9f;
        hi = inside ? 1e9f : -1e9f;
        return;
    }
    float a = (x0 - centre) / d, b = (x1 - centre) / d;
    lo = std::min(a, b);
    hi = std::max(a, b);
}

// A brick seen down the box: its front face, and the sides that face the far wall's centre,
// shrinking toward it. Returns false where the brick does not cover (u, v).
bool brickAt(const IconBrick &b, const Raster &art, float u, float v, Rgba &out) {
    // Scaling the point away from the centre by w in [1, 1 / depth] walks from the front face to
    // the back one; the smallest w that lands on the face is the surface nearest the viewer.
    const float depth = 0.62f;
    float xLo, xHi, yLo, yHi;
    axisSpan(u, farCentreX, b.x0, b.x0 + b.side, xLo, xHi);
    axisSpan(v, farCentreY, b.y0, b.y0 + b.side, yLo, yHi);
    float wLo = std::max(1.0f, std::max(xLo, yLo));
    if (wLo > std::min(1.0f / depth, std::min(xHi, yHi))) {
        return false;
    }
    float fu = (farCentreX + (u - farCentreX) * wLo - b.x0) / b.side;
    float fv = (farCentreY + (v - farCentreY) * wLo - b.y0) / b.side;
    float along = (wLo - 1.0f) / (1.0f / depth - 1.0f);
    float shade = b.shade;
    if (wLo > 1.0f) {
        // A side face: lit from the upper left like the rest of the icon.
        bool vertical = xLo >= yLo;
        bool nearLowEdge = vertical ? fu < 0.5f : fv < 0.5f;
        shade *= vertical ? (nearLowEdge ? 0.8f : 0.5f) : (nearLowEdge ? 0.95f : 0.4f);
        // Faces darken into the distance.
        shade *= 1.0f - 0.35f * along;
        if (vertical) {
            fu = along;
        } else {
            fv = along;
        }
    }
    // The picture is stored turned half round for the brick faces; turn it back.
    out = scaled(art.sample((1.0f - fu) * art.width() - 0.5f, (1.0f - fv) * art.height() - 0.5f), shade);
    out.a = 1.0f;
    return true;
}

}  // namespace

Raster paintIcon(int size) {
    const std::vector<IconBrick> bricks = {
        {0.52f, 0.27f, 0.19f, rgb(0.12f, 0.82f, 0.88f), 5u, 0.72f},  // cyan, far back
        {0.19f, 0.25f, 0.25f, rgb(0.9f, 0.16f, 0.12f), 11u, 0.86f},  // red
        {0.55f, 0.47f, 0.28f, rgb(0.97f, 0.84f, 0.14f), 23u, 1.0f},  // yellow, nearest
    };
    std::vector<Raster> brickArt;
    for (const IconBrick &b : bricks) {
        brickArt.push_back(
            paintBrick(std::max(16, static_cast<int>(std::lround(b.side * size))), b.colour, b.seed));
    }
    const float ballX = 0.42f, ballY = 0.62f, ballRadius = 0.15f;
    // The sprite's ball fills 0.8 of its picture; the rest is its glow.
    const float spriteHalf = ballRadius / 0.8f;
    Raster ballArt = paintBall(std::max(16, static_cast<int>(std::lround(2.0f * spriteHalf * size))));

    auto paint = [&](float u, float v, float pixel) {
        float plate = plateDistance(u, v);
        if (plate > 0.0f) {
            return rgb(0, 0, 0, 0);
        }
        Rgba c = boxInterior(u, v);
        // Light comes from the upper left, so shadows fall to the lower right.
        const float shadowOffset = 0.035f, shadowBlur = 0.05f;
        for (size_t i = 0; i < bricks.size(); ++i) {
            const IconBrick &b = bricks[i];
            float x1 = b.x0 + b.side, y1 = b.y0 + b.side;
            float shadow = softBox(u, v, b.x0 + shadowOffset, b.y0 + shadowOffset, x1 + shadowOffset,
                                   y1 + shadowOffset, shadowBlur);
            c = scaled(c, 1.0f - 0.55f * shadow);
            Rgba brick;
            if (brickAt(b, brickArt[i], u, v, brick)) {
                c = brick;
            }
        }
        float sx = u - (ballX + 0.03f), sy = (v - (ballY + 0.05f)) * 1.3f;
        float ballShadow = smoothstep(ballRadius * 1.15f, ballRadius * 0.6f, std::hypot(sx, sy));
        c = scaled(c, 1.0f - 0.6f * ballShadow);
        float bu = (u - ballX) / (2.0f * spriteHalf) + 0.5f, bv = (v - ballY) / (2.0f * spriteHalf) + 0.5f;
        if (bu >= 0.0f && bu < 1.0f && bv >= 0.0f && bv < 1.0f) {
            // Mirrored so the ball takes its light from the same side as the bricks.
            Rgba ball = ballArt.sample((1.0f - bu) * ballArt.width() - 0.5f, bv * ballArt.height() - 0.5f);
            // Without its faint glow, which only blurs the ball's edge at icon sizes.
            c = lerp(c, ball, clamp01((ball.a - 0.3f) / 0.7f));
        }
        // A bevelled rim: lit along the top and left, in shade along the bottom and right.
        float rimWidth = std::max(0.018f, 1.2f * pixel);
        if (plate > -rimWidth) {
            float facing = clamp01(0.5f - (u - 0.5f) * 0.7f - (v - 0.5f) * 1.0f);
            Rgba rim = lerp(rgb(0.02f, 0.02f, 0.04f), rgb(0.55f, 0.6f, 0.75f), facing);
            c = lerp(c, rim, 0.85f);
        }
        c.a = 1.0f;
        return c;
    };
    int samples = size >= 256 ? 2 : (size >= 128 ? 3 : 4);
    return supersample(size, size, samples, paint);
}
