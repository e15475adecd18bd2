// The full-view quad the stream, the dreams pass and the bench's reference draw: clip
// space -1..1 under identity matrices.
#pragma once

// From y = -1 up to `top`; the texture's first row at the bottom (`upright`) or at the
// top (the stream frame's rows run top-down).
void DrawViewQuad(bool upright, float top = 1.0f);
