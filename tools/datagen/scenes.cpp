// Data generator: the image stream's scenes. Each numbered folder is one continuous shot
// (a flight over terrain, a night road, a city, a sea, dark skies); "photos" are stills.
#include "tools/datagen/gen.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace gen {
namespace {

// ---- skies ------------------------------------------------------------------------------

struct Sky {
    // All five are linear multipliers or end points of mixes. A black sun switches off the halo,
    // the disc and the sunlit cloud edges together, because skyColour multiplies each of them by
    // it; the night scenes rely on that.
    Col zenith, horizon, sun, cloudLit, cloudDark;
    float sunX = 0.0f, sunElev = 0.05f; // direction of the sun in view space (x/z, y)
    // Radius of the disc in the same slope units as sunX and sunElev, so its size on screen
    // follows the focal length of the renderer.
    float sunSize = 0.02f;
    float cover = 0.5f; // cloud cover 0..1
    // Brightness factor for starAt; zero or less turns stars off there.
    float stars = 0.0f;
    uint32_t seed = 1;
    // Added to the cloud coordinate along x, so raising it with time slides the clouds sideways
    // while the sun and the gradient stay put.
    float drift = 0.0f;
    Col glowLow{0, 0, 0}; // light pollution or afterglow near the horizon
};

// Takes a view direction as slopes (x/z and y/z), not pixels, so every renderer can share it with
// its own focal length. The layers go on in order: gradient, low glow, sun halo and disc, then
// clouds, which therefore can cover the sun.
Col skyColour(const Sky& s, float dx, float elev, bool clouds = true)
{
    float e = std::max(elev, -0.02f);
    // The power below one makes the colour leave the horizon quickly: a slope of 0.1 is already
    // about 0.43 of the way to the zenith colour, and from about 0.45 upward the zenith colour is
    // reached.
    float t = std::pow(clamp01(e * 2.2f), 0.55f);
    Col c = mix(s.horizon, s.zenith, t);
    c += s.glowLow * std::exp(-std::max(e, 0.0f) * 14.0f);
    float ddx = dx - s.sunX, dde = elev - s.sunElev;
    float d = std::sqrt(ddx * ddx + dde * dde);
    c += s.sun * (0.35f * std::exp(-d * 5.0f) + 0.2f * std::exp(-d * 1.2f));
    if (d < s.sunSize)
        c += s.sun * 6.0f;
    if (clouds && elev > 0.005f && s.cover > 0) {
        // Clouds lie on a flat layer overhead, so distance grows as the view nears the horizon: 25
        // at slope 0, about 2 at slope 0.46. The 0.04 keeps the division finite and limits how
        // tightly the far clouds are squeezed.
        float dist = 1.0f / (elev + 0.04f);
        float u = dx * dist * 1.3f + s.drift, v = dist * 1.6f;
        float n = fbm(u, v, 5, s.seed);
        // More cover lowers both thresholds, so more of the noise counts as cloud. At cover 0.5
        // density rises between 0.25 and 0.65; at cover 1 it rises between -0.05 and 0.4.
        float dens = smooth(0.55f - s.cover * 0.6f, 0.9f - s.cover * 0.5f, n * 0.5f + 0.5f);
        // Brightness falls as n rises, so thick cloud leans towards cloudDark. The second noise
        // field has its own seed and fewer octaves, which breaks up the shading on a broader
        // scale.
        float lit = clamp01(0.5f + 0.9f * (fbm(u + 0.4f, v + 0.3f, 3, s.seed + 5) - n));
        Col cc = mix(s.cloudDark, s.cloudLit, lit);
        cc += s.sun * (0.6f * std::exp(-d * 3.0f));
        // Clouds fade in from slope 0.005 to about 0.088, because the layer compresses to fine
        // noise right above the horizon.
        float fadeFar = clamp01((elev - 0.005f) * 12.0f);
        c = mix(c, cc, dens * fadeFar);
    }
    return c;
}

// Stars are points: added per pixel after the smooth sky has been sampled.
Col starAt(const Sky& s, float dx, float elev, float cloudFree = 1.0f)
{
    if (s.stars <= 0 || elev <= 0.02f)
        return {};
    // Cuts the view into cells 1/900 of a slope wide. The cell depends on direction and not on
    // time, so stars stay still from frame to frame.
    int gx = static_cast<int>(dx * 900.0f), gy = static_cast<int>(elev * 900.0f);
    uint32_t hs = hash2(gx, gy, s.seed + 99);
    // Ten bits decide whether a cell holds a star: 6 in 1024, or roughly one cell in 170.
    if ((hs & 1023) >= 6)
        return {};
    // Brightness uses the next eight hash bits, separate from the ones tested above; reusing those
    // would tie the brightness to the test. Stars dim below slope 0.125.
    return Col(0.9f, 0.92f, 1.0f) * (s.stars * ((hs >> 10) & 255) / 255.0f * clamp01(elev * 8) * cloudFree);
}

// A smooth function of the screen evaluated on a grid of every other pixel; sampled back
// with bilinear filtering it costs a quarter of the work (skies and clouds are soft).
template <class F>
Image halfRes(int w, int h, F f)
{
    // Two spare samples per axis give the bilinear lookup a right and lower neighbour at the last
    // pixel. With w = 640 the plate is 322 wide; pixel 639 reads position 319.5, between samples
    // 319 and 320.
    Image img(w / 2 + 2, h / 2 + 2);
    for (int j = 0; j < img.h; ++j)
        for (int i = 0; i < img.w; ++i)
            img.at(i, j) = f(2.0f * i, 2.0f * j);
    return img;
}
// Takes full-size pixel coordinates and halves them, undoing the doubling in halfRes. Both sides
// must use the same factor or the plate shifts against whatever is drawn at full size.
inline Col halfAt(const Image& plate, float x, float y)
{
    return plate.bilinear(x * 0.5f, y * 0.5f);
}

// ---- height-field terrain, rendered column by column -----------------------------------

struct TerrainMap {
    // Must stay a power of two: lookups wrap with & (N - 1), which also handles negative cells, as
    // -1 & 511 gives 511. Any camera position is therefore valid.
    static constexpr int N = 512;
    std::vector<float> height;
    // Colours with sunlight and shadow already multiplied in, so the renderer adds only tint and
    // fog.
    std::vector<Col> colour;
    float sample(float x, float z) const { return bil(height, x, z); }
    Col colourAt(float x, float z) const
    {
        // floor rather than a plain cast, since a cast rounds towards zero and would make the
        // fraction negative for positions below zero.
        int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
        float fx = x - ix, fz = z - iz;
        auto at = [&](int a, int b) -> const Col& {
            return colour[static_cast<size_t>(b & (N - 1)) * N + (a & (N - 1))];
        };
        return mix(mix(at(ix, iz), at(ix + 1, iz), fx), mix(at(ix, iz + 1), at(ix + 1, iz + 1), fx), fz);
    }
    // Static and given the array to read, with the same wrapping as colourAt: two blends along x,
    // then one along z.
    static float bil(const std::vector<float>& m, float x, float z)
    {
        int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
        float fx = x - ix, fz = z - iz;
        auto at = [&](int a, int b) { return m[static_cast<size_t>(b & (N - 1)) * N + (a & (N - 1))]; };
        float a = at(ix, iz) + (at(ix + 1, iz) - at(ix, iz)) * fx;
        float b = at(ix, iz + 1) + (at(ix + 1, iz + 1) - at(ix, iz + 1)) * fx;
        return a + (b - a) * fz;
    }
};

// The numeric values matter: renderPhoto adds them to its terrain seed and terrainCached uses them
// in its key, so reordering the list changes the photographs.
enum class Land { Mountains, Dunes, Hills, Alpine, Autumn };

// Colour by height and slope, lit by a low sun with soft self-shadowing.
std::shared_ptr<TerrainMap> buildTerrain(Land land, uint32_t seed, float sunAz)
{
    // Works in two passes: all heights first, then colours. The second pass reads neighbours on
    // every side and up to 46 cells towards the sun, so it can't be merged into the first.
    auto m = std::make_shared<TerrainMap>();
    const int N = TerrainMap::N;
    m->height.resize(static_cast<size_t>(N) * N);
    m->colour.resize(static_cast<size_t>(N) * N);
    // Width of the map in noise units: 512 cells at 64 cells per unit is 8.
    const float period = static_cast<float>(N) / 64.0f;
    for (int z = 0; z < N; ++z) {
        for (int x = 0; x < N; ++x) {
            // Periodic sampling so the map wraps without a seam: blend four offset copies.
            float u = x / 64.0f, v = z / 64.0f;
            auto f = [&](float a, float b) {
                switch (land) {
                case Land::Mountains:
                case Land::Alpine: return ridged(a, b, 7, seed) * 1.0f;
                case Land::Dunes: {
                    float w = fbm(a * 0.5f, b * 0.5f, 3, seed);
                    // The sine is bent by the low-frequency noise w, so dune lines wander. Below,
                    // 1 - d * d is the squared cosine, which gives rounded crests where the sine
                    // crosses zero.
                    float d = std::fabs(std::sin((a * 0.9f + b * 0.35f + w * 2.2f) * 2.2f));
                    return 0.35f + 0.3f * (1.0f - d * d) * (0.6f + 0.4f * w) + 0.1f * fbm(a * 3, b * 3, 3, seed + 3);
                }
                case Land::Hills:
                case Land::Autumn: return 0.5f + 0.5f * fbm(a * 0.7f, b * 0.7f, 6, seed);
                }
                return 0.0f;
            };
            // The four weights add up to 1. At x = 0 the copy at u counts fully; at x = 511 nearly
            // all the weight is on u - period, which is -1/64, the noise right beside u = 0. So
            // the right edge leads into the left one, and likewise in z.
            float wx = x / static_cast<float>(N), wz = z / static_cast<float>(N);
            float h = f(u, v) * (1 - wx) * (1 - wz) + f(u - period, v) * wx * (1 - wz) +
                      f(u, v - period) * (1 - wx) * wz + f(u - period, v - period) * wx * wz;
            m->height[static_cast<size_t>(z) * N + x] = h;
        }
    }
    const float sx = std::sin(sunAz), sz = std::cos(sunAz);
    for (int z = 0; z < N; ++z) {
        for (int x = 0; x < N; ++x) {
            float h = m->height[static_cast<size_t>(z) * N + x];
            // Central difference over two cells, hence the 0.5 in the normal. Sampling wraps, so
            // the border cells get slopes that fit the opposite edge.
            float hx = m->sample(x + 1.0f, z) - m->sample(x - 1.0f, z);
            float hz = m->sample(x, z + 1.0f) - m->sample(x, z - 1.0f);
            // Turns stored heights into cell units for shading and shadows. It's separate from
            // Flight::heightScale: flattening a flight's terrain leaves the baked light as it was.
            float scale = 40.0f;
            float nx = -hx * scale * 0.5f, nz = -hz * scale * 0.5f, ny = 1.0f;
            float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            // 0 on level ground, approaching 1 on a vertical face; used below to keep snow off
            // steep rock and to bare the soil.
            float slope = 1.0f - ny;
            // Sun from (sx, 0.45, sz): low, long shadows.
            float diff = std::max(0.0f, nx * sx * 0.9f + ny * 0.45f + nz * sz * 0.9f);
            float shadow = 1.0f;
            // Marches towards the sun in steps of two cells. Ground blocks the light when it rises
            // above a line of slope 0.5, the same as 0.45 over 0.9 in the sun vector. Ten steps
            // out, 20 cells away, the terrain must stand 10 units higher, which is 0.25 of stored
            // height.
            for (int s = 1; s < 24; ++s) {
                float px = x + sx * s * 2.0f, pz = z + sz * s * 2.0f;
                float rise = (m->sample(px, pz) - h) * scale;
                if (rise > s * 2.0f * 0.5f) {
                    shadow = 0.25f;
                    break;
                }
            }
            float n = fbm(x * 0.2f, z * 0.2f, 3, seed + 77) * 0.5f + 0.5f;
            Col base;
            switch (land) {
            case Land::Mountains:
                base = mix(hex(0x4a4038), hex(0x6e6258), n);
                // Snow needs both height and a gentle slope, and the noise shifts its lower limit
                // between roughly 0.7 and 0.8 so the snow line isn't a contour.
                if (h > 0.7f + n * 0.1f && slope < 0.35f)
                    base = mix(base, hex(0x9a9eac), smooth(0.7f, 0.85f, h));
                // Valley green, full at height 0.15 and gone at 0.3, where it meets the rock
                // without a step.
                if (h < 0.3f)
                    base = mix(hex(0x2c3a22), base, smooth(0.15f, 0.3f, h));
                break;
            case Land::Alpine:
                base = mix(hex(0x3d5a2a), hex(0x5a5048), smooth(0.3f, 0.5f, h + n * 0.1f));
                // Steepness counts against snow: a slope of 0.3 takes 0.09 off the height, so
                // cliffs stay bare well above the line where flat ground turns white.
                base = mix(base, hex(0xf0f2f8), smooth(0.55f, 0.62f, h + n * 0.05f - slope * 0.3f));
                break;
            case Land::Dunes: base = mix(hex(0xb87a45), hex(0xe0a868), n * 0.6f + h * 0.5f); break;
            case Land::Hills:
                base = mix(hex(0x2f4a22), hex(0x5b7a35), n);
                base = mix(base, hex(0x6a6046), slope * 1.5f);
                break;
            case Land::Autumn:
                base = mix(hex(0x7a3a12), hex(0xc8781e), n);
                // Noise four times broader than n scatters patches of green through the orange.
                base =
                    mix(base, hex(0x3c4a20), smooth(0.3f, 0.7f, fbm(x * 0.05f, z * 0.05f, 3, seed + 9) * 0.5f + 0.5f));
                break;
            }
            // The 0.12 is skylight that shadow can't remove. Facing the sun gives 0.97; the same
            // ground in shadow gets about 0.33.
            float light = 0.12f + 0.85f * diff * shadow;
            m->colour[static_cast<size_t>(z) * N + x] = base * light;
        }
    }
    return m;
}

// Shares one map between all frames that ask for the same land, seed and sun. Entries stay for the
// life of the process, and callers hold the same object, so a map must not be changed once it's
// returned.
std::shared_ptr<TerrainMap> terrainCached(Land land, uint32_t seed, float sunAz)
{
    static std::mutex lock;
    static std::map<std::tuple<int, uint32_t, float>, std::shared_ptr<TerrainMap>> cache;
    // Held during the build as well, so two threads asking for the same map can't both build it.
    // The price is that requests for other maps wait too.
    std::lock_guard<std::mutex> g(lock);
    // The sun angle is compared as an exact float. That works because callers pass constants; an
    // angle that changed with time would build and keep a new map for every frame.
    auto key = std::make_tuple(static_cast<int>(land), seed, sunAz);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    auto m = buildTerrain(land, seed, sunAz);
    cache[key] = m;
    return m;
}

// Filled by position in renderPhoto and renderStreamFrame, so the order of the fields is part of
// the interface. x and z are in map cells, heading is in radians with 0 looking along +z, and
// clearance is in scaled height units above the ground.
struct Flight {
    float x, z, heading, clearance, horizon; // horizon as a fraction of the height
    float heightScale = 60.0f;
    // Per map cell of distance. At 0.004, ground 100 cells away is about a third fog.
    float fogDensity = 0.004f;
    Col fog;
    Col sunTint{1, 1, 1};
};

// Walks each column from near to far and fills upward, so nearer ground hides what is behind it
// without a depth buffer. The sky then takes the rows that are left, which means the image needs
// no clearing first.
void renderTerrain(Image& img, const TerrainMap& m, const Flight& f, const Sky& sky)
{
    const int w = img.w, h = img.h;
    const float focal = w * 0.75f;
    const float hy = h * f.horizon;
    const float ground = m.sample(f.x, f.z) * f.heightScale;
    // Look ahead so the camera rises before a ridge instead of through it.
    float ahead = 0;
    // Looks at twelve points, 3 to 36 cells ahead along the heading.
    for (int k = 1; k <= 12; ++k)
        ahead = std::max(ahead, m.sample(f.x + std::sin(f.heading) * k * 3, f.z + std::cos(f.heading) * k * 3) *
                                    f.heightScale);
    // Uses nine tenths of the highest ground ahead, so the climb starts early but the camera still
    // flies fairly close to the crest. The ground directly below always sets the minimum.
    const float camH = std::max(ground, ahead * 0.9f) + f.clearance;
    const float fx = std::sin(f.heading), fz = std::cos(f.heading);
    // Right-hand vector, the heading turned by a quarter: for heading 0, forward is (0, 1) and
    // right is (1, 0).
    const float rx = fz, rz = -fx;
    // The sky meets the far terrain through the same haze.
    const Image plate = halfRes(w, h, [&](float x, float y) {
        // Half the heading is added to the sideways slope below, so a turn pans the sky, sun
        // included, more gently than the ground. The haze is 0.6 at the horizon and about 0.03 at
        // slope 0.1.
        float elev = (hy - y) / focal, side = (x + 0.5f - w * 0.5f) / focal;
        return mix(skyColour(sky, side + f.heading * 0.5f, elev), f.fog,
                   std::exp(-std::max(elev, 0.0f) * 30.0f) * 0.6f);
    });
    for (int col = 0; col < w; ++col) {
        float side = (col + 0.5f - w * 0.5f) / focal;
        float dx = fx + rx * side, dz = fz + rz * side;
        // Lowest row not yet covered, counted from the bottom. It can only move up, so each pixel
        // of the column is written once.
        int ybuf = h;
        // Steps start at 0.05 and grow by 1.2 percent each, keeping detail where a cell covers
        // many pixels. It takes about 400 steps to reach 500 cells, where one step is about 6
        // cells.
        float z = 0.3f, dzs = 0.05f;
        while (z < 500.0f && ybuf > 0) {
            float px = f.x + dx * z, pz = f.z + dz * z;
            float hh = m.sample(px, pz) * f.heightScale;
            // Perspective of a point hh high at distance z: ground below the camera lands under
            // the horizon row, ground above it over the row.
            float y = hy - (hh - camH) * focal / z;
            // Clamped at the top so a peak that leaves the image fills up to row 0 and then ends
            // the loop through ybuf.
            int y0 = std::max(0, static_cast<int>(std::ceil(y)));
            if (y0 < ybuf) {
                Col c = m.colourAt(px, pz) * f.sunTint;
                float fog = 1.0f - std::exp(-z * f.fogDensity);
                c = mix(c, f.fog, fog);
                for (int yy = y0; yy < ybuf; ++yy)
                    img.at(col, yy) = c;
                ybuf = y0;
            }
            z += dzs;
            dzs *= 1.012f;
        }
        // Also covers any rows below the horizon that the last step didn't reach; there the plate
        // holds the horizon colour at full haze, so the gap blends in.
        for (int yy = 0; yy < ybuf; ++yy)
            img.at(col, yy) = halfAt(plate, static_cast<float>(col), static_cast<float>(yy));
    }
}

// ---- sea ----------------------------------------------------------------------------------

void renderSea(Image& img, const Sky& sky, float t, float horizon, float camH, float chop, Col deep)
{
    // Rows above the horizon copy the sky; rows below are traced to a flat sea, given a rippled
    // normal and shaded by looking the reflection up in the same sky plate. horizon is a fraction
    // of the height and camH the eye height above the water.
    const int w = img.w, h = img.h;
    const float focal = w * 0.8f;
    const float hy = h * horizon;
    // Stops just past the horizon row. The slope is held at 0.001 or more, so the extra rows
    // repeat the horizon colour and bilinear reads near the edge don't darken.
    const Image plate = halfRes(w, static_cast<int>(hy) + 2, [&](float x, float y) {
        return skyColour(sky, (x + 0.5f - w * 0.5f) / focal, std::max(0.001f, (hy - y - 0.5f) / focal));
    });
    // Taken without clouds at the centre column, so the far sea fades to one even colour.
    const Col horizonHaze = skyColour(sky, 0.0f, 0.001f, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float side = (x + 0.5f - w * 0.5f) / focal;
            float elev = (hy - y - 0.5f) / focal;
            if (elev > 0) {
                // Stars are added here at full resolution; in the half-size plate they would be
                // smeared into blobs.
                img.at(x, y) = halfAt(plate, static_cast<float>(x), static_cast<float>(y)) + starAt(sky, side, elev);
                continue;
            }
            // Distance at which the ray meets the water: with camH 2.5 and a slope of -0.05 it is
            // 50.
            float z = camH / -elev;
            float wx = side * z, wz = z + t * 1.5f;
            // Flattens waves with distance, by half at 50. Far out, a pixel spans many waves and
            // full height would only give sparkle noise.
            float att = 1.0f / (1.0f + z * 0.02f);
            // Long swell plus finer ripples. Their time terms act on different axes, so the
            // surface changes shape instead of sliding past as one pattern.
            auto height = [&](float a, float b) {
                return fbm(a * 0.15f, b * 0.3f - t * 0.2f, 3, 404) * 1.0f +
                       fbm(a * 0.6f + t * 0.3f, b * 1.1f, 2, 405) * 0.35f;
            };
            float e = 0.05f;
            float h0 = height(wx, wz);
            // Forward differences give the slope of the surface, at three height evaluations per
            // pixel. chop scales the slope and not the wave size.
            float gx = (height(wx + e, wz) - h0) / e * chop * att, gz = (height(wx, wz + e) - h0) / e * chop * att;
            float nx = -gx, ny = 1.0f, nz = -gz;
            float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            float vx = side, vy = elev, vz = 1.0f;
            float vl = std::sqrt(vx * vx + vy * vy + vz * vz);
            vx /= vl;
            vy /= vl;
            vz /= vl;
            float dn = vx * nx + vy * ny + vz * nz;
            // Mirror of the view ray in the surface, v - 2(v·n)n, which needs both vectors at unit
            // length.
            float rx = vx - 2 * dn * nx, ry = vy - 2 * dn * ny, rz = vz - 2 * dn * nz;
            // Turns the reflected ray back into a slope that the plate understands. The limit on
            // rz avoids dividing by zero or by a ray pointing back at the viewer, and the 0.002
            // keeps the lookup in the sky.
            float rel = std::max(0.002f, ry / std::max(0.05f, rz));
            float rdx = rx / std::max(0.05f, rz);
            // Rays steeper than the top of the picture take its top row, since the plate holds no
            // more sky than the image shows.
            Col refl = halfAt(plate, w * 0.5f + rdx * focal, std::max(0.0f, hy - rel * focal));
            // Fresnel term: 3 percent reflection looking straight down, near 100 percent at
            // grazing angles. That's why the far water mirrors the sky and the near water shows
            // deep.
            float fres = 0.03f + 0.97f * std::pow(1.0f - std::fabs(dn), 5.0f);
            Col c = mix(deep * (0.6f + 0.4f * ny), refl, fres);
            // Glitter path under the sun or moon.
            float sdx = rx / std::max(0.05f, rz) - sky.sunX, sde = rel - sky.sunElev;
            // The lobe is nearly twice as wide sideways as it is high, and the wave normals
            // scatter it into a path of glints.
            float specular = std::exp(-(sdx * sdx * 260.0f + sde * sde * 900.0f));
            c += sky.sun * (specular * 2.5f);
            float haze = std::exp(-z * 0.004f);
            // Water keeps about 37 percent of its own colour at distance 250, which hides the line
            // between sea and sky.
            img.at(x, y) = mix(horizonHaze, c, haze);
        }
    }
}

