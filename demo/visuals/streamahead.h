// Decode-ahead of the image stream: while a frame is shown, a worker thread decodes the
// one after it, so the frame loop finds it ready when its time comes instead of spending
// the JPEG decode inside a frame. The picture is the same bitmap either way.
#pragma once

#include <cstdint>

#include "texture/tx.h"

// Asks for `frame` to be decoded next (an older request not yet started is dropped).
// Starts the worker on first use; without one, requests are ignored.
void StreamAheadRequest(int32_t frame);
// The decoded bitmap of `frame`, waiting while it is under way; null when `frame` was not
// asked for or did not decode (the caller then decodes it itself). The caller owns it.
txBitmap* StreamAheadTake(int32_t frame);
// Forgets requests and results (the caller starts over from another frame).
void StreamAheadDrop(void);
