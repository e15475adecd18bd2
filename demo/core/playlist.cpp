// Image-stream playlist: the 1,931 frame names, generated at compile time from the
// passages of the production (numbered shots, road footage and held photographs).
#include "demo/core/playlist.h"

#include <initializer_list>

namespace {

// Wraps the array so that build() can return it by value. The initialiser zeroes each byte, so
// unused room after a name is zero.
struct Table {
    char name[STREAM_FRAME_COUNT][STREAM_NAME_SIZE] = {};
};

// A photo held for `frames` consecutive frames.
struct Still {
    // The file name includes its extension, which is why stills() passes an empty one to entry().
    const char* file;
    int frames;
};

// Order is playback order, and a file may appear more than once, as IMG_1536.jpg does. The counts
// add up to 67 frames; a change here must be balanced elsewhere to keep the playlist at 1931.
constexpr Still kPhotos1[] = {
    {"IMG_9945.jpg", 2},   {"IMG_9947.jpg", 2},   {"DSCN0029.jpg", 2},   {"DSCN0041.jpg", 2},   {"DSCN0059.jpg", 2},
    {"DSCN0029.jpg", 2},   {"IMG_0043.jpg", 2},   {"IMG_1273.jpg", 2},   {"IMG_1447.jpg", 2},   {"IMG_1536.jpg", 2},
    {"DSCN0059.jpg", 2},   {"IMG_1538.jpg", 2},   {"IMG_1520.jpg", 2},   {"IMG_1536.jpg", 2},   {"IMG_1447.jpg", 2},
    {"imm005_4.jpg", 2},   {"imm012_11.jpg", 2},  {"imm025_24.jpg", 2},  {"imm030_27A.jpg", 2}, {"imm039_36A.jpg", 1},
    {"imm035_32A.jpg", 2}, {"imm037_34A.jpg", 2}, {"imm039_36A.jpg", 2}, {"IMG_1524.jpg", 22},
};
// Adds up to 68 frames, 37 of them the last photo.
constexpr Still kPhotos2[] = {
    {"IMG_1280.jpg", 1}, {"IMG_1283.jpg", 1},  {"IMG_1285.jpg", 1}, {"IMG_1286.jpg", 1}, {"IMG_1329.jpg", 1},
    {"IMG_1330.jpg", 1}, {"IMG_1360.jpg", 1},  {"IMG_1361.jpg", 1}, {"IMG_1362.jpg", 1}, {"IMG_1363.jpg", 1},
    {"IMG_1364.jpg", 1}, {"IMG_1387.jpg", 1},  {"IMG_1388.jpg", 1}, {"IMG_1389.jpg", 1}, {"IMG_1449.jpg", 5},
    {"IMG_1465.jpg", 1}, {"IMG_1467.jpg", 1},  {"IMG_1468.jpg", 1}, {"IMG_1469.jpg", 1}, {"IMG_1470.jpg", 1},
    {"IMG_1471.jpg", 1}, {"IMG_1472.jpg", 1},  {"IMG_1494.jpg", 1}, {"IMG_1495.jpg", 1}, {"IMG_1496.jpg", 1},
    {"IMG_1500.jpg", 2}, {"IMG_1503.jpg", 37},
};
// Adds up to 67 frames, 34 of them the last photo.
constexpr Still kPhotos3[] = {
    {"IMG_0004.jpg", 1}, {"IMG_0005.jpg", 2}, {"IMG_0006.jpg", 2}, {"IMG_0008.jpg", 2},  {"IMG_0010.jpg", 2},
    {"IMG_0011.jpg", 2}, {"IMG_0016.jpg", 2}, {"IMG_0017.jpg", 2}, {"IMG_0018.jpg", 2},  {"IMG_0019.jpg", 2},
    {"IMG_0020.jpg", 2}, {"IMG_0021.jpg", 2}, {"IMG_9328.jpg", 2}, {"IMG_9333.jpg", 2},  {"IMG_9393.jpg", 2},
    {"IMG_0354.jpg", 2}, {"IMG_1232.jpg", 1}, {"IMG_1237.jpg", 1}, {"IMG_1233.jpg", 34},
};
// 17 photos of 2 frames each, 34 frames in all.
constexpr Still kPhotos4[] = {
    {"100_2685.jpg", 2},        {"000119_DSC_0126.jpg", 2}, {"000165_DSC_0005.jpg", 2}, {"000235_DSC_0077.jpg", 2},
    {"000294_DSC_0136.jpg", 2}, {"DSCN0076.jpg", 2},        {"IMG_9805.jpg", 2},        {"IMG_9807.jpg", 2},
    {"IMG_9809.jpg", 2},        {"IMG_9831.jpg", 2},        {"IMG_9833.jpg", 2},        {"IMG_9864.jpg", 2},
    {"P1010423.jpg", 2},        {"IMG_9871.jpg", 2},        {"IMG_9872.jpg", 2},        {"IMG_9873.jpg", 2},
    {"IMG_9906.jpg", 2},
};
// Also 17 photos of 2 frames, 34 in all; a few of them were already shown in kPhotos4.
constexpr Still kPhotos5[] = {
    {"IMG_9333.jpg", 2}, {"IMG_9478.jpg", 2}, {"IMG_9483.jpg", 2}, {"IMG_9484.jpg", 2}, {"IMG_9625.jpg", 2},
    {"IMG_9685.jpg", 2}, {"IMG_9727.jpg", 2}, {"IMG_9770.jpg", 2}, {"IMG_9771.jpg", 2}, {"IMG_9777.jpg", 2},
    {"IMG_9782.jpg", 2}, {"IMG_9788.jpg", 2}, {"IMG_9790.jpg", 2}, {"IMG_9871.jpg", 2}, {"IMG_9872.jpg", 2},
    {"IMG_9873.jpg", 2}, {"IMG_9906.jpg", 2},
};

// Appends names to a table it does not own. Each call fills the next free entries, so the order of
// the calls is the order of playback.
class Builder {
public:
    constexpr explicit Builder(Table& t) : t_(t) {}

