// Small 3D vectors: what the boxes' view matrix is built from.
#pragma once

struct vec3 {
    float x, y, z;
};
vec3 vec3Zero(void);
vec3 vec3Cross(vec3 a, vec3 b);
float vec3Length(vec3 a);
vec3 vec3Normalize(vec3 a); // a zero vector stays zero
vec3 vec3Sub(vec3 a, vec3 b);
vec3 vec3Add(vec3 a, vec3 b);
vec3 vec3Scale(vec3 a, float s);
