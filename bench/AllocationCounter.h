#pragma once

// Counts every heap allocation of the binary it is linked into, so that the
// benchmarks can show how many a frame makes.
long allocationsSoFar();