// ---- night road, by scanline projection -------------------------------------------------

struct RoadLook {
    // renderStreamFrame fills these by position, so new fields belong at the end or every list
    // there must change.
    Col lamp;      // light colour of the street lamps
    // Zero also guards the divisions by the gap in renderRoad, which are skipped along with the
    // lamps.
    float lampGap; // metres between lamps (0: none)
    bool twoSides;
    float fog; // density
    Col fogCol;
    // At 1.0 the road can swing up to 12 m to either side, the sum of the two amplitudes in
    // roadCentre.
    float curve;   // bend amplitude
    float traffic; // oncoming cars per 100 m
    float rain;
    uint32_t seed;
    Sky sky;
};

// Sideways position of the road at distance z. Two sines with wavelengths of about 571 m and 233 m
// keep the bends from repeating visibly. Ground, lamps and cars all use it, so they stay on the
// same curve.
float roadCentre(const RoadLook& r, float z)
{
    return r.curve * (std::sin(z * 0.011f + 1.3f) * 9.0f + std::sin(z * 0.027f) * 3.0f);
}

// Paints from back to front: sky, skyline, ground, lamps, traffic, rain. The glows and streaks are
// laid over what is already there, so moving a step changes the picture. All motion is computed
// from t, with nothing kept between frames.
void renderRoad(Image& img, const RoadLook& r, float t)
{
    const int w = img.w, h = img.h;
    const float focal = w * 0.9f;
    const float hy = h * 0.46f;
    const float camH = 1.3f, camZ = t * 22.0f; // about 80 km/h
    // The middle of the right-hand lane, half of halfRoad from the centre line. The camera follows
    // each bend at once.
    const float camX = roadCentre(r, camZ) + 1.8f;
    const float halfRoad = 3.6f;
    // Sky.
    {
        const Image plate = halfRes(w, static_cast<int>(hy) + 2, [&](float x, float y) {
            return skyColour(r.sky, (x - w * 0.5f) / focal, (hy - y) / focal);
        });
        // Goes one row past the horizon so that no unpainted line shows between the sky and the
        // ground.
        for (int y = 0; y < static_cast<int>(hy) + 1 && y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.at(x, y) = halfAt(plate, static_cast<float>(x), static_cast<float>(y)) +
                               starAt(r.sky, (x - w * 0.5f) / focal, (hy - y) / focal);
    }
    // Distant skyline silhouette with a few lights.
    for (int x = 0; x < w; ++x) {
        // The small share of camX shifts the skyline slightly as the road bends, which reads as
        // great distance.
        float u = (x - w * 0.5f) / focal * 40.0f + camX * 0.02f;
        // Height in pixels: 4 at least, up to 7 times the noise for the broad outline, and up to 5
        // more per block from the hash.
        float sky = 4.0f + 7.0f * std::max(0.0f, fbm(u * 0.08f, 3.0f, 3, r.seed + 2)) +
                    5.0f * ((hash2(static_cast<int>(std::floor(u * 0.9f)), 0, r.seed) & 255) / 255.0f);
        for (int y = static_cast<int>(hy - sky); y <= static_cast<int>(hy); ++y) {
            if (y < 0 || y >= h)
                continue;
            Col c = r.fogCol * 0.5f;
            // Lights sit in cells two rows high, and 3 cells in 64 are lit.
            uint32_t hw = hash2(static_cast<int>(u * 6.0f), y / 2, r.seed + 5);
            if ((hw & 63) < 3)
                c += Col(1.0f, 0.75f, 0.4f) * 0.8f;
            img.at(x, y) = c;
        }
    }
    // Ground.
    const float c0 = roadCentre(r, camZ);
    for (int y = static_cast<int>(hy) + 1; y < h; ++y) {
        // Inverse of the perspective for flat ground. The loop starts below the horizon, so the
        // divisor is above 0.5. In a 640 by 480 frame, row 300 lies about 9.4 m ahead.
        float z = camH * focal / (y + 0.5f - hy);
        float wz = camZ + z;
        float centre = roadCentre(r, wz) - c0 - (camX - c0);
        // The share of light that gets through, 1 up close and near 0 far away: the reverse of the
        // fog value in renderTerrain.
        float fogK = std::exp(-z * r.fog);
        for (int x = 0; x < w; ++x) {
            float wx = (x + 0.5f - w * 0.5f) / focal * z;
            float u = wx - centre;
            float grainA = noise2(wx * 3.1f, wz * 3.1f, r.seed) * 0.5f + 0.5f;
            Col base;
            float gloss = 0.0f;
            if (std::fabs(u) < halfRoad) {
                base = Col(0.025f, 0.025f, 0.028f) * (0.7f + 0.6f * grainA);
                gloss = 0.35f + r.rain * 0.5f;
                // A 12 m cycle with 5 m painted and 7 m bare. It uses the world distance, so the
                // dashes stream towards the camera.
                float dash = std::fmod(wz, 12.0f);
                if (std::fabs(u) < 0.08f && dash < 5.0f)
                    base = Col(0.7f, 0.68f, 0.6f);
                if (std::fabs(std::fabs(u) - (halfRoad - 0.2f)) < 0.08f)
                    base = Col(0.75f, 0.75f, 0.72f);
            } else if (std::fabs(u) < halfRoad + 1.2f) {
                base = Col(0.06f, 0.055f, 0.05f) * (0.6f + 0.8f * grainA);
            } else {
                float g = fbm(wx * 0.4f, wz * 0.4f, 3, r.seed + 1) * 0.5f + 0.5f;
                base = mix(Col(0.008f, 0.012f, 0.006f), Col(0.025f, 0.03f, 0.014f), g);
            }
            // Own headlights: a warm pool that fades with distance.
            float beam = std::exp(-z / 22.0f) * std::exp(-(wx * wx) / (2.0f + z * 0.25f)) * 2.2f;
            // On the axis, the beam has dropped from 2.2 to about 0.8 at 22 m; its width grows
            // with distance, so the pool spreads as it weakens.
            Col light = Col(1.0f, 0.93f, 0.8f) * beam;
            // Street lamps: the nearest few on each side.
            if (r.lampGap > 0) {
                int li = static_cast<int>(std::floor(wz / r.lampGap));
                // One lamp behind the point's own interval to two beyond it. With a 30 m gap, a
                // point at 70 m is lit by the lamps at 30, 60, 90 and 120 m; others are too weak
                // to matter.
                for (int k = li - 1; k <= li + 2; ++k) {
                    float lz = k * r.lampGap;
                    // Runs for -1 and 1 with lamps on both sides, and just for 1 otherwise.
                    for (int side = (r.twoSides ? -1 : 1); side <= 1; side += 2) {
                        float lx = roadCentre(r, lz) - c0 - (camX - c0) + side * (halfRoad + 1.0f);
                        float ddx = wx - lx, ddz = wz - lz;
                        float d2 = ddx * ddx + ddz * ddz + 49.0f; // lamp 7 m up
                        // Inverse square times the cosine at the ground. Straight under a lamp the
                        // factor is about 3.3, and 10 m to the side about 0.6.
                        light += r.lamp * (160.0f / d2 * (7.0f / std::sqrt(d2)));
                    }
                }
            }
            Col c = base * light + base * 0.02f;
            // Sheen that doesn't depend on the surface colour, so dark wet asphalt still shines
            // under a lamp. gloss stays 0 off the road.
            c += light * (gloss * 0.02f);
            img.at(x, y) = mix(r.fogCol * 0.6f, c, fogK);
        }
    }
    // Lamp heads, poles, wet reflections.
    auto project = [&](float wx, float wy, float wz, float& sx, float& sy) {
        // wx is relative to the camera, while wy is height above the road and wz is world
        // distance. Points closer than half a metre are refused, which keeps the division away
        // from zero; callers must then ignore sx and sy.
        float z = wz - camZ;
        if (z < 0.5f)
            return false;
        sx = w * 0.5f + wx / z * focal;
        sy = hy - (wy - camH) / z * focal;
        return true;
    };
    if (r.lampGap > 0) {
        int first = static_cast<int>(std::floor(camZ / r.lampGap)) + 1;
        // Far to near, so that nearer poles and glows land on top. The first lamp is the next one
        // strictly ahead of the camera.
        for (int k = first + 40; k >= first; --k) {
            float lz = k * r.lampGap;
            for (int side = (r.twoSides ? -1 : 1); side <= 1; side += 2) {
                float lx = roadCentre(r, lz) - c0 - (camX - c0) + side * (halfRoad + 1.0f);
                float sx, sy, bx, by, rxp, ryp;
                if (!project(lx, 7.0f, lz, sx, sy) || !project(lx, 0.0f, lz, bx, by))
                    continue;
                float z = lz - camZ;
                float fogK = std::exp(-z * r.fog);
                // Pole: a dark line from the ground to the head.
                int px = static_cast<int>(bx);
                // 15 cm wide, but at least one pixel, or distant poles would vanish.
                float thick = std::max(1.0f, 0.15f / z * focal);
                for (int y = std::max(0, static_cast<int>(sy)); y < std::min(h, static_cast<int>(by)); ++y)
                    for (int xx = px; xx < px + static_cast<int>(thick) && xx < w; ++xx)
                        if (xx >= 0)
                            img.at(xx, y) = mix(img.at(xx, y), Col(0.01f, 0.01f, 0.012f), fogK);
                float rad = std::max(1.2f, 0.5f / z * focal);
                // The constant 0.4 lets a lamp head show through fog that would otherwise swallow
                // it.
                img.addGlow(sx, sy, rad, r.lamp * (3.0f * fogK + 0.4f));
                // The wide halo gains strength as fog thickens, from 0.12 up to 0.22, as light
                // scatters around the lamp.
                img.addGlow(sx, sy, rad * 5.0f, r.lamp * (0.12f + 0.1f * (1 - fogK)));
                // A flat wet road mirrors the lamp, so the reflection is the same point 7 m below
                // the surface, drawn as a tall streak.
                if (project(lx, -7.0f, lz, rxp, ryp) && r.rain > 0)
                    img.addStreak(rxp, ryp, rad * 1.2f, rad * 6.0f, r.lamp * (0.5f * r.rain * fogK));
            }
        }
    }
    // Oncoming traffic on the other lane, and tail lights ahead.
    if (r.traffic > 0) {
        for (int i = 0; i < 12; ++i) {
            uint32_t hc = hash2(i, 0, r.seed + 31);
            // A fixed starting place for each car within a 400 m loop, taken from the hash.
            float phase = (hc & 4095) / 4096.0f * 400.0f;
            // The distance to the camera shrinks as t grows and wraps at the end of the loop. The
            // 4000 keeps the fmod argument positive for the first 160 s; a negative one would
            // place the car behind the camera.
            float cz = camZ + std::fmod(phase - t * 25.0f + 4000.0f, 400.0f) * (100.0f / (r.traffic * 100.0f + 1.0f)) *
                                  r.traffic;
            float lx = roadCentre(r, cz) - c0 - (camX - c0) - 1.8f;
            float z = cz - camZ;
            // Also hides the wrap: cars leave at 3 m and reappear beyond 350 m, out of sight,
            // before driving in again.
            if (z < 3.0f || z > 350.0f)
                continue;
            float fogK = std::exp(-z * r.fog);
            for (float off : {-0.75f, 0.75f}) {
                float sx, sy, rxp, ryp;
                if (project(lx + off, 0.7f, cz, sx, sy)) {
                    float rad = std::max(1.0f, 0.18f / z * focal);
                    img.addGlow(sx, sy, rad, Col(1.0f, 0.95f, 0.85f) * (4.0f * fogK + 0.3f));
                    img.addGlow(sx, sy, rad * 6.0f, Col(0.9f, 0.85f, 0.7f) * 0.15f);
                    // Drawn on a dry road too, at 0.3, and more strongly with rain.
                    if (project(lx + off, -0.7f, cz, rxp, ryp))
                        img.addStreak(rxp, ryp + rad * 3, rad, rad * 8.0f,
                                      Col(1.0f, 0.9f, 0.7f) * ((0.3f + r.rain) * fogK));
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            // Starts 40, 95 and 150 m ahead and drifts by up to 10 m either way. The nearest is at
            // least 30 m off, so no range test is needed here.
            float cz = camZ + 40.0f + i * 55.0f + 10.0f * std::sin(t * 0.3f + i);
            float lx = roadCentre(r, cz) - c0 - (camX - c0) + 1.8f;
            float z = cz - camZ;
            float fogK = std::exp(-z * r.fog);
            for (float off : {-0.7f, 0.7f}) {
                float sx, sy;
                if (project(lx + off, 0.8f, cz, sx, sy))
                    img.addGlow(sx, sy, std::max(1.0f, 0.12f / z * focal),
                                Col(1.0f, 0.08f, 0.03f) * (2.5f * fogK + 0.2f));
            }
        }
    }
    // Rain: short bright streaks close to the lens.
    if (r.rain > 0) {
        // Seeding from the time in milliseconds gives successive frames different drops, while
        // rendering one frame again gives the same ones.
        Rng rng(static_cast<uint64_t>(t * 1000.0f) + r.seed);
        int drops = static_cast<int>(r.rain * 500);
        for (int i = 0; i < drops; ++i) {
            float x = rng.uni() * w, y = rng.uni() * h, len = rng.range(6, 18);
            for (int k = 0; k < static_cast<int>(len); ++k) {
                // Leans one pixel for every four rows; the bounds test below lets streaks run off
                // the edges.
                int xx = static_cast<int>(x + k * 0.25f), yy = static_cast<int>(y + k);
                if (xx >= 0 && xx < w && yy >= 0 && yy < h)
                    img.at(xx, yy) += Col(0.05f, 0.055f, 0.06f);
            }
        }
    }
}

// ---- city at night ----------------------------------------------------------------------

void renderCity(Image& img, float t, uint32_t seed, float pan, bool water)
{
    // Draws the sky, then four rows of buildings from far to near, and last the water, which
    // mirrors the finished picture. Without water the waterline is the bottom of the image.
    const int w = img.w, h = img.h;
    Sky sky;
    sky.zenith = hex(0x05070f);
    sky.horizon = hex(0x2a1c22);
    sky.glowLow = Col(0.35f, 0.16f, 0.06f);
    // Black on purpose: no disc, halo or sunlit clouds. The light comes from glowLow, the town's
    // glow on the horizon.
    sky.sun = Col(0, 0, 0);
    sky.cloudLit = Col(0.16f, 0.08f, 0.05f);
    sky.cloudDark = Col(0.02f, 0.02f, 0.035f);
    sky.cover = 0.55f;
    sky.stars = 0.6f;
    sky.seed = seed;
    sky.drift = t * 0.05f;
    const float waterline = water ? h * 0.74f : static_cast<float>(h);
    const float focal = w * 0.8f;
    {
        // The 0.02 keeps the lowest sky row above the slope where skyColour stops drawing clouds.
        auto elevAt = [&](float y) { return (waterline - y) / focal * 0.8f + 0.02f; };
        const Image plate = halfRes(w, static_cast<int>(waterline) + 2, [&](float x, float y) {
            return skyColour(sky, (x - w * 0.5f) / focal, elevAt(y));
        });
        for (int y = 0; y < static_cast<int>(waterline); ++y)
            for (int x = 0; x < w; ++x)
                img.at(x, y) = halfAt(plate, static_cast<float>(x), static_cast<float>(y)) +
                               starAt(sky, (x - w * 0.5f) / focal, elevAt(static_cast<float>(y)), 0.5f);
    }
    // Four rows of buildings, far to near: parallax, haze, fewer lit windows near.
    for (int layer = 0; layer < 4; ++layer) {
        // Only sets the speed of the pan: with pan at 1 the far row moves 10 pixels a second and
        // the near one 40.
        float depth = 6.0f / (layer + 1);
        float scale = 1.0f + layer * 0.6f;
        Col haze = mix(hex(0x3a2420), hex(0x0a0a0e), layer / 3.0f);
        for (int x = 0; x < w; ++x) {
            // Position in building widths, 14 pixels for the far row and about 39 for the near
            // one. The integer part picks the building and the fraction is the place across it.
            float u = (x + pan * t * 60.0f / depth + layer * 1000.0f) / (14.0f * scale);
            int b = static_cast<int>(std::floor(u));
            uint32_t hb = hash2(b, layer, seed);
            float fu = u - b;
            // Leaves 8 to 15 percent open on the left and a third of that on the right, where the
            // rows behind show through.
            float gap = 0.08f + (hb & 7) * 0.01f;
            if (fu < gap || fu > 1 - gap * 0.3f)
                continue;
            // Far buildings span roughly 7 to 28 percent of the image height and near ones 16 to
            // 43 percent, before the tower factor.
            float bh = (0.12f + ((hb >> 4) & 255) / 255.0f * (0.35f - layer * 0.05f)) * h * (0.6f + 0.25f * layer);
            if (((hb >> 12) & 15) == 0)
                bh *= 1.7f; // a tower now and then
            int top = static_cast<int>(waterline - bh);
            for (int y = std::max(0, top); y < static_cast<int>(waterline); ++y) {
                Col c = haze * (0.35f + 0.1f * ((hb >> 20) & 3));
                // Window cells grow with the row's scale in height. Across the front the scale
                // cancels out, so every building has about four and a half columns.
                float wy = (waterline - y) / (4.0f * scale), wxn = fu * 14.0f * scale / (3.0f * scale);
                int wr = static_cast<int>(wy), wc = static_cast<int>(wxn);
                float fy = wy - wr, fx = wxn - wc;
                // The cut-offs leave wall between windows, a dark ground floor and a few plain
                // rows below the roof.
                if (fy > 0.3f && fx > 0.35f && wr > 0 && y > top + 3) {
                    // A building has fewer than 64 columns, so b * 64 + wc can't give two
                    // buildings the same window pattern.
                    uint32_t hw = hash2(b * 64 + wc, wr + layer * 999, seed + 3);
                    float lit = (hw & 255) / 255.0f;
                    // A few windows switch on and off during the shot.
                    if (((hw >> 8) & 31) == 0)
                        lit = std::fmod(lit + t * 0.13f, 1.0f);
                    // About 35 percent of the windows are lit in the far row and 20 percent in the
                    // near one. The drifting value of a switching window crosses this limit, which
                    // turns it on and off over a cycle of some 7.7 s.
                    if (lit < 0.35f - layer * 0.05f) {
                        Col wc2 = ((hw >> 16) & 3) == 0 ? Col(0.5f, 0.7f, 1.0f) : Col(1.0f, 0.72f, 0.38f);
                        c = wc2 * (0.25f + ((hw >> 20) & 255) / 255.0f * 0.8f) * (layer == 0 ? 0.5f : 1.0f);
                    }
                }
                img.at(x, y) = c;
            }
            // Aircraft warning light on the tall ones, blinking.
            if (((hb >> 12) & 15) == 0 && std::fabs(fu - 0.5f) < 0.02f && top > 2) {
                // The building index shifts the phase so the towers don't blink together. The
                // light is bright for about 40 percent of the cycle.
                float blink = std::sin(t * 4.0f + b) > 0.3f ? 1.0f : 0.1f;
                img.addGlow(static_cast<float>(x), static_cast<float>(top - 2), 1.5f,
                            Col(1.0f, 0.1f, 0.05f) * (2.0f * blink));
            }
        }
    }
    if (water) {
        // Reads the mirrored row back from the image, so it has to run after all the buildings.
        // With the waterline at 355.2, row 365 is 10.8 below it and looks up row 344.4, plus the
        // ripple.
        for (int y = static_cast<int>(waterline); y < h; ++y) {
            float d = y - waterline + 1;
            for (int x = 0; x < w; ++x) {
                // Grows with the distance below the waterline, so the reflection is crisp at the
                // shore and breaks up towards the viewer.
                float ripple = noise2(x * 0.03f, d * 0.9f / (1 + d * 0.02f) + t * 2.0f, seed + 11) * (1.0f + d * 0.15f);
                float sy = waterline - d * 1.0f + ripple * 0.5f;
                Col c = img.bilinear(x + ripple * 2.0f, std::max(0.0f, sy));
                img.at(x, y) = c * 0.55f + hex(0x020306);
            }
        }
    }
}

// ---- dark skies (death-2) ------------------------------------------------------------------

void renderDark(Image& img, int variant, float t, int number)
{
    const int w = img.w, h = img.h;
    // The smoke is worked out at half size because it takes four noise calls per pixel, and it's
    // soft enough to enlarge. The sun, ridge and particles come later at full size to stay sharp.
    const int lw = w / 2, lh = h / 2;
    Image low(lw, lh);
    const uint32_t seed = 666 + variant;
    // Chosen per frame by hashing the frame number: 12 percent of the frames of variant 2 flash,
    // and the same ones on every run.
    const bool lightning = variant == 2 && (hash32(static_cast<uint32_t>(number) * 7919U + 3U) % 100 < 12);
    // Overall strength of the fire: 0.55, 0.65 and 0.75 for variants 1 to 3, then full.
    const float heat = variant >= 4 ? 1.0f : 0.45f + 0.1f * variant;
    for (int y = 0; y < lh; ++y) {
        for (int x = 0; x < lw; ++x) {
            // Both axes are divided by the height, so the shapes keep their proportions in any
            // aspect ratio.
            float px = x / static_cast<float>(lh) * 1.1f + t * 0.04f,
                  py = y / static_cast<float>(lh) * 1.4f - t * 0.015f;
            // Noise bends the coordinates of more noise: qx and qy shift the lookup for rx, and rx
            // and qy shift the one for d. That folding makes the smoke curl where plain noise
            // would only look mottled.
            float qx = fbm(px, py, 4, seed), qy = fbm(px + 5.2f, py + 1.3f, 4, seed);
            float rx = fbm(px + 3.0f * qx + 1.7f + t * 0.04f, py + 3.0f * qy + 9.2f, 4, seed + 1);
            float d = fbm(px + 3.5f * rx, py + 3.5f * qy, 5, seed + 2) * 0.5f + 0.5f;
            float below = y / static_cast<float>(lh);
            // Each shot its own bruise: crimson, a violet storm, rust, then fire.
            static const Col tints[6] = {Col(0.9f, 0.22f, 0.05f), Col(0.9f, 0.22f, 0.05f), Col(0.35f, 0.12f, 0.5f),
                                         Col(0.8f, 0.3f, 0.08f),  Col(1.0f, 0.3f, 0.04f),  Col(1.0f, 0.35f, 0.05f)};
            Col c = mix(Col(0.004f, 0.003f, 0.004f),
                        variant == 2 ? Col(0.03f, 0.02f, 0.05f) : Col(0.05f, 0.02f, 0.025f), d);
            // The cube keeps the glow to the dense parts, and below squared raises it from 0.1 at
            // the top to 1.3 at the bottom, as if lit from a fire underneath.
            float glow = std::pow(clamp01(d * 1.2f - 0.2f), 3.0f) * (0.1f + below * below * 1.2f) * heat;
            // The clamp protects the table, as variant comes straight from the last character of
            // the folder name.
            c += tints[std::clamp(variant, 0, 5)] * glow;
            // Hot cores, limited to density above 0.55 and strongest near the bottom.
            c += Col(1.0f, 0.55f, 0.15f) * (std::pow(clamp01(d - 0.55f) * 2.2f, 4.0f) * below * heat * 1.5f);
            if (lightning) {
                float lx = (hash32(number) % 100) / 100.0f * lw;
                float dd = std::hypot(x - lx, y - lh * 0.3f) / lh;
                c += Col(0.5f, 0.55f, 0.8f) * (std::exp(-dd * 5.0f) * d * d * 0.9f);
            }
            low.at(x, y) = c;
        }
    }
    img = resize(low, w, h);
    if (variant == 3) {
        // A black sun with its corona, low over the ridge.
        float cx = w * 0.52f, cy = h * 0.42f - t * 2.0f, R = h * 0.13f;
        // Drawn before the ridge, which can then cover the lower part of the disc.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
                if (r < R) {
                    img.at(x, y) = Col(0.002f, 0.001f, 0.001f);
                    continue;
                }
                float a = std::atan2(dy, dx);
                float rays = 0.6f + 0.4f * noise2(a * 6.0f, t * 0.5f, 91) + 0.3f * noise2(a * 23.0f, t, 92);
                // Two falloffs: a tight bright ring whose width varies with the rays, and a wide
                // faint glow. Together they reach 2.8 at the rim of the disc.
                float k = std::exp(-(r - R) / (R * 0.18f * rays)) * 2.5f + std::exp(-(r - R) / (R * 1.2f)) * 0.3f;
                img.at(x, y) += Col(1.0f, 0.55f, 0.25f) * k;
            }
        }
    }
    // The ridge: a jagged black silhouette with a burning rim.
    for (int x = 0; x < w; ++x) {
        float u = x / static_cast<float>(w) * 3.0f + t * 0.01f;
        // Each variant lowers the ridge by 4 percent of the height, leaving more sky in the later
        // shots.
        float ry = h * (0.8f - 0.14f * ridged(u, 0.5f, 5, seed + 9) + 0.04f * variant);
        for (int y = std::max(0, static_cast<int>(ry) - 2); y < h; ++y) {
            float into = y - ry;
            if (into < 0)
                continue;
            // Fades by about 40 percent per pixel below the crest, so the rim stays a thin line
            // over near black.
            Col rim = Col(1.0f, 0.3f, 0.05f) * (std::exp(-into * 0.5f) * 0.8f * heat);
            img.at(x, y) = Col(0.003f, 0.002f, 0.002f) + rim;
        }
    }
    // Ash falls, embers rise in the later shots.
    int count = 120 + variant * 60;
    for (int i = 0; i < count; ++i) {
        // No particle state is stored. The hash gives start and speed and the position follows
        // from t, so any frame can be rendered on its own.
        uint32_t hp = hash2(i, variant, 4242);
        float x0 = (hp & 0xFFFF) / 65535.0f * w, y0 = ((hp >> 16) & 0xFFFF) / 65535.0f * h;
        float speed = 8.0f + (hash32(hp) & 63);
        if (variant >= 4) {
            // The h * 100 keeps the fmod argument positive while embers move up; at 480 rows and
            // the top speed of 142 pixels a second, that lasts over five minutes.
            float y = std::fmod(y0 - t * speed * 2.0f + h * 100.0f, static_cast<float>(h));
            float x = x0 + 10.0f * std::sin(t * 1.5f + i);
            img.addGlow(x, y, 1.1f, Col(1.0f, 0.45f, 0.1f) * (1.0f + (hp & 3)));
        } else {
            float y = std::fmod(y0 + t * speed + h * 100.0f, static_cast<float>(h));
            float x = x0 + 6.0f * std::sin(t * 0.7f + i);
            img.addGlow(x, y, 0.8f, Col(0.25f, 0.22f, 0.22f) * 0.4f);
        }
    }
}

// ---- still life: spheres on a table, ray traced, with depth of field --------------------

struct Sphere {
    // World units with the table at y = 0 and the camera looking along +z. shine sets both the
    // strength and the tightness of the highlight.
    float x, y, z, r;
    Col col;
    float shine;
};

// Traces one ray per pixel against spheres and table, and fills depth with the distance along it
// for the focus blur in renderPhoto. The scene comes from rng, so one more draw here changes every
// later one, in the caller as well.
void renderStillLife(Image& img, Rng& rng, std::vector<float>& depth)
{
    const int w = img.w, h = img.h;
    std::vector<Sphere> s;
    int n = 3 + rng.below(4);
    Col palette[] = {hex(0xb8321e), hex(0xd9a441), hex(0x2f5d8a), hex(0xe8e4dc),
                     hex(0x3f6b3a), hex(0x7a2a52), hex(0x222222)};
    for (int i = 0; i < n; ++i) {
        float r = rng.range(0.35f, 0.9f);
        // The height equals the radius, so each sphere rests on the table. Braces evaluate their
        // items from left to right, which fixes the order of the random draws.
        s.push_back(
            {rng.range(-2.2f, 2.2f), r, rng.range(3.0f, 9.0f), r, palette[rng.below(7)], rng.range(0.1f, 0.9f)});
    }
    Col wall = mix(hex(0x8a7d6a), hex(0x3b4650), rng.uni());
    Col table = mix(hex(0x6b4a2e), hex(0x9a9288), rng.uni());
    float lx = rng.range(-4, 4), ly = 6.0f, lz = rng.range(0, 5);
    const float camY = 1.6f, pitch = -0.18f;
    // Distance given to the wall, whose pixels skip the depth write below.
    depth.assign(static_cast<size_t>(w) * h, 50.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Both axes are divided by the width to keep pixels square. The pitch is added to the
            // slope, tilting the view down towards the table.
            float dx = (x + 0.5f - w * 0.5f) / (w * 0.7f), dy = -(y + 0.5f - h * 0.5f) / (w * 0.7f) + pitch, dz = 1.0f;
            float dl = std::sqrt(dx * dx + dy * dy + dz * dz);
            dx /= dl;
            dy /= dl;
            dz /= dl;
            float best = 1e9f;
            int hit = -1;
            for (int i = 0; i < n; ++i) {
                float ox = -s[i].x, oy = camY - s[i].y, oz = -s[i].z;
                // The direction has unit length, so the quadratic has no leading factor and the
                // near hit is simply -b minus the root. Hits behind the camera are rejected, and
                // the closest sphere wins where they overlap.
                float b = ox * dx + oy * dy + oz * dz, c = ox * ox + oy * oy + oz * oz - s[i].r * s[i].r;
                float disc = b * b - c;
                if (disc > 0) {
                    float tt = -b - std::sqrt(disc);
                    if (tt > 0 && tt < best) {
                        best = tt;
                        hit = i;
                    }
                }
            }
            // Rays level with or above the horizon never meet the table and get a huge distance,
            // which sends them to the wall.
            float tPlane = dy < 0 ? camY / -dy : 1e9f;
            Col c;
            float px, py, pz, nx, ny, nz;
            Col albedo;
            float shine = 0;
            if (hit < 0 && tPlane > 60.0f) {
                c = wall * (0.5f + 0.5f * (1.0f - y / static_cast<float>(h)));
                img.at(x, y) = c;
                continue;
            }
            if (hit >= 0 && best < tPlane) {
                px = dx * best;
                py = camY + dy * best;
                pz = dz * best;
                nx = (px - s[hit].x) / s[hit].r;
                ny = (py - s[hit].y) / s[hit].r;
                nz = (pz - s[hit].z) / s[hit].r;
                albedo = s[hit].col;
                shine = s[hit].shine;
                depth[static_cast<size_t>(y) * w + x] = best;
            } else {
                px = dx * tPlane;
                py = 0;
                pz = dz * tPlane;
                nx = 0;
                ny = 1;
                nz = 0;
                // Ten times finer in depth than across, so the noise stretches into wood grain
                // along x.
                float grain = fbm(px * 0.6f, pz * 6.0f, 4, 12) * 0.5f + 0.5f;
                albedo = table * (0.75f + 0.5f * grain);
                // The table ends in a soft-lit backdrop.
                albedo = mix(albedo, wall, smooth(12.0f, 30.0f, pz));
                shine = 0.15f;
                // Needed on the table too, or it would be blurred as if it were the backdrop.
                depth[static_cast<size_t>(y) * w + x] = tPlane;
            }
            float tlx = lx - px, tly = ly - py, tlz = lz - pz;
            float ll = std::sqrt(tlx * tlx + tly * tly + tlz * tlz);
            tlx /= ll;
            tly /= ll;
            tlz /= ll;
            float diff = std::max(0.0f, nx * tlx + ny * tly + nz * tlz);
            // Soft shadow: the closest approach of the light ray to every sphere.
            float sh = 1.0f;
            for (int i = 0; i < n; ++i) {
                // A sphere's own dark side already comes from diff; testing it against itself
                // would add a false shadow.
                if (i == hit)
                    continue;
                float ox = s[i].x - px, oy = s[i].y - py, oz = s[i].z - pz;
                float along = ox * tlx + oy * tly + oz * tlz;
                if (along <= 0)
                    continue;
                float cx = ox - tlx * along, cy = oy - tly * along, cz = oz - tlz * along;
                float dist = std::sqrt(cx * cx + cy * cy + cz * cz) - s[i].r;
                // Compares the gap between the light ray and the sphere with a width that grows
                // with distance, so shadows soften further from their object. For a sphere 2 units
                // along, light is full at a gap of 0.12, half at 0 and none at -0.12.
                sh = std::min(sh, clamp01(dist / (along * 0.12f) + 0.5f));
            }
            // Half vector between the light and the direction back to the camera, hence the minus
            // on the view ray.
            float hx = tlx - dx, hy2 = tly - dy, hz = tlz - dz;
            float hl = std::sqrt(hx * hx + hy2 * hy2 + hz * hz);
            float specular =
                std::pow(std::max(0.0f, (nx * hx + ny * hy2 + nz * hz) / hl), 60.0f * shine + 4.0f) * shine * 3.0f;
            // Light from above: 0.22 on upward faces and 0.02 on those facing down.
            float amb = 0.12f + 0.1f * ny;
            c = albedo * (amb + diff * sh * 1.3f) + Col(1, 0.96f, 0.9f) * (specular * sh);
            img.at(x, y) = c;
        }
    }
}

