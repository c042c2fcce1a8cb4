#include "game/ProgramWide.h"

// Cyan, spelled out so it is constant-initialised before any other file's statics run.
Vector3 themeColor{0.0f, 1.0f, 1.0f};
VertexPool *currentVertexPool = nullptr;
bool useBufferObjects = false;
