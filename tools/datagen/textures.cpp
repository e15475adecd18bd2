// Data generator: the textures the animations name, typography drawn with Cairo and
// FreeType, and the DXT5 writers (DDS and the packed FTX form).
#include "tools/datagen/textures.h"
#include "tools/datagen/gen.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace gen {
namespace {

// Draws a fixed set of pictures in memory as RGBA8 buffers and writes each one to a folder in the
// format it is tagged with. buildTextures makes the list, using typeset for text, Cairo for the
// loading bar and per-pixel formulas for the rest; writeTexture then chooses the writer. The DDS
// and FTX writers both go through mipChain, which encodes a level, halves the picture and repeats
// down to 1x1. Some pictures hold colour already multiplied by alpha while the text ones hold
// plain colour, so a new picture has to suit the layer that will show it.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// ---- typography ---------------------------------------------------------------------------

struct TextLine {
    // UTF-8; typeset splits it into letters by looking at lead bytes.
    std::string text;
    std::string font; // file name under the DejaVu folder
    double size;
    double y;        // baseline, in pixels from the top
    // Counted after each letter except the last when the line is measured, so it does not push the
    // line off centre.
    double tracking; // extra space between letters
    Col colour;
};

// White-on-transparent text with a soft glow, centred on each line.
Rgba typeset(int w, int h, const std::vector<TextLine>& lines, float glow, Col glowCol)
{
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surf);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    // With hinting off, letter advances stay fractional, so summing them gives the true width of
    // the line.
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opt);
    FT_Library ft = nullptr;
    FT_Init_FreeType(&ft);
    std::vector<FT_Face> faces;
    for (const TextLine& l : lines) {
        FT_Face face = nullptr;
        // A font that cannot be opened drops only its own line; the other lines are still drawn
        // and a picture is still returned.
        if (!ft || FT_New_Face(ft, (std::string(kFontDir) + l.font).c_str(), 0, &face) != 0)
            continue;
        // Cairo does not take ownership of the FreeType face, so the faces are gathered here and
        // closed once all drawing is done.
        faces.push_back(face);
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        cairo_set_font_face(cr, cf);
        cairo_set_font_size(cr, l.size);
        // Measure letter by letter so tracking can widen the word.
        double total = 0;
        std::vector<double> adv;
        for (size_t i = 0; i < l.text.size();) {
            size_t len = 1;
            unsigned char c = static_cast<unsigned char>(l.text[i]);
            // The lead byte gives the letter's length: 0xC0 and up means two bytes, 0xE0 three,
            // 0xF0 four. A dash stored as E2 80 94 is therefore measured as one letter, not three.
            if (c >= 0xC0)
                len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            std::string ch = l.text.substr(i, len);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, ch.c_str(), &ext);
            adv.push_back(ext.x_advance);
            // Six letters with a tracking of 34 gain 5 * 34 = 170 pixels, as nothing follows the
            // last one.
            total += ext.x_advance + (i + len < l.text.size() ? l.tracking : 0);
            i += len;
        }
        // Goes negative when the line is wider than the picture, which then cuts it equally at
        // both ends.
        double x = (w - total) * 0.5;
        cairo_set_source_rgba(cr, l.colour.r, l.colour.g, l.colour.b, 1.0);
        size_t k = 0;
        // This walk must split the text exactly as the measuring walk did, because adv is indexed
        // by letter and not by byte.
        for (size_t i = 0; i < l.text.size(); ++k) {
            size_t len = 1;
            unsigned char c = static_cast<unsigned char>(l.text[i]);
            if (c >= 0xC0)
                len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            std::string ch = l.text.substr(i, len);
            cairo_move_to(cr, x, l.y);
            cairo_show_text(cr, ch.c_str());
            x += adv[k] + l.tracking;
            i += len;
        }
        // Makes the context let go of this face before our own reference is dropped.
        cairo_set_font_face(cr, nullptr);
        cairo_font_face_destroy(cf);
    }
    // Pending drawing has to reach the surface memory before the pixels are read directly.
    cairo_surface_flush(surf);
    Rgba out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    // Only coverage is kept here, the same value in all three channels, so the glow takes its
    // shape from the letters and not from their colours.
    Image halo(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + static_cast<size_t>(y) * stride + x * 4;
            float a = p[3] / 255.0f;
            halo.at(x, y) = Col(a, a, a);
        }
    // The sharp coverage is copied first, since the blur overwrites halo and the letters must stay
    // crisp on top.
    Image text = halo;
    if (glow > 0)
        blur(halo, glow);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + static_cast<size_t>(y) * stride + x * 4;
            float a = text.at(x, y).r;
            // The blurred coverage is boosted, capped at 1 and then scaled to at most 0.8. Without
            // a glow halo still equals the text, so the zero factor is what keeps it out.
            float g = std::min(1.0f, halo.at(x, y).r * 1.6f) * (glow > 0 ? 0.8f : 0.0f);
            // Text laid over glow: the glow shows only where the text leaves room. With a = 0.5
            // and g = 0.4 the result is 0.5 + 0.4 * 0.5 = 0.7.
            float outA = a + g * (1 - a);
            uint8_t* o = &out.p[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Cairo stores premultiplied BGRA.
                float tc = a > 0 ? p[2 - c] / 255.0f / a : 0.0f;
                float gc = c == 0 ? glowCol.r : c == 1 ? glowCol.g : glowCol.b;
                // Dividing by outA gives colour not multiplied by alpha. Continuing that example
                // with tc = 1 and gc = 0.6: (0.5 + 0.6 * 0.4 * 0.5) / 0.7 = 0.886, stored as 226.
                // Fully transparent pixels become black instead of dividing by zero.
                float v = outA > 0 ? (tc * a + gc * g * (1 - a)) / outA : 0.0f;
                o[c] = static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
            }
            o[3] = static_cast<uint8_t>(clamp01(outA) * 255.0f + 0.5f);
        }
    // Faces belong to the library, so they are closed before it.
    for (FT_Face f : faces)
        FT_Done_Face(f);
    if (ft)
        FT_Done_FreeType(ft);
    cairo_font_options_destroy(opt);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    return out;
}

