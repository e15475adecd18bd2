// Small 3D vectors for the boxes' view matrix.
#include "demo/visuals/vec3.h"

#include <cmath>

vec3 vec3Zero(void)
{
    return vec3{0.0f, 0.0f, 0.0f};
}

// The order of the operands matters: x (1,0,0) with y (0,1,0) gives z (0,0,1), and swapping them
// gives (0,0,-1).
vec3 vec3Cross(vec3 a, vec3 b)
{
    return vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float vec3Length(vec3 a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

vec3 vec3Normalize(vec3 a)
{
    const float length = vec3Length(a);
    // Dividing by a zero length would give NaN components; components so small that their squares
    // underflow to 0 end here too.
    if (length == 0.0f)
        return vec3Zero();
    return vec3{a.x / length, a.y / length, a.z / length};
}

vec3 vec3Sub(vec3 a, vec3 b)
{
    return vec3{a.x - b.x, a.y - b.y, a.z - b.z};
}

vec3 vec3Add(vec3 a, vec3 b)
{
    return vec3{a.x + b.x, a.y + b.y, a.z + b.z};
}

vec3 vec3Scale(vec3 a, float s)
{
    return vec3{a.x * s, a.y * s, a.z * s};
}