// ---- photographs --------------------------------------------------------------------------

// A tree in silhouette, drawn with Cairo as recursive tapering branches.
void branch(cairo_t* cr, Rng& rng, double x, double y, double angle, double len, double width, int depth)
{
    // Minus on y because image rows count downward; an angle of a quarter turn points up.
    double x2 = x + std::cos(angle) * len, y2 = y - std::sin(angle) * len;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    // Applied with opposite signs at the two control points, giving each branch a slight S-curve.
    double bend = rng.range(-0.15f, 0.15f) * len;
    cairo_curve_to(cr, (x * 2 + x2) / 3 + bend, (y * 2 + y2) / 3, (x + x2 * 2) / 3 - bend, (y + y2 * 2) / 3, x2, y2);
    cairo_stroke(cr);
    // Width shrinks to 66 percent per level, so small trees stop early. One 200 pixels high starts
    // at 9, is down to 0.49 after seven levels and ends there with one level left.
    if (depth == 0 || width < 0.6) {
        // Leaf clumps at the tips.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, x2 + rng.range(-6, 6), y2 + rng.range(-6, 6), rng.range(2.0f, 6.0f), 0, 6.2832);
            cairo_fill(cr);
        }
        return;
    }
    // Three children in 40 percent of cases, otherwise two. The depth of 8 set by drawTree bounds
    // the growth at 3 to the eighth, 6561 tips.
    int kids = 2 + (rng.uni() < 0.4f ? 1 : 0);
    for (int i = 0; i < kids; ++i)
        branch(cr, rng, x2, y2, angle + rng.range(-0.75f, 0.75f), len * rng.range(0.62f, 0.8f), width * 0.66,
               depth - 1);
}