Rgba fromImage(const Image& img, float alphaFromLuma = -1.0f)
{
    // The alpha written below is 255 for every pixel; the pictures built this way are saved as BMP
    // or JPEG, where writeTexture drops it.
    std::vector<uint8_t> rgb = toRGB8(img);
    Rgba out{img.w, img.h, std::vector<uint8_t>(static_cast<size_t>(img.w) * img.h * 4)};
    for (size_t i = 0; i < static_cast<size_t>(img.w) * img.h; ++i) {
        out.p[i * 4] = rgb[i * 3];
        out.p[i * 4 + 1] = rgb[i * 3 + 1];
        out.p[i * 4 + 2] = rgb[i * 3 + 2];
        out.p[i * 4 + 3] = 255;
    }
    return out;
}

// ---- DXT5 -------------------------------------------------------------------------------

uint16_t to565(const float* c)
{
    // Scales 0..255 to the field's range and rounds to the nearest step: 200 becomes 24 in the
    // five-bit fields and 49 in the six-bit green one.
    int r = std::clamp(static_cast<int>(c[0] * 31.0f / 255.0f + 0.5f), 0, 31);
    int g = std::clamp(static_cast<int>(c[1] * 63.0f / 255.0f + 0.5f), 0, 63);
    int b = std::clamp(static_cast<int>(c[2] * 31.0f / 255.0f + 0.5f), 0, 31);
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}
// Spreads the packed fields back to an 8-bit scale so that pixels can be compared with the
// palette. The block itself stores the packed words, not these values.
void from565(uint16_t c, int* out)
{
    out[0] = (c >> 11) << 3;
    out[1] = ((c >> 5) & 63) << 2;
    out[2] = (c & 31) << 3;
}

