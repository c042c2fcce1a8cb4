#pragma once

#include "game/Vector3.h"

class VertexPool;  // render/VertexPool.h

// ---------------------------------------------------------------------------
// The program's only mutable globals, all here. Each has one writer in the
// running game; a test that changes one puts it back. The menus' input
// latch is the menus' own (menu/MenuLatches.h).
//
// The colour of the menu buttons: read from and written to the settings
// file, changed by the colour items of the options page. Cyan until then.
extern Vector3 themeColor;
// The pool the surface patches add their vertices to. Start-up points it at
// the renderer's meshes, once.
extern VertexPool *currentVertexPool;
// Whether every vertex pool mirrors itself in a buffer object: the setting,
// forced down at start-up to what the driver can do, and read by every pool
// operation.
extern bool useBufferObjects;
// ---------------------------------------------------------------------------