void drawTree(Image& img, Rng& rng, float baseX, float baseY, float height, Col ink)
{
    // Holds coverage alone; the ink colour is applied afterwards by mixing, which keeps the
    // antialiased edges.
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, img.w, img.h);
    cairo_t* cr = cairo_create(surf);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    branch(cr, rng, baseX, baseY, 1.5708 + rng.range(-0.1f, 0.1f), height * 0.32, height * 0.045, 8);
    // Cairo asks for a flush before its pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surf);
    const unsigned char* d = cairo_image_surface_get_data(surf);
    // Cairo may pad its rows, so rows must be stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surf);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float a = d[static_cast<size_t>(y) * stride + x] / 255.0f;
            if (a > 0)
                img.at(x, y) = mix(img.at(x, y), ink, a);
        }
    // Comes after the copy because d points into memory owned by the surface.
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

Image renderPhoto(const std::string& file, int w, int h)
{
    // The file name alone seeds the subject, its details and the grain, so a photograph doesn't
    // depend on which others are rendered.
    const uint32_t seed = hashString(file);
    Rng rng(seed);
    Image img(w, h);
    Finish fin;
    fin.grain = 0.05f;
    fin.vignette = 0.45f;
    fin.aberration = 0.0015f;
    // Two of the six values lead to landscapes, making them twice as likely as any other subject.
    int subject = static_cast<int>(seed % 6);
    std::vector<float> depth;
    // Zero leaves the focus blur below switched off; the still life is the one that sets it.
    float focusDepth = 0, dofStrength = 0;
    switch (subject) {
    case 0:
    case 1: { // landscape by day or evening
        Land lands[] = {Land::Alpine, Land::Hills, Land::Autumn, Land::Mountains};
        Land land = lands[rng.below(4)];
        // The seed depends on the land alone and the sun angle is fixed, so photographs add at
        // most four maps to the cache. Variety comes from the random camera.
        auto m = terrainCached(land, 100 + static_cast<uint32_t>(land), 0.7f);
        Sky sky;
        bool evening = rng.uni() < 0.4f;
        sky.zenith = evening ? hex(0x2a3a6a) : hex(0x3a6aa8);
        sky.horizon = evening ? hex(0xe0905a) : hex(0xb8cce0);
        sky.sun = evening ? Col(1.0f, 0.6f, 0.3f) : Col(1.0f, 0.95f, 0.85f);
        sky.sunX = rng.range(-0.5f, 0.5f);
        sky.sunElev = evening ? 0.04f : 0.35f;
        sky.cloudLit = evening ? hex(0xf0b080) : hex(0xf4f4f4);
        sky.cloudDark = evening ? hex(0x5a4a6a) : hex(0x8a96a8);
        sky.cover = rng.range(0.2f, 0.7f);
        sky.seed = seed;
        Flight f{rng.range(0, 512),
                 rng.range(0, 512),
                 rng.range(0, 6.28f),
                 rng.range(8, 20),
                 rng.range(0.35f, 0.5f),
                 60.0f,
                 0.004f,
                 {},
                 {1, 1, 1}};
        f.fog = mix(sky.horizon, Col(0.7f, 0.75f, 0.8f), 0.4f);
        f.fogDensity = rng.range(0.002f, 0.006f);
        f.sunTint = evening ? Col(1.2f, 0.85f, 0.65f) : Col(1.1f, 1.05f, 1.0f);
        renderTerrain(img, *m, f, sky);
        fin.exposure = 1.2f;
        break;
    }
    case 2: { // seascape
        Sky sky;
        bool sunset = rng.uni() < 0.6f;
        sky.zenith = sunset ? hex(0x1e2a58) : hex(0x4a78b0);
        sky.horizon = sunset ? hex(0xf0a060) : hex(0xd0dde8);
        sky.sun = sunset ? Col(1.0f, 0.55f, 0.25f) : Col(1.0f, 0.97f, 0.9f);
        sky.sunX = rng.range(-0.3f, 0.3f);
        sky.sunElev = sunset ? 0.03f : 0.25f;
        sky.cloudLit = sunset ? hex(0xffb070) : hex(0xffffff);
        sky.cloudDark = sunset ? hex(0x503050) : hex(0x9aa8b8);
        sky.cover = rng.range(0.2f, 0.6f);
        sky.seed = seed;
        renderSea(img, sky, rng.range(0, 50), rng.range(0.4f, 0.55f), 2.0f, 0.6f,
                  sunset ? hex(0x0a1420) : hex(0x0c3048));
        fin.exposure = 1.1f;
        break;
    }
    case 3: { // still life with a shallow focus
        renderStillLife(img, rng, depth);
        // Focus falls between 4 and 7 units, inside the range where the spheres stand.
        focusDepth = 4.0f + rng.uni() * 3.0f;
        dofStrength = 9.0f;
        fin.exposure = 1.3f;
        break;
    }
    case 4: { // city at night across the water
        // A random moment with no pan: t still moves the clouds, windows and ripples, so each
        // photograph catches a different state.
        renderCity(img, rng.range(0, 100), seed, 0.0f, true);
        fin.exposure = 1.6f;
        fin.grain = 0.08f;
        break;
    }
    default: { // sky and clouds, the ground only a dark strip
        Sky sky;
        sky.zenith = hex(0x2c5a9a);
        sky.horizon = mix(hex(0x9ab4d0), hex(0xe0b080), rng.uni());
        sky.sun = Col(1.0f, 0.9f, 0.75f);
        sky.sunX = rng.range(-0.4f, 0.4f);
        sky.sunElev = rng.range(0.1f, 0.3f);
        sky.cloudLit = hex(0xffffff);
        sky.cloudDark = hex(0x4a5468);
        sky.cover = rng.range(0.25f, 0.65f);
        sky.seed = seed;
        // The horizon sits low, at 85 percent of the height, leaving the frame to the sky.
        const float focal = w * 0.8f, hy = h * 0.85f;
        const Image plate = halfRes(w, h, [&](float x, float y) {
            float elev = (hy - y) / focal;
            return elev > 0 ? skyColour(sky, (x - w * 0.5f) / focal, elev)
                            : hex(0x10140c) * (1.0f + fbm(x * 0.05f, y * 0.2f, 3, seed) * 0.5f);
        });
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.at(x, y) = halfAt(plate, static_cast<float>(x), static_cast<float>(y));
        // Tree line along the horizon, and a lone tree against the light.
        for (int x = 0; x < w; ++x) {
            float th = 6.0f + 14.0f * std::max(0.0f, fbm(x * 0.04f, 1.0f, 4, seed + 1) + 0.3f);
            for (int y = static_cast<int>(hy - th); y < static_cast<int>(hy); ++y)
                if (y >= 0)
                    img.at(x, y) = hex(0x0c100a);
        }
        // Keeps the tree in the left or right part of the frame, away from the middle.
        float side = rng.uni() < 0.5f ? rng.range(0.12f, 0.3f) : rng.range(0.7f, 0.88f);
        // Rooted two pixels below the horizon so the trunk doesn't appear to float.
        drawTree(img, rng, w * side, hy + 2, h * rng.range(0.7f, 1.0f), hex(0x0a0c08));
        fin.exposure = 1.0f;
        break;
    }
    }
    if (dofStrength > 0 && !depth.empty()) {
        // One blurred copy stands in for every amount of blur; each pixel mixes between sharp and
        // soft.
        Image soft = img;
        blur(soft, dofStrength);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = depth[static_cast<size_t>(y) * w + x];
                // Blur follows the difference of the inverse distances, as in a lens. Focused at
                // 5, a point at 6 gets 0.3, while one at 3 and the wall at 50 are both fully soft.
                float coc = clamp01(std::fabs(1.0f / d - 1.0f / focusDepth) * 9.0f);
                img.at(x, y) = mix(img.at(x, y), soft.at(x, y), coc);
            }
    }
    // Scanned prints ("imm..."): faded, warm, lifted blacks.
    if (file.rfind("imm", 0) == 0) {
        fin.lift = Col(0.08f, 0.06f, 0.04f);
        fin.gain = Col(0.95f, 0.88f, 0.75f);
        fin.saturation = 0.6f;
        fin.grain = 0.07f;
    } else {
        // Small random differences in colour and black level, so the stills look like separate
        // exposures.
        fin.saturation = rng.range(0.85f, 1.15f);
        fin.lift = Col(rng.range(0, 0.02f), rng.range(0, 0.02f), rng.range(0, 0.03f));
    }
    finish(img, fin, seed);
    return img;
}