    // "Stream/<folder>/<8-digit number><ext>"
    constexpr void numbered(const char* folder, int n, const char* ext = ".jpg")
    {
        // Nine zeroed bytes for eight digits, so the last stays as the terminator. Filling from
        // the right pads with zeros: 39 becomes "00000039".
        char digits[9] = {};
        for (int i = 7; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        entry(folder, digits, ext);
    }
    // "Stream/<folder>/IMG_<4-digit number>.jpg" (the road footage)
    constexpr void img(const char* folder, int n)
    {
        // The prefix takes bytes 0 to 3 and the digits bytes 4 to 7, leaving byte 8 zero: 331
        // becomes "IMG_0331".
        char file[9] = {'I', 'M', 'G', '_'};
        for (int i = 7; i >= 4; --i) {
            file[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        entry(folder, file, ".jpg");
    }
    constexpr void stills(const Still* s, int count)
    {
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < s[i].frames; ++k)
                entry("photos", s[i].file, "");
    }
    constexpr int count() const { return n_; }

private:
    constexpr void entry(const char* folder, const char* file, const char* ext)
    {
        if (n_ >= STREAM_FRAME_COUNT)
            return; // caught by the size check below
        char* out = t_.name[n_++];
        int k = 0;
        // Joins the five parts: folder "1", file "00000039" and ext ".png.jpg" give
        // "Stream/1/00000039.png.jpg". Copying stops at 47 characters, which keeps the last byte
        // for the terminating zero; a longer name would be cut.
        for (const char* parts[] = {"Stream/", folder, "/", file, ext}; const char* p : parts)
            for (; *p && k < STREAM_NAME_SIZE - 1; ++p)
                out[k++] = *p;
        out[k] = 0;
    }

    Table& t_;
    int n_ = 0;
};

// Deduces the length from the array itself, so a list can grow or shrink without a separate count
// to keep in step.
template <int N>
constexpr void addStills(Builder& b, const Still (&s)[N])
{
    b.stills(s, N);
}

// Lays out the passages from frame 0 onwards. Inserting or removing a frame shifts the index of
// everything after it.
constexpr Table build()
{
    Table t;
    Builder b(t);
    // Odd numbers only: 255 names for frames 0 to 254. The line after the loop repeats the last
    // one as frame 255.
    for (int n = 39; n <= 547; n += 2)
        b.numbered("1", n, ".png.jpg");
    b.numbered("1", 547, ".png.jpg");
    for (int n = 31; n <= 115; ++n)
        b.numbered("2-1", n);
    // Even numbers from 4 on are entered twice, giving 1, 2, 3, 4, 4, 5, 6, 6 and so on: 34 names
    // plus 16 repeats make 50 frames.
    for (int n = 1; n <= 34; ++n) {
        b.numbered("2-2", n);
        if (n >= 4 && n % 2 == 0)
            b.numbered("2-2", n);
    }
    for (int n = 116; n <= 234; ++n)
        b.numbered("2-3", n);
    b.numbered("2-3", 234);
    for (int n = 1; n <= 159; ++n)
        b.numbered("3", n);
    // Plays the first 62 pictures of the same folder again, straight after its full run of 159.
    for (int n = 1; n <= 62; ++n)
        b.numbered("3", n);
    for (int n = 1; n <= 221; n += 2)
        b.numbered("death-2/1", n);
    for (int n = 223; n <= 307; n += 2)
        b.numbered("death-2/2", n);
    for (int n = 309; n <= 373; n += 2)
        b.numbered("death-2/3", n);
    addStills(b, kPhotos1);
    for (int n = 1; n <= 153; ++n)
        b.numbered("road3", n);
    for (int n = 331; n <= 449; ++n)
        b.img("rn", n);
    // Two pictures from the passage just played return after its end at 449.
    b.img("rn", 444);
    b.img("rn", 445);
    addStills(b, kPhotos2);
    for (int n = 462; n <= 529; ++n)
        b.img("rd", n);
    addStills(b, kPhotos3);
    // Counts down, so this footage runs backwards from 68 to 1.
    for (int n = 68; n >= 1; --n)
        b.numbered("road2", n);
    addStills(b, kPhotos4);
    // The same 33 names as the earlier "death-2/3" passage, shown a second time.
    for (int n = 309; n <= 373; n += 2)
        b.numbered("death-2/3", n);
    addStills(b, kPhotos5);
    b.numbered("death-2/3", 375);
    b.numbered("death-2/3", 377);
    for (int n : {383, 387, 393, 397, 403, 407, 413, 417})
        b.numbered("death-2/4", n);
    // Seven names for each of eight hundreds, 56 in all. They still ascend across the steps: 423,
    // 433, 463, 473, 483, 493, 503, then 523.
    for (int h = 400; h <= 1100; h += 100)
        for (int d : {23, 33, 63, 73, 83, 93, 103})
            b.numbered("death-2/5", h + d);
    b.numbered("death-2/5", 1223);
    b.numbered("death-2/5", 1233);
    // Holds one picture for the rest of the playlist. The passages before it make 1700 frames, so
    // these fill frames 1700 to 1930; changing a passage's length means adjusting this or another
    // count.
    for (int i = 0; i < 231; ++i)
        b.numbered("2-2", 2);
    // A passage list that does not add up to the playlist length fails the build.
    if (b.count() != STREAM_FRAME_COUNT)
        throw "playlist passages do not add up to 1931 frames";
    return t;
}

// Being constexpr, this makes the compiler run build(); a throw reached there is a compile error,
// and no start-up code is needed.
constexpr Table kTable = build();

} // namespace

// Refers to the table without copying it and keeps both dimensions in the type.
const char (&streamFrames)[STREAM_FRAME_COUNT][STREAM_NAME_SIZE] = kTable.name;

// The returned text lives as long as the program and must not be freed.
const char* streamFrameName(int index)
{
    if (index < 0 || index >= STREAM_FRAME_COUNT)
        return nullptr;
    return streamFrames[index];
}