// One 4x4 block: bounding-box endpoints, nearest-palette indices.
void encodeBlock(const uint8_t px[16][4], uint8_t* out)
{
    // The output is 16 bytes: two alpha ends, six bytes of 3-bit alpha indices, two 565 colours
    // and four bytes of 2-bit colour indices. Minimum and maximum are taken per channel, so a
    // corner of the colour box need not be the colour of a real pixel.
    int amin = 255, amax = 0;
    float cmin[3] = {255, 255, 255}, cmax[3] = {0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        amin = std::min<int>(amin, px[i][3]);
        amax = std::max<int>(amax, px[i][3]);
        for (int c = 0; c < 3; ++c) {
            cmin[c] = std::min<float>(cmin[c], px[i][c]);
            cmax[c] = std::max<float>(cmax[c], px[i][c]);
        }
    }
    // Alpha: eight-value mode needs a0 > a1.
    int a0 = amax, a1 = amin;
    int atab[8];
    atab[0] = a0;
    atab[1] = a1;
    // Entries 2 to 7 step from a0 down to a1. For 255 and 0, entry 2 is (6 * 255 + 3) / 7 = 219
    // and entry 7 is (255 + 3) / 7 = 36. When both ends are equal every entry is the same, and the
    // search below settles on index 0.
    if (a0 > a1) {
        for (int n = 2; n < 8; ++n)
            atab[n] = ((8 - n) * a0 + (n - 1) * a1 + 3) / 7;
    } else {
        for (int n = 2; n < 8; ++n)
            atab[n] = a0;
    }
    out[0] = static_cast<uint8_t>(a0);
    out[1] = static_cast<uint8_t>(a1);
    uint64_t abits = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0, bd = 1 << 30;
        for (int n = 0; n < 8; ++n) {
            int d = std::abs(atab[n] - px[i][3]);
            // The strict comparison keeps the lowest index on a tie, which is what makes a block
            // of uniform alpha use index 0.
            if (d < bd) {
                bd = d;
                best = n;
            }
        }
        // Three bits per pixel with pixel 0 lowest: 48 bits in all, written out below from the low
        // byte up.
        abits |= static_cast<uint64_t>(best) << (3 * i);
    }
    for (int k = 0; k < 6; ++k)
        out[2 + k] = static_cast<uint8_t>(abits >> (8 * k));
    // Colour: inset the box a little, as the palette's ends are seldom hit exactly.
    float lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
        // A channel running from 32 to 192 is inset by 160 / 16 = 10, giving 42 to 182. A flat
        // channel has no inset and keeps its value.
        float inset = (cmax[c] - cmin[c]) / 16.0f;
        lo[c] = cmin[c] + inset;
        hi[c] = cmax[c] - inset;
    }
    uint16_t c0 = to565(hi), c1 = to565(lo);
    if (c0 < c1)
        std::swap(c0, c1);
    int e0[3], e1[3], pal[4][3];
    from565(c0, e0);
    from565(c1, e1);
    // The order is fixed by the format: the two ends first, then the points one third and two
    // thirds of the way from c0 to c1. Ends of 240 and 0 give 160 for entry 2 and 80 for entry 3.
    for (int c = 0; c < 3; ++c) {
        pal[0][c] = e0[c];
        pal[1][c] = e1[c];
        pal[2][c] = (2 * e0[c] + e1[c] + 1) / 3;
        pal[3][c] = (e0[c] + 2 * e1[c] + 1) / 3;
    }
    uint32_t cbits = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0, bd = 1 << 30;
        for (int n = 0; n < 4; ++n) {
            // Squared distance with the three channels weighted equally; its largest value, 3 *
            // 255 * 255, stays well below the starting bd.
            int d = 0;
            for (int c = 0; c < 3; ++c)
                d += (pal[n][c] - px[i][c]) * (pal[n][c] - px[i][c]);
            if (d < bd) {
                bd = d;
                best = n;
            }
        }
        if (c0 == c1)
            best = 0;
        cbits |= static_cast<uint32_t>(best) << (2 * i);
    }
    // Both colour words are stored low byte first, as the format requires.
    out[8] = c0 & 255;
    out[9] = c0 >> 8;
    out[10] = c1 & 255;
    out[11] = c1 >> 8;
    for (int k = 0; k < 4; ++k)
        out[12 + k] = static_cast<uint8_t>(cbits >> (8 * k));
}

// Encodes one mip level, rounding each side up to whole blocks, so even a 1x1 level takes a full
// 16 bytes. A 256x256 level has 64 * 64 blocks and takes 65536 bytes.
std::vector<uint8_t> encodeLevel(const Rgba& img)
{
    const int bw = (img.w + 3) / 4, bh = (img.h + 3) / 4;
    std::vector<uint8_t> out(static_cast<size_t>(bw) * bh * 16);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            uint8_t px[16][4];
            for (int i = 0; i < 16; ++i) {
                // i % 4 is the column and i / 4 the row, matching the order of the indices in
                // encodeBlock. Past the right or bottom edge the last pixel is repeated, so
                // padding adds no foreign colour to the block's range.
                int x = std::min(bx * 4 + i % 4, img.w - 1), y = std::min(by * 4 + i / 4, img.h - 1);
                std::memcpy(px[i], &img.p[(static_cast<size_t>(y) * img.w + x) * 4], 4);
            }
            encodeBlock(px, &out[(static_cast<size_t>(by) * bw + bx) * 16]);
        }
    return out;
}

