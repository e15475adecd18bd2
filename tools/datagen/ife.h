// Data generator: a strict reader of interface-layer (.ife) files, used to check the
// hand-written animations, to list the textures they name, and to draw them in software
// for the contact sheet.
#pragma once

#include <string>
#include <vector>

namespace gen {

struct IfeKey {
    int time = 0;
    float x = 0, y = 0;
    int interp = 0;
    float angle = 0, width = 0, height = 0, red = 0, green = 0, blue = 0, alpha = 0;
};

struct IfeLayer {
    std::string texName, text1, text2;
    int blend = 0;
    std::vector<IfeKey> keys;
};

struct IfeAnim {
    int header = 0;
    std::vector<IfeLayer> layers;
};

// Parses `text` by the format's line rules, more strictly than the demo's loader: counts
// are plain decimal integers, every key line has 11 numeric fields separated by single
// spaces, blend modes lie in 0..5, interpolation types in 0..2, key times increase, and
// nothing but comments follows the last key. On failure returns false with a message
// naming the line.
bool parseIfe(const std::string& text, IfeAnim& out, std::string& error);

// Textures a layer asks the texture manager for (reserved names excluded).
bool ifeNeedsTexture(const std::string& texName);

// The layer's values at a time position, by the demo's key search and interpolation.
IfeKey ifeSample(const IfeLayer& layer, float time);

} // namespace gen
