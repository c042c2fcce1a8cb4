/*
 * Blends two mesh vertices linearly and rescales the blended normal to unit length.
 */
#include "render/MeshVertex.h"

MeshVertex lerpVertex(const MeshVertex &a, const MeshVertex &b, float t) {
    MeshVertex m;
    m.position = a.position + splat(t) * (b.position - a.position);
    m.texCoord.s = a.texCoord.s + t * (b.texCoord.s - a.texCoord.s);
    m.texCoord.t = a.texCoord.t + t * (b.texCoord.t - a.texCoord.t);
    m.texCoord.r = a.texCoord.r + t * (b.texCoord.r - a.texCoord.r);
    m.normal = a.normal + splat(t) * (b.normal - a.normal);
    const float length = m.normal.length();
    // Opposite unit normals cancel at t = 0.5; dividing by that zero length would give NaN
    // components.
    if (length > 0.0f) {
        m.normal = m.normal / splat(length);
    }
    return m;
}