// Averages each 2x2 group, channel by channel, without weighting colour by alpha; that fits
// pictures whose colour is already multiplied by alpha. Sides never fall below 1, so 4x1 goes to
// 2x1 and then 1x1, with the clamp repeating the only row. With an odd side above 1 the last row
// or column is left out.
Rgba halve(const Rgba& s)
{
    Rgba d{std::max(1, s.w / 2), std::max(1, s.h / 2), {}};
    d.p.resize(static_cast<size_t>(d.w) * d.h * 4);
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int k = 0; k < 4; ++k) {
                    int sx = std::min(x * 2 + (k & 1), s.w - 1), sy = std::min(y * 2 + (k >> 1), s.h - 1);
                    sum += s.p[(static_cast<size_t>(sy) * s.w + sx) * 4 + c];
                }
                d.p[(static_cast<size_t>(y) * d.w + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return d;
}

// Returns the encoded levels from largest to smallest, ending with 1x1: nine for 256x256, ten for
// 512x128. Each level is shrunk from the uncompressed one before it, so block errors do not build
// up along the chain.
std::vector<std::vector<uint8_t>> mipChain(const Rgba& img)
{
    std::vector<std::vector<uint8_t>> levels;
    Rgba cur = img;
    for (;;) {
        levels.push_back(encodeLevel(cur));
        if (cur.w == 1 && cur.h == 1)
            break;
        cur = halve(cur);
    }
    return levels;
}

// ---- the pictures -------------------------------------------------------------------------

Rgba radialGlow(int size, Col inner, Col outer, float power)
{
    Rgba out{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped to -1..1, so r reaches 1 at the middle of each side and the
            // corners beyond it are clamped to zero. The cosine of three times the angle, taken as
            // an absolute value, peaks six times per turn; the power of 40 narrows those peaks to
            // rays.
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::pow(clamp01(1 - r), power);
            float ang = std::atan2(dy, dx);
            // Faint star rays make it read as a lens glow, not a disc.
            a += 0.25f * std::pow(clamp01(1 - r), 2.0f) * std::pow(std::fabs(std::cos(ang * 3.0f)), 40.0f);
            // Colour premultiplied by alpha: additive layers (which ignore alpha) fade out too.
            Col c = mix(outer, inner, clamp01(1 - r * 1.4f)) * clamp01(a);
            uint8_t* o = &out.p[(static_cast<size_t>(y) * size + x) * 4];
            o[0] = static_cast<uint8_t>(clamp01(c.r) * 255);
            o[1] = static_cast<uint8_t>(clamp01(c.g) * 255);
            o[2] = static_cast<uint8_t>(clamp01(c.b) * 255);
            o[3] = static_cast<uint8_t>(clamp01(a) * 255);
        }
    return out;
}

// Adds a thin horizontal streak, fading to nothing at both ends, to a soft oval in the middle. The
// sum reaches about 1.6 at the centre and is clamped to 1, leaving a solid core.
Rgba anamorphicFlare(int w, int h)
{
    Rgba out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float a = std::exp(-dy * dy * 40.0f) * std::pow(clamp01(1 - std::fabs(dx)), 1.5f);
            a += 0.6f * std::exp(-(dx * dx * 30 + dy * dy * 8));
            uint8_t* o = &out.p[(static_cast<size_t>(y) * w + x) * 4];
            float k = clamp01(a); // premultiplied, as for the glow
            // The tint goes from near white at the centre to a plain blue of 150, 190, 255 at half
            // the distance to either end, and stays there.
            o[0] = static_cast<uint8_t>((150 + 105 * clamp01(1 - std::fabs(dx) * 2)) * k);
            o[1] = static_cast<uint8_t>((190 + 60 * clamp01(1 - std::fabs(dx) * 2)) * k);
            o[2] = static_cast<uint8_t>(255 * k);
            o[3] = static_cast<uint8_t>(k * 255);
        }
    return out;
}

} // namespace

