// Interface layers: the ".ife" loader and the layer renderer.
//
// A file is a line-oriented list of layers, each with a texture, a blend mode and key
// frames; drawing interpolates every layer's quad between the keys around a time
// position in a fixed 1280 x 720 plane.
#include "demo/visuals/ife.h"
#include "demo/core/options.h"
#include "demo/core/trace.h"
#include "demo/visuals/ifecells.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/sys.h"
#include "demo/visuals/fxvariant.h"
#include "texture/txm.h"
#include "wm/gl.h"

namespace {

constexpr size_t IFE_LINE_BUFFER = 512;
constexpr const char* PURPOSE_LAYERS = "Interface layers";
constexpr const char* PURPOSE_KEYS = "Animation keys for interface";

// A software renderer decodes a compressed texture's block again at every sample (the
// glow layers' DXT5 took twice what the same texels plain do). Decoded once by GL itself
// and given back as plain RGBA, level by level, it holds the same texels; filtered, they
// may differ in the last bit. Decoded, a texture takes four to eight times the memory:
// large ones stay as they are.
constexpr GLint kMaxUnpacked = 2048; // texels a side

void unpackCompressed(uint32_t texture)
{
    GLint previous = 0, compressed = GL_FALSE;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (compressed == GL_TRUE && width <= kMaxUnpacked && height <= kMaxUnpacked) {
        struct Level {
            GLint width = 0, height = 0;
            std::vector<unsigned char> pixels;
        };
        std::vector<Level> levels;
        for (GLint i = 0;; ++i) {
            Level l;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, i, GL_TEXTURE_WIDTH, &l.width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, i, GL_TEXTURE_HEIGHT, &l.height);
            if (l.width <= 0 || l.height <= 0)
                break;
            l.pixels.resize(static_cast<size_t>(l.width) * static_cast<size_t>(l.height) * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glGetTexImage(GL_TEXTURE_2D, i, GL_RGBA, GL_UNSIGNED_BYTE, l.pixels.data());
            levels.push_back(std::move(l));
        }
        for (size_t i = 0; i < levels.size(); ++i)
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, levels[i].pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

int32_t defaultLoad(const char* name, int32_t type)
{
    const int32_t texture = txmLoad(name, type);
    if (texture > 0 && demoOptions().fastPath)
        unpackCompressed(static_cast<uint32_t>(texture));
    return texture;
}

void defaultClamp(void)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

void defaultRelease(int32_t texture)
{
    txmRelease(texture);
}

bool isTrimmed(unsigned char c)
{
    return c <= ' ' || c == 127;
}

// Copies `text` without leading and trailing blanks and control characters, cut to
// IFE_TEXT_MAX characters.
void trimInto(char* out, const char* text)
{
    const char* start = text;
    while (*start && isTrimmed(static_cast<unsigned char>(*start)))
        ++start;
    size_t len = std::strlen(start);
    while (len > 0 && isTrimmed(static_cast<unsigned char>(start[len - 1])))
        --len;
    if (len > IFE_TEXT_MAX)
        len = IFE_TEXT_MAX;
    std::memcpy(out, start, len);
    out[len] = 0;
}

// Decimal integer with an optional sign and nothing else; false when it is not one.
bool parseInteger(const char* text, int32_t* value)
{
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9')
        return false;
    int64_t v = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
        if (v > static_cast<int64_t>(INT32_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(v);
    return true;
}

// A complete decimal number: [sign] digits [. digits] [e [sign] digits], with digits on
// at least one side of the point. Anything else reads as 0.
double parseNumber(const char* begin, const char* end)
{
    const char* p = begin;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char* numberStart = p;
    bool digits = false;
    while (p < end && *p >= '0' && *p <= '9') {
        ++p;
        digits = true;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9') {
            ++p;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= end || *p < '0' || *p > '9')
            return 0.0;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
    }
    if (p != end)
        return 0.0;
    double v = 0.0;
    auto res = std::from_chars(numberStart, end, v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v))
        return 0.0;
    return *begin == '-' ? -v : v;
}

// Field n (0-based) of a key line: pieces cut at single spaces, the last one running to
// the end of the line, each trimmed.
double keyField(const char* line, int n)
{
    const char* start = line;
    for (int i = 0; i < n; ++i) {
        const char* space = std::strchr(start, ' ');
        if (!space)
            return 0.0;
        start = space + 1;
    }
    const char* end = (n < 10) ? std::strchr(start, ' ') : nullptr;
    if (!end)
        end = start + std::strlen(start);
    while (start < end && isTrimmed(static_cast<unsigned char>(*start)))
        ++start;
    while (end > start && isTrimmed(static_cast<unsigned char>(end[-1])))
        --end;
    return parseNumber(start, end);
}

// Nearest integer, ties to even, held inside the 32-bit range.
int32_t roundToInt(double v)
{
    double r = std::nearbyint(v);
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(r);
}

float toFloat(double v)
{
    if (v > 3.4028234663852886e38)
        return 3.4028234663852886e38f;
    if (v < -3.4028234663852886e38)
        return -3.4028234663852886e38f;
    return static_cast<float>(v);
}

void readKey(const char* line, ifeKey* key)
{
    key->time = roundToInt(keyField(line, 0));
    key->x = toFloat(keyField(line, 1));
    key->y = toFloat(keyField(line, 2));
    key->interp = static_cast<uint8_t>(static_cast<uint32_t>(roundToInt(keyField(line, 3))) & 0xFFu);
    key->angle = toFloat(keyField(line, 4));
    key->width = toFloat(keyField(line, 5));
    key->height = toFloat(keyField(line, 6));
    key->red = toFloat(keyField(line, 7));
    key->green = toFloat(keyField(line, 8));
    key->blue = toFloat(keyField(line, 9));
    key->alpha = toFloat(keyField(line, 10));
}

struct Reader {
    ifeReadLine_f readLine;
    void* source;
    const char* fileName;
    int lineNumber;
    char raw[IFE_LINE_BUFFER];
    char value[IFE_TEXT_MAX + 1];
};

// Next value line (comments skipped), trimmed into r.value; false at the end of data.
bool nextLine(Reader& r)
{
    for (;;) {
        if (!r.readLine(r.source, r.raw, sizeof r.raw))
            return false;
        r.raw[sizeof r.raw - 1] = 0;
        ++r.lineNumber;
        if (r.raw[0] == '#')
            continue;
        // Logged as read, without the line end that pack entries keep.
        size_t end = std::strlen(r.raw);
        while (end > 0 && (r.raw[end - 1] == '\n' || r.raw[end - 1] == '\r'))
            --end;
        SYS_DbgMessage(SYS_DBG_INFO, "[ife] %.*s\n", static_cast<int>(end), r.raw);
        trimInto(r.value, r.raw);
        return true;
    }
}

void releaseLayers(ifeAnim* anim)
{
    if (anim->layers) {
        for (int32_t i = 0; i < anim->layerCount; ++i) {
            ifeLayer& layer = anim->layers[i];
            if (layer.texture != 0 && ifeState().ifeTextures.release)
                ifeState().ifeTextures.release(static_cast<int32_t>(layer.texture));
            if (layer.keys)
                SYS_MemFree(&layer.keys);
        }
        SYS_MemFree(&anim->layers);
    }
    anim->layers = nullptr;
    anim->layerCount = 0;
}

IfeState state = {{}, 0, 0, {defaultLoad, defaultClamp, defaultRelease}};

} // namespace

IfeState& ifeState(void)
{
    return state;
}

int32_t ifeParse(ifeAnim* anim, const char* fileName, const char* directory, ifeReadLine_f readLine, void* source,
                 uint64_t sizeBytes, char* error, size_t errorSize)
{
    Reader r{};
    r.readLine = readLine;
    r.source = source;
    r.fileName = fileName ? fileName : "";
    const char* dir = directory ? directory : "";

    anim->layerCount = 0;
    anim->headerValue = 0;
    anim->layers = nullptr;

    // A file of n bytes holds at most n + 1 lines; every count is held to that.
    const uint64_t lineCapacity = sizeBytes + 1;
    uint64_t linesAnnounced = 2;

    auto fail = [&](const std::string& text) -> int32_t {
        if (error && errorSize > 0)
            std::snprintf(error, errorSize, "%s", text.c_str());
        releaseLayers(anim);
        anim->headerValue = 0;
        return -1;
    };
    auto where = [&]() { return std::string(r.fileName) + ", line " + std::to_string(r.lineNumber); };
    auto readInteger = [&](const char* what, int32_t* out) -> bool {
        if (!nextLine(r))
            return false;
        return parseInteger(r.value, out);
    };

    int32_t layerCount = 0;
    if (!readInteger("layer count", &layerCount))
        return fail("Conversion error in " + where() + ": layer count \"" + r.value + "\" is not an integer");
    if (layerCount < 0 || static_cast<uint64_t>(layerCount) * 5 > lineCapacity)
        return fail("Invalid layer count " + std::to_string(layerCount) + " in " + where() +
                    ": the file cannot hold that many layers");
    std::memset(r.value, 0, sizeof r.value);
    int32_t headerValue = 0;
    if (!readInteger("header", &headerValue))
        return fail("Conversion error in " + where() + ": header \"" + r.value + "\" is not an integer");
    anim->headerValue = headerValue;
    linesAnnounced += static_cast<uint64_t>(layerCount) * 5;

    if (layerCount > 0) {
        anim->layers =
            static_cast<ifeLayer*>(SYS_MemGet(sizeof(ifeLayer) * static_cast<size_t>(layerCount), PURPOSE_LAYERS));
        if (!anim->layers)
            return fail("Out of memory for the layers of " + std::string(r.fileName));
        anim->layerCount = layerCount;
    }

    for (int32_t i = 0; i < layerCount; ++i) {
        ifeLayer& layer = anim->layers[i];
        if (!nextLine(r))
            return fail("Unexpected end of " + std::string(r.fileName) + " in layer " + std::to_string(i + 1));
        std::memcpy(layer.texName, r.value, sizeof layer.texName);
        if (!nextLine(r))
            return fail("Unexpected end of " + std::string(r.fileName) + " in layer " + std::to_string(i + 1));
        std::memcpy(layer.text1, r.value, sizeof layer.text1);

        const char* name = layer.texName;
        const bool white = std::strcmp(name, "white.tga") == 0;
        const bool rt = std::strcmp(name, "RT") == 0;
        const bool glow = std::strcmp(name, "GLOW") == 0;
        const bool buf = std::strncmp(name, "BUF", 3) == 0;
        if (!white && !rt && !glow && !buf) {
            std::string path = dir[0] ? std::string(dir) + "/" + name : std::string(name);
            layer.texture = static_cast<uint32_t>(state.ifeTextures.load(path.c_str(), TXM_LINEAR));
        }
        if (buf) {
            for (int b = 0; b < IFE_BUF_TEXTURES; ++b) {
                char reserved[16];
                std::snprintf(reserved, sizeof reserved, "BUF%d.JPG", b);
                if (std::strcmp(name, reserved) == 0)
                    layer.texture = state.ifeBufTextures[b];
            }
        }
        if (rt)
            layer.texture = state.ifeRenderTarget;
        if (glow)
            layer.texture = state.ifeGlowTexture;
        if (state.ifeTextures.clamp)
            state.ifeTextures.clamp();

        if (!nextLine(r))
            return fail("Unexpected end of " + std::string(r.fileName) + " in layer " + std::to_string(i + 1));
        std::memcpy(layer.text2, r.value, sizeof layer.text2);
        int32_t keyCount = 0;
        std::memset(r.value, 0, sizeof r.value);
        if (!readInteger("key count", &keyCount))
            return fail("Conversion error in " + where() + ": key count \"" + r.value + "\" is not an integer");
        if (keyCount < 0 || linesAnnounced + static_cast<uint64_t>(keyCount) > lineCapacity)
            return fail("Invalid key count " + std::to_string(keyCount) + " in " + where() +
                        ": the file cannot hold that many keys");
        linesAnnounced += static_cast<uint64_t>(keyCount);
        int32_t blend = 0;
        std::memset(r.value, 0, sizeof r.value);
        if (!readInteger("blend mode", &blend))
            return fail("Conversion error in " + where() + ": blend mode \"" + r.value + "\" is not an integer");
        layer.blend = static_cast<uint8_t>(static_cast<uint32_t>(blend) & 0xFFu);

        if (keyCount > 0) {
            layer.keys = static_cast<ifeKey*>(SYS_MemGet(sizeof(ifeKey) * static_cast<size_t>(keyCount), PURPOSE_KEYS));
            if (!layer.keys)
                return fail("Out of memory for the keys of " + std::string(r.fileName));
            layer.keyCount = keyCount;
        }
        for (int32_t k = 0; k < keyCount; ++k) {
            if (!nextLine(r))
                return fail("Unexpected end of " + std::string(r.fileName) + " in the keys of layer " +
                            std::to_string(i + 1));
            readKey(r.value, &layer.keys[k]);
        }
    }
    return 0;
}

namespace {
char* fileReadLine(void* source, char* buffer, size_t size)
{
    return SYS_FileGetStr(static_cast<SYS_File_t*>(source), buffer, size);
}
} // namespace

void ifeLoad(ifeAnim* anim, const char* fileName, const char* directory)
{
    const char* name = fileName ? fileName : "";
    SYS_DbgMessage(SYS_DBG_INFO, "[ife] load: %s\n", name);
    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_TEXT);
    if (!file)
        SYS_ErrorBox((std::string("Unable to open ") + name).c_str());
    char error[1024];
    if (ifeParse(anim, name, directory, fileReadLine, file, file->size, error, sizeof error) != 0)
        SYS_ErrorBox(error);
    SYS_FileClose(file);
}

void ifeFree(ifeAnim* anim)
{
    if (!anim || anim->layerCount <= 0)
        return;
    ifeCellsForget(); // a released texture's name may come back with another picture
    for (int32_t i = 0; i < anim->layerCount; ++i) {
        ifeLayer& layer = anim->layers[i];
        state.ifeTextures.release(static_cast<int32_t>(layer.texture)); // txmRelease unless replaced
        if (layer.keys)
            SYS_MemFree(&layer.keys);
    }
    SYS_MemFree(&anim->layers);
    anim->layers = nullptr;
    anim->layerCount = 0;
}

bool ifeLayerVisible(uint8_t blend, float alpha, float x, float y, float angle, float width, float height)
{
    // Blending by source alpha leaves the frame as it is when that alpha is 0.
    if ((blend == 2 || blend == 5) && alpha <= 0.0f)
        return false;
    const double a = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double w = width / 2.0, h = height / 2.0;
    // Half the extent of the turned rectangle on each axis.
    const double ex = std::fabs(w * c) + std::fabs(h * s);
    const double ey = std::fabs(w * s) + std::fabs(h * c);
    if (!std::isfinite(ex) || !std::isfinite(ey))
        return true;
    // A unit of margin for the rounding of the transform.
    return !(x + ex < -1.0 || x - ex > 1281.0 || y + ey < -1.0 || y - ey > 721.0);
}

float ifeInterpolate(uint8_t interp, float from, float to, float f)
{
    const double pi = 3.14159265358979323846;
    double factor;
    switch (interp) {
    case 1: factor = std::sin(pi / 2.0 * f); break;
    case 2: factor = 1.0 - std::sin(pi / 2.0 + pi / 2.0 * f); break;
    default: // linear, also for types the format does not define
        factor = f;
        break;
    }
    return static_cast<float>(from + (static_cast<double>(to) - from) * factor);
}

namespace {
void drawQuad(float w, float h, bool flipped)
{
    // Corners in drawing order as signs of the half extents; texture row 0 at the top,
    // at the bottom when flipped.
    static const float corners[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    glBegin(GL_QUADS);
    for (const auto& c : corners) {
        glTexCoord2f((c[0] + 1) / 2, flipped ? (c[1] + 1) / 2 : (1 - c[1]) / 2);
        glVertex2f(c[0] * w, c[1] * h);
    }
    glEnd();
}

// The layer's rectangle (half extents w, h; texture row 0 at the top), turned or not, drawn
// as it is once for each block of the screen whose pixels can sample a live cell, with the
// scissor around that block: the frame comes out exactly as from one whole draw. False
// (nothing drawn) when it has to be drawn whole.
bool drawCells(float w, float h, const ifeCells& cells)
{
    GLfloat mv[16], pr[16];
    GLint vp[4], box[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    double m[16]; // projection x modelview
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++) {
            m[c * 4 + r] = 0.0;
            for (int k = 0; k < 4; k++)
                m[c * 4 + r] += static_cast<double>(pr[k * 4 + r]) * mv[c * 4 + k];
        }
    if (m[3] != 0.0 || m[7] != 0.0 || m[15] == 0.0)
        return false; // a perspective: the layers are set up orthographic
    const double sx = vp[2] / 2.0 / m[15], sy = vp[3] / 2.0 / m[15];
    ifeLayerPlace place{};
    place.ox = vp[0] + (m[12] / m[15] + 1.0) * vp[2] / 2.0;
    place.oy = vp[1] + (m[13] / m[15] + 1.0) * vp[3] / 2.0;
    place.axx = m[0] * sx, place.axy = m[1] * sy, place.ayx = m[4] * sx, place.ayy = m[5] * sy;
    place.w = w, place.h = h;
    place.x0 = vp[0], place.y0 = vp[1], place.x1 = vp[0] + vp[2], place.y1 = vp[1] + vp[3];
    if (scissored) {
        place.x0 = std::max(place.x0, box[0]), place.y0 = std::max(place.y0, box[1]);
        place.x1 = std::min(place.x1, box[0] + box[2]), place.y1 = std::min(place.y1, box[1] + box[3]);
    }
    std::vector<ifeRect> rects;
    uint64_t skipped = 0;
    if (!ifeCellsRects(cells, place, &rects, &skipped))
        return false;
    glEnable(GL_SCISSOR_TEST);
    for (const ifeRect& r : rects) {
        glScissor(r.x, r.y, r.w, r.h);
        drawQuad(w, h, false);
    }
    if (scissored)
        glScissor(box[0], box[1], box[2], box[3]);
    else
        glDisable(GL_SCISSOR_TEST);
    ifeCellsAddSkipped(skipped);
    return true;
}
} // namespace

void ifeDraw(const ifeAnim* anim, float time)
{
    const DemoTraced traced("ifeDraw", anim, time);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    if (anim && anim->layers) {
        for (int32_t i = 0; i < anim->layerCount; ++i) {
            const ifeLayer& layer = anim->layers[i];
            const int32_t count = layer.keyCount;
            if (count <= 0 || !layer.keys)
                continue; // nothing to place it by

            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            gluOrtho2D(0, 1280, 0, 720);

            switch (layer.blend) {
            case 0: glDisable(GL_BLEND); break;
            case 1:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE);
                break;
            case 2:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case 3:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
                break;
            case 4:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
                break;
            case 5:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
            default: // keeps whatever was set before
                break;
            }

            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, layer.texture);

            int32_t e = 0;
            int32_t l = count - 1;
            for (int32_t j = 0; j < count; ++j)
                if (static_cast<float>(layer.keys[j].time) <= time)
                    e = j;
            for (int32_t j = count - 1; j >= 0; --j)
                if (static_cast<float>(layer.keys[j].time) >= time)
                    l = j;
            const ifeKey& a = layer.keys[e];
            const ifeKey& b = layer.keys[l];
            // Equal key times (or keys out of order around an exact hit) give the earlier key.
            double f = 0.0;
            const double span = static_cast<double>(b.time) - static_cast<double>(a.time);
            if (e != l && span != 0.0)
                f = (static_cast<double>(time) - a.time) / span;
            const float ff = static_cast<float>(f);
            const uint8_t type = a.interp;
            const float angle = ifeInterpolate(type, a.angle, b.angle, ff);
            const float x = ifeInterpolate(type, a.x, b.x, ff);
            const float y = ifeInterpolate(type, a.y, b.y, ff);
            const float width = ifeInterpolate(type, a.width, b.width, ff);
            const float height = ifeInterpolate(type, a.height, b.height, ff);
            const float red = ifeInterpolate(type, a.red, b.red, ff) / 255.0f;
            const float green = ifeInterpolate(type, a.green, b.green, ff) / 255.0f;
            const float blue = ifeInterpolate(type, a.blue, b.blue, ff) / 255.0f;
            const float alpha = ifeInterpolate(type, a.alpha, b.alpha, ff) / 255.0f;

            glColor4f(red, green, blue, alpha);
            glTranslatef(x, y, 0.0f);
            glRotatef(angle, 0.0f, 0.0f, 1.0f);

            const bool textured = std::strcmp(layer.texName, "white.tga") != 0;
            if (textured)
                glEnable(GL_TEXTURE_2D);
            else
                glDisable(GL_TEXTURE_2D);

            if (demoOptions().fastPath && !ifeLayerVisible(layer.blend, alpha, x, y, angle, width, height))
                continue; // the state is set as if drawn; only the pixels stay as they are

            const float w = width / 2.0f;
            const float h = height / 2.0f;
            const bool flipped = std::strcmp(layer.texName, "RT") == 0 || std::strcmp(layer.texName, "BUF0.JPG") == 0;
            ifeCells cells{};
            if (!(demoOptions().fastPath && !flipped && textured && ifeCellsFor(layer.texture, layer.blend, &cells) &&
                  drawCells(w, h, cells)))
                drawQuad(w, h, flipped);
        }
    }
    glMatrixMode(GL_MODELVIEW);
}
