#pragma once

#include <vector>

#include "game/Brick.h"
#include "game/LightModel.h"

struct ShaderCalls;

// A depth cube map per light of a shader pass: from each light, the far side
// of every brick's box. A point behind that depth, seen from the light, is in
// the brick's shadow. The far sides rather than the near ones: the faces a
// light reaches stand in front of them by the brick's whole depth, so they
// never shadow themselves.
//
// The cube faces are laid out side by side in one depth texture, a row of six
// per light, and drawn through one framebuffer object: one clear and one
// attachment for all of them, where real cube maps cost a switch of
// attachment per face and sample slowly on a software rasteriser. The shader
// picks the face as a cube map lookup would; each face is drawn with its two
// other axes in turn after its own, so the face's texel is one swizzle away.
class ShadowMaps {
public:
    // Makes room for the cube maps of `lights` lights, size x size texels per
    // face. False, with the reason, where the driver cannot draw into them.
    bool create(const ShaderCalls &gl, int size, int lights, std::string &reason);
    void release(const ShaderCalls &gl);
    bool ready() const { return framebuffer != 0; }

    // Draws the maps of the batch's lights, first resizing the maps to `rows`
    // lights where they hold another number (the frame's largest batch: a
    // software rasteriser's cost follows the whole texture, not the rows in
    // use, and the count changes seldom, not every frame). Called outside the
    // vertex pool's drawing (it uses arrays of its own); puts back the
    // framebuffer, the viewport, both matrices and every capability it touched.
    void render(const ShaderCalls &gl, const std::vector<Brick> &bricks, const LightBatch &lights, int rows);

    // Binds the maps to a texture unit, and gives the unit back its nothing.
    void bind(const ShaderCalls &gl, int unit) const;
    void unbind(const ShaderCalls &gl, int unit) const;

    int faceSize = 0;
    int lightRows = 0;  // lights there is room for

private:
    void gatherBoxes(const std::vector<Brick> &bricks);
    void makeRows(int lights);
    // The vertices of the boxes a face sees into seenIndices; their count.
    int gatherSeenBoxes(const float light[3], int face);

    unsigned int framebuffer = 0;
    unsigned int atlas = 0;
    // Every brick's box as quads, rebuilt each frame in storage that only
    // grows, so a frame allocates nothing once the largest level was seen.
    std::vector<float> boxVertices;
    int boxVertexCount = 0;
    // Each box's lowest and highest corner, to leave out the faces that see none.
    std::vector<Vector3> boxCorners;
    std::vector<unsigned int> seenIndices;
};