// Builds the whole list in memory. The format tag, not the extension in the name, decides how a
// picture is written, so the two must be kept in step.
std::vector<NamedTexture> buildTextures()
{
    std::vector<NamedTexture> t;
    const Col white(1, 1, 1);
    // Titles and texts.
    t.push_back({"title.png", TexFormat::Png,
                 typeset(1024, 256,
                         {{"OMBREL", "DejaVuSerif.ttf", 132, 150, 34, white},
                          {"a film of light and noise, in nineteen parts", "DejaVuSans-ExtraLight.ttf", 26, 212, 5,
                           Col(0.85f, 0.85f, 0.9f)}},
                         9.0f, Col(1.0f, 0.6f, 0.35f))});
    t.push_back({"credits.png", TexFormat::Png,
                 typeset(1024, 512,
                         {{"pictures", "DejaVuSans-ExtraLight.ttf", 30, 90, 8, Col(0.8f, 0.8f, 0.85f)},
                          {"rendered from noise and height", "DejaVuSerif-Italic.ttf", 40, 140, 1, white},
                          {"sound", "DejaVuSans-ExtraLight.ttf", 30, 230, 8, Col(0.8f, 0.8f, 0.85f)},
                          {"a score for strings, piano and wind", "DejaVuSerif-Italic.ttf", 40, 280, 1, white},
                          {"code", "DejaVuSans-ExtraLight.ttf", 30, 370, 8, Col(0.8f, 0.8f, 0.85f)},
                          {"an in-house framework, made by hand", "DejaVuSerif-Italic.ttf", 40, 420, 1, white}},
                         4.0f, Col(0.3f, 0.4f, 0.7f))});
    t.push_back({"end.png", TexFormat::Png,
                 typeset(1024, 256,
                         {{"and the shadow closes", "DejaVuSerif-Italic.ttf", 64, 120, 3, white},
                          {"thank you for watching", "DejaVuSans-ExtraLight.ttf", 28, 190, 9, Col(0.85f, 0.8f, 0.75f)}},
                         6.0f, Col(0.9f, 0.3f, 0.1f))});
    t.push_back(
        {"bye.png", TexFormat::Png,
         typeset(512, 256, {{"bye.", "DejaVuSerif-Bold.ttf", 120, 170, 10, white}}, 10.0f, Col(0.6f, 0.7f, 1.0f))});
    // The escaped bytes are a dash in UTF-8. The space after the escape matters, because a hex
    // digit there would be read as part of it.
    t.push_back({"ombrel_main.tga", TexFormat::Tga,
                 typeset(1024, 512,
                         {{"ombrel", "DejaVuSerif-Bold.ttf", 210, 300, 12, white},
                          {"\xE2\x80\x94  2026  \xE2\x80\x94", "DejaVuSans-ExtraLight.ttf", 34, 400, 12,
                           Col(0.9f, 0.85f, 0.8f)}},
                         14.0f, Col(1.0f, 0.45f, 0.15f))});
    // Loading bar frame: a thin rounded outline with tick marks.
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 64);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 3);
        double r = 12, x0 = 6, y0 = 14, x1 = 506, y1 = 50;
        cairo_new_path(cr);
        // The arcs run clockwise from the top right corner. Cairo joins the end of one arc to the
        // start of the next with a straight line, which draws the sides.
        cairo_arc(cr, x1 - r, y0 + r, r, -1.5708, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, 1.5708);
        cairo_arc(cr, x0 + r, y1 - r, r, 1.5708, 3.14159);
        cairo_arc(cr, x0 + r, y0 + r, r, 3.14159, 4.71239);
        cairo_close_path(cr);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        // Nine ticks at x = 56, 106 and so on to 456, sitting just above the frame.
        for (int i = 1; i < 10; ++i) {
            cairo_move_to(cr, 6 + i * 50.0, 4);
            cairo_line_to(cr, 6 + i * 50.0, 10);
        }
        cairo_stroke(cr);
        cairo_surface_flush(s);
        Rgba f{512, 64, std::vector<uint8_t>(512 * 64 * 4)};
        const unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 512; ++x) {
                const unsigned char* p = d + static_cast<size_t>(y) * stride + x * 4;
                uint8_t* o = &f.p[(static_cast<size_t>(y) * 512 + x) * 4];
                int a = p[3];
                // Undoes Cairo's premultiplied colour, so a component of 115 at alpha 115 returns
                // to 255. Zero alpha is handled apart to avoid a division by zero.
                for (int c = 0; c < 3; ++c)
                    o[c] = a ? static_cast<uint8_t>(std::min(255, p[2 - c] * 255 / a)) : 0;
                o[3] = static_cast<uint8_t>(a);
            }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        t.push_back({"loadbar.png", TexFormat::Png, f});
    }
    // Background: a deep blue-violet wash with soft clouds (BMP).
    {
        Image img(512, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 512; ++x) {
                // The share of the lighter colour shrinks down the picture, its factor falling
                // from 1 in the top row to about 0.36 in the bottom one.
                float n = fbm(x / 90.0f, y / 90.0f, 5, 808) * 0.5f + 0.5f;
                img.at(x, y) = mix(hex(0x05060e), hex(0x2a1e3a), n * (1.0f - y / 400.0f));
            }
        t.push_back({"background.bmp", TexFormat::Bmp, fromImage(img)});
    }
    // Old-TV mask: dark curved bezel, transparent screen (JPEG colour + grey alpha map).
    {
        Rgba m{1024, 512, std::vector<uint8_t>(1024 * 512 * 4)};
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 1024; ++x) {
                float dx = (x + 0.5f) / 512.0f - 1.0f, dy = (y + 0.5f) / 256.0f - 1.0f;
                // A rounded rectangle, as the glass of a picture tube.
                float q = std::pow(std::pow(std::fabs(dx), 8.0f) + std::pow(std::fabs(dy), 8.0f), 1.0f / 8.0f);
                // A steep term starting at 0.86 makes the bezel and a faint one starting at 0.3
                // darkens towards it. Corners get there sooner than sides: dx = dy = 0.9 gives q
                // of about 0.98, against 0.9 when only dx is that large.
                float a = smooth(0.86f, 1.0f, q) * 0.92f + smooth(0.3f, 1.0f, q) * 0.25f;
                float line = (y % 4 < 2) ? 0.1f : 0.0f; // scanline hint
                uint8_t* o = &m.p[(static_cast<size_t>(y) * 1024 + x) * 4];
                float shade = 0.03f + 0.05f * (1 - std::fabs(dy));
                o[0] = static_cast<uint8_t>((shade + line * 0.1f) * 255);
                o[1] = static_cast<uint8_t>((shade * 0.95f) * 255);
                o[2] = static_cast<uint8_t>((shade * 0.9f) * 255);
                // Scanline rows add 0.04, so even the clear middle of the screen has an alpha of
                // about 10 on two rows of every four.
                o[3] = static_cast<uint8_t>(clamp01(a + line * 0.4f) * 255);
            }
        t.push_back({"tvframe.jpg", TexFormat::JpegWithAlpha, m});
    }
    // Film scratches and dust (TGA with alpha).
    {
        Rgba s{256, 256, std::vector<uint8_t>(256 * 256 * 4, 0)};
        // Scratches and dust draw from this one generator in turn, so adding, removing or
        // reordering a draw changes everything drawn after it.
        Rng rng(515);
        for (int i = 0; i < 7; ++i) {
            float x = rng.range(0, 256), wob = rng.range(0.5f, 3.0f), bright = rng.range(0.3f, 0.9f);
            int y0 = rng.below(128), y1 = y0 + 64 + rng.below(192);
            for (int y = y0; y < std::min(256, y1); ++y) {
                int xx = static_cast<int>(x + wob * std::sin(y * 0.05f + i));
                if (xx >= 0 && xx < 256) {
                    uint8_t* o = &s.p[(static_cast<size_t>(y) * 256 + xx) * 4];
                    o[0] = o[1] = o[2] = 235;
                    // The sine fades the scratch in and out along its full length y0 to y1. One
                    // that runs past the bottom edge is cut there while still visible: from 100 to
                    // 300, it is at about 0.65 of its peak in row 255.
                    o[3] = static_cast<uint8_t>(bright * 200 * std::sin((y - y0) * 3.14159f / (y1 - y0)));
                }
            }
        }
        for (int i = 0; i < 40; ++i) {
            // Stopping short of the edge leaves room for the 2x2 speck, whose four pixels each get
            // their own alpha.
            int x = rng.below(254), y = rng.below(254);
            bool dark = rng.uni() < 0.6f;
            for (int k = 0; k < 4; ++k) {
                uint8_t* o = &s.p[(static_cast<size_t>(y + k / 2) * 256 + x + (k & 1)) * 4];
                o[0] = o[1] = o[2] = dark ? 10 : 240;
                o[3] = static_cast<uint8_t>(rng.range(80, 200));
            }
        }
        t.push_back({"scratches.tga", TexFormat::Tga, s});
    }
    // Scanlines with alpha for the TV.
    {
        Rgba s{256, 256, std::vector<uint8_t>(256 * 256 * 4, 0)};
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                uint8_t* o = &s.p[(static_cast<size_t>(y) * 256 + x) * 4];
                // Colour stays at the zero the buffer was filled with, so odd rows darken what
                // lies beneath and even rows leave it alone.
                o[3] = static_cast<uint8_t>((y % 2) ? 70 : 0);
            }
        t.push_back({"scanlines.png", TexFormat::Png, s});
    }
    t.push_back({"glow.dds", TexFormat::Dds, radialGlow(256, Col(1.0f, 0.95f, 0.85f), Col(1.0f, 0.55f, 0.25f), 2.5f)});
    t.push_back({"flare.ftx", TexFormat::Ftx, anamorphicFlare(512, 128)});
    // Noise for the distortions: smooth bands plus fine grain, grey.
    {
        Rgba n{256, 256, std::vector<uint8_t>(256 * 256 * 4)};
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Periodic in both directions: the shader wraps it.
                float u = x / 256.0f * 6.2831853f, v = y / 256.0f * 6.2831853f;
                // x and y reach fbm only through sine and cosine, so column 256 would sample the
                // same point as column 0 and the edges meet without a seam. The grain added below
                // is independent per pixel, at most 0.075 either way, and has no seam to show.
                float a = fbm(std::cos(u) * 2 + 10, std::sin(u) * 2 + std::cos(v) * 2, 4, 9) * 0.5f;
                float b = fbm(std::sin(v) * 2 + 3, std::cos(u) * 1.5f + 7, 4, 10) * 0.5f;
                float g = clamp01(0.5f + a + b * 0.6f + ((hash2(x, y, 3) & 255) / 255.0f - 0.5f) * 0.15f);
                uint8_t* o = &n.p[(static_cast<size_t>(y) * 256 + x) * 4];
                o[0] = o[1] = o[2] = static_cast<uint8_t>(g * 255);
                o[3] = 255;
            }
        t.push_back({"noise.png", TexFormat::PngGrey, n});
    }
    // Road surface: asphalt with a painted line.
    {
        Image img(512, 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                float n = fbm(x * 0.08f, y * 0.08f, 5, 77) * 0.5f + 0.5f;
                // Yields 256 possible values, of which the 26 from 230 up pass the 0.9 test, so
                // roughly one pixel in ten is a lighter grain.
                float speck = (hash2(x, y, 78) & 255) / 255.0f;
                Col c = hex(0x2a2a2c) * (0.7f + 0.5f * n) + Col(0.02f, 0.02f, 0.02f) * (speck > 0.9f ? 1.0f : 0.0f);
                // The line covers x = 247 to 265, in dashes of 96 rows with gaps of 96: rows 0-95,
                // 192-287 and 384-479 are painted.
                if (std::abs(x - 256) < 10 && (y / 96) % 2 == 0)
                    c = hex(0xd8d2b8) * (0.8f + 0.3f * n);
                img.at(x, y) = c;
            }
        t.push_back({"ZirAdav.jpg", TexFormat::Jpeg, fromImage(img)});
    }
    return t;
}

