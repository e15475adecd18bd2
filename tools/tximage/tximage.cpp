/* tximage - images through the texture loader: what the loader makes of a file, and
 * conversion between the formats it writes, reading through the file layer (so names
 * inside a mounted pack work too).
 */
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/sys.h"
#include "texture/tx.h"

namespace {

// The first blank line is also a marker: usageError prints the text up to it as the short
// synopsis, so the usage lines must stay above it and unbroken.
const char kUsage[] = "usage: tximage info FILE...\n"
                      "       tximage convert IN OUT [--quality N] [--flip] [--half|--quarter] [--pack PACK]\n"
                      "       tximage --help\n"
                      "\n"
                      "info     prints, for every file, the format the loader recognised, width, height,\n"
                      "         bits per pixel, mip levels, channel order (type), layout (subtype) and\n"
                      "         whether an alpha map (NAME_a.EXT) was merged.\n"
                      "convert  loads IN through the texture loader and writes OUT with the writer chosen\n"
                      "         by OUT's extension: .png .tga .jpg/.jpeg .pnm/.ppm/.pgm .ftx (packed DDS;\n"
                      "         a DDS input stays compressed). Colours are kept whatever the reader's\n"
                      "         channel order; other outputs of a DDS are decoded.\n"
                      "  --quality N   JPEG quality 0..100 (default 75)\n"
                      "  --flip        turn the picture upside down\n"
                      "  --half        half size (mipmapped files drop their largest level)\n"
                      "  --quarter     quarter size (mipmapped files drop two levels)\n"
                      "  --pack PACK   mount a pack archive or directory first; IN may name a file in it\n"
                      "\n"
                      "exit codes: 0 done, 1 the loader or a writer failed, 2 usage error\n";

// fmt may hold at most one %s, filled by arg; without one, arg is ignored. The %.*s length is the
// offset of the first blank line plus one, which keeps the newline ending the last usage line.
// Returns 2, so callers can return the result as exit code.
int usageError(const char* fmt, const char* arg = "")
{
    std::fprintf(stderr, "tximage: ");
    std::fprintf(stderr, fmt, arg);
    std::fprintf(stderr, "\n%.*s(tximage --help tells more)\n",
                 static_cast<int>(std::strstr(kUsage, "\n\n") - kUsage + 1), kUsage);
    return 2;
}

// Texts for the codes of errGetLastError(). Codes without a case, 4 and 6 among them, give a plain
// "error", which is why callers print the number beside the text.
const char* errorText(int code)
{
    switch (code) {
    case 1: return "file not found";
    case 2: return "file cannot be opened";
    case 3: return "short read";
    case 5: return "out of memory, a library error, or a picture above 16384 pixels a side";
    case 7: return "compressed block damaged";
    case 8: return "compression library failure";
    case 9: return "output cannot be created";
    case 10: return "bad argument";
    case 11: return "not supported";
    case 12: return "not a pack archive";
    case TX_ERR_UNKNOWN_FORMAT: return "format not recognised or not writable";
    case TX_ERR_NULL_BITMAP: return "no bitmap";
    case TX_ERR_TOO_SHORT: return "file shorter than its header declares";
    case TX_ERR_NO_ALPHA: return "alpha map not found";
    case TX_ERR_TOO_SHALLOW: return "unsupported depth";
    case TX_ERR_CANNOT_STORE: return "the writer cannot store this layout";
    case TX_ERR_PNG_WRITE: return "PNG writer not created";
    default: return "error";
    }
}

const char* typeText(int32_t type)
{
    switch (type) {
    case TX_TYPE_BGR: return "blue, green, red";
    case TX_TYPE_RGB: return "red, green, blue";
    case TX_TYPE_S3TC: return "compressed S3TC blocks";
    default: return "unknown";
    }
}

const char* subtypeText(const txBitmap* b)
{
    // The type decides how subtype is read: for S3TC it holds a GL format constant, otherwise a
    // TX_SUB_ value. The type must therefore be tested first.
    if (b->type == TX_TYPE_S3TC) {
        switch (b->subtype) {
        case TX_GL_DXT1: return "DXT1";
        case TX_GL_DXT3: return "DXT3";
        case TX_GL_DXT5: return "DXT5";
        default: return "unknown blocks";
        }
    }
    switch (b->subtype) {
    case TX_SUB_RGB24: return "three 8-bit channels";
    case TX_SUB_RGBA32: return "four 8-bit channels";
    case TX_SUB_GREY8: return "8-bit grey";
    case TX_SUB_PAL8: return "8-bit palette index";
    default: return "other";
    }
}

/* First bytes of a file through the file layer (what the loader will read). */
std::vector<uint8_t> peek(const char* name, size_t n)
{
    std::vector<uint8_t> out;
    SYS_File_t* f = SYS_FileOpen(name, SYS_FILE_READ);
    if (!f)
        return out;
    // The buffer is sized for n bytes and then cut to what was read. A short file gives fewer
    // bytes and a failed open or read gives none, so callers must check the size before indexing.
    out.resize(n);
    const long got = SYS_FileRead(f, out.data(), n);
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
    SYS_FileClose(f);
    return out;
}

std::string lower(std::string s)
{
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which plain char can hold for non-ASCII bytes.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/* Writer of an output name by its extension, or -1. */
int writerFor(const std::string& out)
{
    // The last dot counts only if it comes after the last slash: "dir.d/out" has no extension and
    // gives -1, while "dir/a.b.PNG" gives the PNG writer.
    const size_t dot = out.rfind('.');
    const size_t slash = out.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return -1;
    const std::string ext = lower(out.substr(dot));
    if (ext == ".png")
        return TX_FILTER_PNG;
    if (ext == ".tga")
        return TX_FILTER_TGA;
    if (ext == ".jpg" || ext == ".jpeg")
        return TX_FILTER_JPEG;
    if (ext == ".pnm" || ext == ".ppm" || ext == ".pgm")
        return TX_FILTER_PNM;
    if (ext == ".ftx")
        return TX_FILTER_FTX;
    return -1;
}

int loadFailure(const char* name)
{
    const int code = errGetLastError();
    std::fprintf(stderr, "tximage: cannot load '%s': loader error %d (%s)\n", name, code, errorText(code));
    return 1;
}

// A file that fails to load is reported and the loop goes on, but rc stays 1, so the exit code
// tells that at least one file failed.
int info(int argc, char** argv, int first)
{
    if (first >= argc)
        return usageError("info needs at least one FILE");
    txSetParam(TX_GL_DXT1, 1); /* show DXT data as the GL would get it */
    txSetParam(TX_GL_DXT3, 1);
    txSetParam(TX_GL_DXT5, 1);
    int rc = 0;
    for (int i = first; i < argc; i++) {
        txBitmap* b = txLoad(argv[i]);
        if (!b) {
            rc = loadFailure(argv[i]);
            continue;
        }
        const txFilter* f = txFilterById(b->filter);
        std::printf("%s\n", argv[i]);
        std::printf("  format:    %s\n", f ? f->description : "unknown");
        std::printf("  width:     %d\n", b->width);
        std::printf("  height:    %d\n", b->height);
        std::printf("  bits:      %d\n", b->bits);
        std::printf("  levels:    %d\n", b->levels);
        std::printf("  type:      %d (%s)\n", b->type, typeText(b->type));
        std::printf("  subtype:   %d (%s)\n", b->subtype, subtypeText(b));
        std::printf("  alpha map: %s\n", txAlphaMerged() ? "merged" : "none");
        txFree(&b);
    }
    return rc;
}

/* ---- bringing any loaded bitmap to one of the writers' layouts ---- */

/* A new level 0 of width x height x bpp bytes replacing the old one. */
bool newPixels(txBitmap* b, int32_t bits, int32_t subtype, const std::vector<uint8_t>& px)
{
    // The new block is allocated and filled before the old one is freed, so a failed allocation
    // leaves the bitmap as it was. The caller's px must already hold everything it needs from
    // image[0], because pointers into the old level dangle afterwards.
    auto* p = static_cast<uint8_t*>(SYS_MemGet(px.size(), "tximage: pixels"));
    if (!p)
        return false;
    std::memcpy(p, px.data(), px.size());
    SYS_MemFree(&b->image[0]);
    b->image[0] = p;
    b->imagesize[0] = static_cast<uint32_t>(px.size());
    b->bits = bits;
    b->subtype = subtype;
    // The smaller levels were made from the old layout and no longer fit the new level 0, so they
    // are dropped. Type, palette and dimensions are left alone.
    for (int i = 1; i < TX_MAX_LEVELS; i++)
        SYS_MemFree(&b->image[i]);
    b->levels = 1;
    return true;
}

struct Source {
    int pngDepth = 8; /* PNG bit depth and colour type from the file's header */
    int pngColour = -1;
    // Set by convert() for a TGA whose header declares a 24-bit colour map; normalise() then takes
    // the pixels as blue first and does not swap them.
    bool tgaMapped = false;
};

/* Brings the bitmap to 8-bit grey (subtype 3), blue-green-red (0) or
 * blue-green-red-alpha (2), the layouts every writer takes with their true colours.
 * The loader ran with channel order 1, so memory holds red first except where a reader
 * labels its data other than it is (colour-mapped TGA, colour DICOM). */
bool normalise(txBitmap* b, const Source& src, std::string* why)
{
    // Order matters from here on: PNG rows are first turned into 8-bit samples, and that result,
    // like bitmaps from other readers, then goes through the branches by depth below. A 4-bit
    // palette PNG thus becomes 8-bit indices first and blue-green-red pixels after that.
    if (b->type == TX_TYPE_S3TC) {
        *why = "compressed data can only be written as .ftx";
        return false;
    }
    const size_t n = static_cast<size_t>(b->width) * static_cast<size_t>(b->height);
    const uint8_t* in = b->image[0];
    if (!in) {
        *why = "no pixels";
        return false;
    }
    bool redFirst = !(src.tgaMapped || (b->filter == TX_FILTER_DICOM && b->bits >= 24));
    std::vector<uint8_t> px;

    /* Rows of fewer than 8 bits per pixel, and PNG's 16-bit samples (big-endian, the
     * high byte first): expanded or cut to 8-bit samples first. */
    int depth = src.pngDepth, colour = src.pngColour;
    if (b->filter == TX_FILTER_PNG) {
        // Channels per pixel by PNG colour type: 2 is RGB, 4 grey with alpha, 6 RGB with alpha;
        // grey (0) and palette (3) have one.
        const int stored = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
        /* Transparency from a tRNS chunk: the reader made the rows red, green, blue, alpha. */
        if (b->bits != stored * depth) {
            // Four channels are now certain, so the depth follows from the total: an 8-bit palette
            // file delivered with 32 bits gives 32 / 4 = 8, a 16-bit RGB file delivered with 64
            // gives 16.
            depth = b->bits / 4;
            colour = 6;
        }
    }
    if (b->filter == TX_FILTER_PNG && (depth != 8 || b->subtype == TX_SUB_OTHER)) {
        const int ch = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
        // Rows are packed and start on a byte: 10 pixels of 1-bit grey need (10 + 7) / 8 = 2
        // bytes. The product with the height is checked against imagesize before the loops read
        // from it.
        const size_t rowBytes = (static_cast<size_t>(b->width) * static_cast<size_t>(ch * depth) + 7) / 8;
        if (rowBytes * static_cast<size_t>(b->height) > b->imagesize[0]) {
            *why = "pixel data shorter than the image";
            return false;
        }
        std::vector<uint8_t> s8(n * static_cast<size_t>(ch));
        for (int32_t y = 0; y < b->height; y++) {
            const uint8_t* row = in + static_cast<size_t>(y) * rowBytes;
            for (int32_t x = 0; x < b->width; x++)
                for (int c = 0; c < ch; c++) {
                    // s numbers the sample within its row, counting channels, and serves as index
                    // for both the packed source row and the 8-bit target row.
                    const size_t s = static_cast<size_t>(x) * static_cast<size_t>(ch) + static_cast<size_t>(c);
                    uint8_t v;
                    if (depth == 16) {
                        v = row[s * 2];
                    } else if (depth == 8) {
                        v = row[s];
                    } else {
                        const size_t bit = s * static_cast<size_t>(depth);
                        // The leftmost sample sits in the highest bits. At depth 4, sample 1
                        // starts at bit 4, so the shift is 8 - 4 - 4 = 0 and the low half of the
                        // byte is taken.
                        const int shift = 8 - depth - static_cast<int>(bit % 8);
                        const int raw = (row[bit / 8] >> shift) & ((1 << depth) - 1);
                        // Palette indices must keep their value or they would point at other
                        // entries; grey is stretched to the full range, so a 4-bit 7 becomes 7 *
                        // 255 / 15 = 119.
                        v = colour == 3 ? static_cast<uint8_t>(raw)
                                        : static_cast<uint8_t>(raw * 255 / ((1 << depth) - 1));
                    }
                    s8[static_cast<size_t>(y) * static_cast<size_t>(b->width) * static_cast<size_t>(ch) + s] = v;
                }
        }
        const int32_t sub = ch == 3       ? TX_SUB_RGB24
                            : ch == 4     ? TX_SUB_RGBA32
                            : colour == 3 ? TX_SUB_PAL8
                            : ch == 1     ? TX_SUB_GREY8
                                          : TX_SUB_OTHER;
        // newPixels frees the block that in points to, so in is fetched again right after. Grey
        // with alpha leaves here with 16 bits and is widened to four channels further down.
        if (!newPixels(b, ch * 8, sub, s8)) {
            *why = "out of memory";
            return false;
        }
        in = b->image[0];
        redFirst = true;
    }

    // Also reached by PNG indices expanded above, since newPixels leaves the palette in place.
    if (b->bits == 8 && b->subtype == TX_SUB_PAL8 && b->palette) {
        /* Palette entries hold their colour in the reader's own channel order. */
        const bool palRed = b->type == TX_TYPE_RGB;
        px.resize(n * 3);
        for (size_t i = 0; i < n; i++) {
            const uint8_t* e = b->palette + in[i] * 4;
            // Entries are four bytes wide and the fourth is not used. Whichever order the palette
            // has, blue is written first.
            px[i * 3 + 0] = palRed ? e[2] : e[0];
            px[i * 3 + 1] = e[1];
            px[i * 3 + 2] = palRed ? e[0] : e[2];
        }
        // The comma expression runs only when newPixels fails: it sets the reason and yields false
        // as the result.
        return newPixels(b, 24, TX_SUB_RGB24, px) || (*why = "out of memory", false);
    }
    // One byte per pixel needs no conversion, only the grey label. An 8-bit bitmap marked as
    // palette but lacking one also ends here.
    if (b->bits == 8) {
        b->subtype = TX_SUB_GREY8;
        return true;
    }
    if (b->bits == 16 && b->filter == TX_FILTER_TGA) {
        /* TGA 16-bit: A1 R5 G5 B5, little-endian. */
        px.resize(n * 3);
        for (size_t i = 0; i < n; i++) {
            // The low byte comes first. Bytes 00 7C give 0x7C00, so r is 31 and the other two are
            // 0, stored as 0, 0, 255. The top bit is dropped, as the result has no alpha.
            const unsigned v = in[i * 2] | (in[i * 2 + 1] << 8);
            const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, bl = v & 31;
            px[i * 3 + 0] = static_cast<uint8_t>(bl * 255 / 31);
            px[i * 3 + 1] = static_cast<uint8_t>(g * 255 / 31);
            px[i * 3 + 2] = static_cast<uint8_t>(r * 255 / 31);
        }
        return newPixels(b, 24, TX_SUB_RGB24, px) || (*why = "out of memory", false);
    }
    if (b->bits == 16) {
        /* Grey and alpha: four channels with the grey three times. */
        px.resize(n * 4);
        // A pair of grey 200 and alpha 128 becomes 200, 200, 200, 128. With three equal colour
        // channels no swap of red and blue is needed.
        for (size_t i = 0; i < n; i++) {
            px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = in[i * 2];
            px[i * 4 + 3] = in[i * 2 + 1];
        }
        return newPixels(b, 32, TX_SUB_RGBA32, px) || (*why = "out of memory", false);
    }
    if (b->bits == 24 || b->bits == 32) {
        const int32_t bpp = b->bits / 8;
        if (b->imagesize[0] < n * static_cast<size_t>(bpp)) {
            *why = "pixel data shorter than the image";
            return false;
        }
        // redFirst decides on the swap, not b->type, because the label of some readers does not
        // match their data. The type is set to blue first only afterwards, when it is true in both
        // cases.
        if (redFirst)
            txSwapRB(b);
        b->subtype = b->bits == 24 ? TX_SUB_RGB24 : TX_SUB_RGBA32;
        b->type = TX_TYPE_BGR;
        return true;
    }
    *why = "unsupported depth of " + std::to_string(b->bits) + " bits";
    return false;
}

int convert(int argc, char** argv, int first)
{
    const char* in = nullptr;
    const char* out = nullptr;
    const char* pack = nullptr;
    int quality = -1, flip = 0, reduce = 0;
    for (int i = first; i < argc; i++) {
        // Options and names may be mixed; the first two plain arguments are IN and OUT. A single
        // "-" is too short for an option and counts as a name.
        const std::string a = argv[i];
        if (a == "--quality") {
            if (i + 1 >= argc)
                return usageError("--quality needs a number");
            char* end = nullptr;
            errno = 0;
            const long q = std::strtol(argv[++i], &end, 10);
            // Refuses an empty value (end has not moved), trailing text such as "80x", and numbers
            // outside 0..100. argv[i] already names the value here, because ++i moved on in the
            // call above.
            if (errno || !end || *end || end == argv[i] || q < 0 || q > 100)
                return usageError("--quality takes 0..100, not '%s'", argv[i]);
            quality = static_cast<int>(q);
        } else if (a == "--flip") {
            flip = 1;
        } else if (a == "--half" || a == "--quarter") {
            const int r = a == "--half" ? 1 : 2;
            // Repeating the same option is accepted; only the mix of the two is an error.
            if (reduce && reduce != r)
                return usageError("--half and --quarter exclude each other");
            reduce = r;
        } else if (a == "--pack") {
            if (i + 1 >= argc)
                return usageError("--pack needs a pack name");
            pack = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option '%s'", argv[i]);
        } else if (!in) {
            in = argv[i];
        } else if (!out) {
            out = argv[i];
        } else {
            return usageError("unexpected argument '%s'", argv[i]);
        }
    }
    if (!in || !out)
        return usageError("convert needs IN and OUT");
    // The output name is judged before the pack is mounted or IN is loaded, so a bad extension
    // ends as a usage error with nothing written.
    const int writer = writerFor(out);
    if (writer < 0)
        return usageError("cannot tell the output format from '%s' (.png .tga .jpg .pnm .ppm .pgm .ftx)", out);

    // Mounting must come before peek() and txLoad(), as both may have to find IN inside the pack.
    if (pack && SYS_FilePackOpen(pack) != 0) {
        const int code = errGetLastError();
        std::fprintf(stderr, "tximage: cannot mount pack '%s': error %d (%s)\n", pack, code, errorText(code));
        return 1;
    }
    const bool keepBlocks = writer == TX_FILTER_FTX;
    // These settings steer the loader, so they have to be in place before txLoad. Channel order 1
    // is what normalise() relies on when it assumes red first; changing it here alone would
    // exchange red and blue in the output.
    txSetParam(TX_PARAM_KEEP_PACKED, 1);
    txSetParam(TX_GL_DXT1, keepBlocks);
    txSetParam(TX_GL_DXT3, keepBlocks);
    txSetParam(TX_GL_DXT5, keepBlocks);
    txSetParam(TX_PARAM_ORDER, 1);
    txSetParam(TX_PARAM_FLIP, flip);
    // Despite its name this parameter carries the size reduction: 0 for full size, 1 for half, 2
    // for quarter. The JPEG quality has its own parameter below, left untouched when --quality is
    // not given.
    txSetParam(TX_PARAM_QUALITY, reduce);
    if (quality >= 0)
        txSetParam(TX_PARAM_JPEG_QUALITY, quality);

    Source src;
    const std::vector<uint8_t> head = peek(in, 32);
    // A PNG file starts with an 8-byte signature, then the length and name of the IHDR chunk,
    // width and height, four bytes each; that puts bit depth at offset 24 and colour type at 25,
    // hence the minimum of 26 bytes.
    if (head.size() >= 26 && head[0] == 137 && head[1] == 'P') {
        src.pngDepth = head[24];
        src.pngColour = head[25];
    }
    // The TGA header is 18 bytes long: byte 1 tells that a colour map is present, byte 2 is the
    // image type (1 is uncompressed colour-mapped), and byte 7 the bits per map entry.
    if (head.size() >= 18 && head[1] == 1 && head[2] == 1 && head[7] == 24)
        src.tgaMapped = true;

    txBitmap* b = txLoad(in);
    if (!b)
        return loadFailure(in);
    std::string why;
    // For .ftx the bitmap goes to the writer just as loaded, compressed blocks included;
    // normalise() would refuse those.
    if (writer != TX_FILTER_FTX) {
        if (!normalise(b, src, &why)) {
            std::fprintf(stderr, "tximage: cannot convert '%s': %s\n", in, why.c_str());
            txFree(&b);
            return 1;
        }
        // Has to follow normalise(), which can itself produce 32 bits, for example from grey with
        // alpha. The note goes to stderr and does not change the exit code.
        if (writer == TX_FILTER_PNM && b->bits == 32) {
            std::fprintf(stderr, "tximage: note: PNM has no alpha channel; it is left out\n");
            tx32to24(b);
        }
    }
    const int rc = txSave(writer, out, b);
    if (rc != 0) {
        // The error code is read before txFree, so that nothing done while freeing can change it.
        const int code = errGetLastError();
        std::fprintf(stderr, "tximage: cannot write '%s': writer error %d (%s)\n", out, code, errorText(code));
        txFree(&b);
        return 1;
    }
    txFree(&b);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Help is looked for in every argument before anything else, so "tximage convert a.png --help"
    // prints the text to stdout and returns 0 without initialising the loader.
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            std::printf("\nbuilt on libpng %s, %s\n", txPngVersion(), txJpegVersion());
            return 0;
        }
    if (argc < 2)
        return usageError("no command given");
    // The loader is initialised once here, ahead of both commands, since each sets its parameters
    // and loads files through it.
    txInit(nullptr);
    const std::string cmd = argv[1];
    int rc;
    if (cmd == "info")
        rc = info(argc, argv, 2);
    else if (cmd == "convert")
        rc = convert(argc, argv, 2);
    else
        rc = usageError("unknown command '%s'", argv[1]);
    return rc;
}