// ---- the shots ----------------------------------------------------------------------------

int fileNumber(const std::string& file)
{
    // Reads the first run of digits and stops at the next other character: "a12b3" gives 12, and a
    // name without digits gives 0.
    int n = 0;
    bool any = false;
    for (char c : file) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        } else if (any) {
            break;
        }
    }
    return n;
}

// Base for the road skies and the moonlit sea. glow colours both the horizon and the undersides of
// the clouds; there is no sun, so a caller wanting a moon must set one afterwards.
Sky nightSky(uint32_t seed, float t, Col glow)
{
    Sky s;
    s.zenith = hex(0x020308);
    s.horizon = hex(0x0e1220);
    s.glowLow = glow;
    s.sun = Col(0, 0, 0);
    s.cloudLit = glow * 0.5f + Col(0.02f, 0.02f, 0.03f);
    s.cloudDark = hex(0x030408);
    s.cover = 0.45f;
    s.stars = 0.8f;
    s.seed = seed;
    s.drift = t * 0.03f;
    return s;
}

} // namespace

// The folder picks the scene and the number in the file name gives its time, so frames can be
// rendered in any order. Each branch paints img and adjusts fin, and the shared call to finish at
// the end applies it.
Image renderStreamFrame(const std::string& folder, const std::string& file, int w, int h)
{
    Image img(w, h);
    Finish fin;
    const int n = fileNumber(file);
    // Used just for the finishing pass, which makes the grain differ per frame. The scenes have
    // fixed seeds; tying those to the file would make the landscape jump between frames.
    const uint32_t seed = hashString(folder + "/" + file);
    // Returns early because renderPhoto already runs its own finish; a second pass would double
    // the grain and vignette.
    if (folder == "photos")
        return renderPhoto(file, w, h);
    if (folder == "1") {
        // Opening: a slow flight over mountains at dusk.
        float t = n / 34.0f;
        // Constant arguments, so the first frame builds the map and the rest take it from the
        // cache.
        auto m = terrainCached(Land::Mountains, 11, 2.3f);
        Sky sky;
        sky.zenith = hex(0x1a1c3a);
        sky.horizon = hex(0xc87a5a);
        sky.sun = Col(1.0f, 0.5f, 0.25f);
        sky.sunX = 0.15f;
        sky.sunElev = 0.02f;
        sky.cloudLit = hex(0xe09070);
        sky.cloudDark = hex(0x3a2c48);
        sky.cover = 0.5f;
        sky.seed = 21;
        sky.drift = t * 0.02f;
        // Position moves steadily with t while the heading sways by 0.12 either way. At frame 340,
        // t is 10, the camera has gone 110 cells along z and its clearance is down to 13.
        Flight f{100.0f + t * 1.5f,
                 40.0f + t * 11.0f,
                 0.25f + 0.12f * std::sin(t * 0.2f),
                 16.0f - t * 0.3f,
                 0.37f,
                 60.0f,
                 0.004f,
                 {},
                 {1, 1, 1}};
        f.fog = hex(0x6a4a58);
        f.fogDensity = 0.0045f;
        f.sunTint = Col(1.1f, 0.8f, 0.75f);
        renderTerrain(img, *m, f, sky);
        fin.exposure = 1.1f;
    } else if (folder == "2-1") {
        // Desert dunes in the last sun, camera low and gliding.
        float t = n / 17.0f;
        auto m = terrainCached(Land::Dunes, 7, 1.2f);
        Sky sky;
        sky.zenith = hex(0x3c5a8c);
        sky.horizon = hex(0xf0b878);
        sky.sun = Col(1.0f, 0.7f, 0.4f);
        sky.sunX = -0.3f;
        sky.sunElev = 0.06f;
        sky.cloudLit = hex(0xffd0a0);
        sky.cloudDark = hex(0x806070);
        sky.cover = 0.25f;
        sky.seed = 22;
        sky.drift = t * 0.03f;
        Flight f{300.0f + t * 6.0f, 100.0f + t * 8.0f, 0.6f, 3.0f, 0.42f, 60.0f, 0.004f, {}, {1, 1, 1}};
        // Flatter than the default 60, since the camera glides just 3 units above the dunes.
        f.heightScale = 35.0f;
        f.fog = hex(0xd0a080);
        f.fogDensity = 0.003f;
        f.sunTint = Col(1.25f, 0.95f, 0.7f);
        renderTerrain(img, *m, f, sky);
        fin.exposure = 1.05f;
    } else if (folder == "2-2") {
        // Moonlit sea: the calm the production ends on.
        float t = n / 17.0f;
        // Must come before the settings below, which replace several of its colours. Its seed,
        // drift and stars are kept.
        Sky sky = nightSky(23, t, Col(0.03f, 0.04f, 0.08f));
        sky.zenith = hex(0x050a1c);
        sky.horizon = hex(0x1a2846);
        // A sun that isn't black brings back the disc, the halo and the glitter on the water, here
        // acting as the moon.
        sky.sun = Col(0.7f, 0.75f, 0.9f);
        sky.sunX = 0.05f;
        sky.sunElev = 0.12f;
        sky.sunSize = 0.025f;
        sky.cloudLit = hex(0x5a6688);
        sky.cloudDark = hex(0x0a0e1c);
        sky.cover = 0.4f;
        renderSea(img, sky, t, 0.52f, 2.5f, 0.5f, hex(0x020610));
        fin.exposure = 1.4f;
    } else if (folder == "2-3") {
        // Green hills in morning mist.
        float t = n / 17.0f;
        auto m = terrainCached(Land::Hills, 5, 0.4f);
        Sky sky;
        sky.zenith = hex(0x5a7aa0);
        sky.horizon = hex(0xd8dce0);
        sky.sun = Col(1.0f, 0.9f, 0.7f);
        sky.sunX = 0.5f;
        sky.sunElev = 0.1f;
        sky.cloudLit = hex(0xffffff);
        sky.cloudDark = hex(0xa0a8b8);
        sky.cover = 0.35f;
        sky.seed = 24;
        sky.drift = t * 0.02f;
        Flight f{50.0f + t * 5.0f,
                 200.0f + t * 3.0f,
                 1.1f - t * 0.02f,
                 4.0f + 2.0f * std::sin(t * 0.3f),
                 0.38f,
                 60.0f,
                 0.004f,
                 {},
                 {1, 1, 1}};
        f.heightScale = 45.0f;
        f.fog = hex(0xc8d0d8);
        // About twice the density of the other flights: at 100 cells, some 59 percent of the
        // ground colour is lost in mist.
        f.fogDensity = 0.009f;
        f.sunTint = Col(1.1f, 1.05f, 0.95f);
        renderTerrain(img, *m, f, sky);
        fin.exposure = 1.05f;
    } else if (folder == "3") {
        renderCity(img, n / 17.0f, 303, 1.0f, true);
        fin.exposure = 1.5f;
        fin.grain = 0.06f;
    } else if (folder.rfind("death-2/", 0) == 0) {
        // The last character of the folder name as a digit, so "death-2/3" gives 3.
        int variant = folder.back() - '0';
        // The frame number goes in twice: as time for the motion, and as is to pick the lightning
        // frames.
        renderDark(img, variant, n / 34.0f, n);
        fin.exposure = 1.2f;
        fin.saturation = 0.9f;
        fin.grain = 0.07f;
        fin.vignette = 0.7f;
    } else {
        // Any folder not matched above ends up here, and one that is no named road either gets the
        // last look below.
        RoadLook r{};
        float t = 0;
        if (folder == "road2") {
            r = {Col(1.0f, 0.55f, 0.18f),
                 30.0f,
                 false,
                 0.006f,
                 hex(0x1a120a),
                 0.6f,
                 0.3f,
                 0.6f,
                 32,
                 nightSky(32, n / 17.0f, Col(0.12f, 0.06f, 0.02f))};
            t = n / 17.0f;
        } else if (folder == "road3") {
            r = {Col(0.75f, 0.85f, 1.0f),
                 40.0f,
                 true,
                 0.014f,
                 hex(0x1c2028),
                 1.0f,
                 0.25f,
                 0.0f,
                 33,
                 nightSky(33, n / 17.0f, Col(0.04f, 0.05f, 0.07f))};
            t = n / 17.0f;
        } else if (folder == "rn") {
            // No street lamps on this road, so its light comes from the headlights, the traffic
            // and the sky. Numbering starts at 331 for this shot, and subtracting it makes that
            // frame time 0.
            r = {Col(1.0f, 0.7f, 0.35f),
                 0.0f,
                 false,
                 0.004f,
                 hex(0x0a0c14),
                 1.4f,
                 0.6f,
                 0.0f,
                 34,
                 nightSky(34, (n - 331) / 17.0f, Col(0.08f, 0.04f, 0.06f))};
            t = (n - 331) / 17.0f;
        } else { // rd
            r = {Col(1.0f, 0.62f, 0.25f),
                 24.0f,
                 true,
                 0.008f,
                 hex(0x201410),
                 0.3f,
                 0.9f,
                 0.3f,
                 35,
                 nightSky(35, (n - 462) / 17.0f, Col(0.2f, 0.1f, 0.04f))};
            // Same offset as in the nightSky call above; the two must agree or the clouds and the
            // drive would run on different clocks.
            t = (n - 462) / 17.0f;
        }
        // Three seconds in, the camera starts 66 m along the road.
        renderRoad(img, r, t + 3.0f);
        fin.exposure = 1.5f;
        fin.grain = 0.06f;
        fin.aberration = 0.002f;
    }
    finish(img, fin, seed);
    return img;
}

} // namespace gen