// Draws one centred white line on a transparent ground, with size and baseline taken from the
// height: h = 100 gives size 62 and baseline 74. A glow of 0 skips the blur, so the black glow
// colour has no effect.
Rgba textLabel(const std::string& text, int w, int h)
{
    return typeset(w, h, {{text, "DejaVuSans.ttf", h * 0.62, h * 0.74, 0.5, Col(1, 1, 1)}}, 0.0f, Col(0, 0, 0));
}

// Packs data as a 12-byte header (raw size, packed size, checksum) followed by the zlib stream. An
// empty result means that compression failed, which ftxBytes answers by storing the level raw.
std::vector<uint8_t> zBlock(const std::vector<uint8_t>& data)
{
    // The worst-case size, so the output always has room; compress2 then replaces len with the
    // size really used.
    uLongf len = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> z(len);
    if (compress2(z.data(), &len, data.data(), static_cast<uLong>(data.size()), 9) != Z_OK)
        return {};
    z.resize(len);
    std::vector<uint8_t> out;
    put32(out, static_cast<uint32_t>(data.size()));
    put32(out, static_cast<uint32_t>(z.size()));
    // The checksum covers the packed bytes, so a reader can test them before unpacking.
    put32(out, static_cast<uint32_t>(crc32(0L, z.data(), static_cast<uInt>(z.size()))));
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

std::vector<uint8_t> ddsBytes(const Rgba& img)
{
    auto levels = mipChain(img);
    std::vector<uint8_t> v = {'D', 'D', 'S', ' '};
    put32(v, 124);
    // These flags declare which header fields are filled in: caps, height, width, pixel format,
    // mip count and the byte size of the top level.
    put32(v, 0x1 | 0x2 | 0x4 | 0x1000 | 0x20000 | 0x80000);
    // DDS puts height before width, the reverse of the FTX header below.
    put32(v, static_cast<uint32_t>(img.h));
    put32(v, static_cast<uint32_t>(img.w));
    put32(v, static_cast<uint32_t>(levels[0].size()));
    put32(v, 0);
    put32(v, static_cast<uint32_t>(levels.size()));
    for (int i = 0; i < 11; ++i)
        put32(v, 0);
    put32(v, 32);
    put32(v, 0x4); // four-character code present
    v.insert(v.end(), {'D', 'X', 'T', '5'});
    // Bit count and channel masks, left at zero because the four-character code describes the
    // pixels.
    for (int i = 0; i < 5; ++i)
        put32(v, 0);
    // Marks a texture with a mip chain. With the four zero words after it the header comes to 124
    // bytes, the size given at the start, and the levels follow directly.
    put32(v, 0x1000 | 0x400000 | 0x8);
    for (int i = 0; i < 4; ++i)
        put32(v, 0);
    for (const auto& l : levels)
        v.insert(v.end(), l.begin(), l.end());
    return v;
}

// The layout is a tag, width and height in 16 bits each, the codec tag, a 16-bit level count, then
// each level behind its own length. Both sides must fit in 16 bits.
std::vector<uint8_t> ftxBytes(const Rgba& img)
{
    auto levels = mipChain(img);
    std::vector<uint8_t> v = {'F', 'T', 'X', ' '};
    put16(v, static_cast<uint32_t>(img.w));
    put16(v, static_cast<uint32_t>(img.h));
    v.insert(v.end(), {'D', 'X', 'T', '5'});
    put16(v, static_cast<uint32_t>(levels.size()));
    for (const auto& l : levels) {
        // Compressed when that is smaller, raw (negative length) otherwise.
        std::vector<uint8_t> z = zBlock(l);
        // The packed size includes zBlock's 12-byte header, so the smallest levels stay raw: a 1x1
        // level is 16 bytes and gets the length -16. The sign alone tells a reader which form
        // follows.
        if (!z.empty() && z.size() < l.size()) {
            put32(v, static_cast<uint32_t>(z.size()));
            v.insert(v.end(), z.begin(), z.end());
        } else {
            put32(v, static_cast<uint32_t>(-static_cast<int32_t>(l.size())));
            v.insert(v.end(), l.begin(), l.end());
        }
    }
    return v;
}

bool writeTexture(const std::string& dir, const NamedTexture& t)
{
    const std::string path = dir + "/" + t.name;
    const Rgba& im = t.image;
    const size_t n = static_cast<size_t>(im.w) * im.h;
    switch (t.format) {
    case TexFormat::Png: return writePng(path, im.p.data(), im.w, im.h, 4);
    case TexFormat::PngGrey: {
        std::vector<uint8_t> g(n);
        // Takes the red channel as the grey value, so the picture should have equal channels.
        for (size_t i = 0; i < n; ++i)
            g[i] = im.p[i * 4];
        return writePng(path, g.data(), im.w, im.h, 1);
    }
    case TexFormat::Tga: return writeTga(path, im.p.data(), im.w, im.h);
    case TexFormat::Bmp:
    case TexFormat::Jpeg:
    case TexFormat::JpegWithAlpha: {
        std::vector<uint8_t> rgb(n * 3), a(n);
        for (size_t i = 0; i < n; ++i) {
            std::memcpy(&rgb[i * 3], &im.p[i * 4], 3);
            a[i] = im.p[i * 4 + 3];
        }
        if (t.format == TexFormat::Bmp)
            return writeBmp(path, rgb.data(), im.w, im.h);
        // Colour is written first; if the alpha map then fails, the result is false but the colour
        // file remains.
        if (!writeJpeg(path, rgb.data(), im.w, im.h, 3, 92))
            return false;
        if (t.format == TexFormat::Jpeg)
            return true;
        // Puts the suffix before the extension, so tvframe.jpg gets its alpha in tvframe_a.jpg.
        // The name must have an extension for this to work.
        std::string alpha = path.substr(0, path.rfind('.')) + "_a" + path.substr(path.rfind('.'));
        return writeJpeg(alpha, a.data(), im.w, im.h, 1, 95);
    }
    case TexFormat::Dds: return writeFile(path, ddsBytes(im));
    case TexFormat::Ftx: return writeFile(path, ftxBytes(im));
    }
    return false;
}

// Every picture is drawn before the first file is written. The first failed write ends the run
// with false, leaving the files already written in place.
bool writeTextures(const std::string& dir)
{
    for (const NamedTexture& t : buildTextures())
        if (!writeTexture(dir, t))
            return false;
    return true;
}

} // namespace gen
