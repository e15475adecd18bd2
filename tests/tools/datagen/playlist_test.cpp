// Tests of the image-stream playlist: passages, quoted frames and the name rule.
#include "demo/core/playlist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the playlist table with expectations written out by hand: exact names at chosen
// indices, the folder of each index range, the spelling of the names and lookups beyond the ends.
// streamFrameName checks its index and returns null outside the table, while streamFrames is
// indexed directly, so the caller must keep within STREAM_FRAME_COUNT. The tests change nothing
// and can run in any order.
TEST(Playlist, QuotedFrames)
{
    struct Case {
        int index;
        const char* name;
    };
    // Many cases sit at the two ends of a passage or where its counting changes. Folder "1" goes
    // up by two, so index 254 gives 39 + 2 * 254 = 547, and index 255 repeats that frame. The
    // road2 passage runs backwards, from 68 at index 1463 to 1 at index 1530.
    const Case cases[] = {
        {0, "Stream/1/00000039.png.jpg"},        {1, "Stream/1/00000041.png.jpg"},
        {254, "Stream/1/00000547.png.jpg"},      {255, "Stream/1/00000547.png.jpg"},
        {256, "Stream/2-1/00000031.jpg"},        {340, "Stream/2-1/00000115.jpg"},
        {341, "Stream/2-2/00000001.jpg"},        {343, "Stream/2-2/00000003.jpg"},
        {344, "Stream/2-2/00000004.jpg"},        {345, "Stream/2-2/00000004.jpg"},
        {346, "Stream/2-2/00000005.jpg"},        {389, "Stream/2-2/00000034.jpg"},
        {390, "Stream/2-2/00000034.jpg"},        {391, "Stream/2-3/00000116.jpg"},
        {509, "Stream/2-3/00000234.jpg"},        {510, "Stream/2-3/00000234.jpg"},
        {511, "Stream/3/00000001.jpg"},          {669, "Stream/3/00000159.jpg"},
        {670, "Stream/3/00000001.jpg"},          {731, "Stream/3/00000062.jpg"},
        {732, "Stream/death-2/1/00000001.jpg"},  {842, "Stream/death-2/1/00000221.jpg"},
        {843, "Stream/death-2/2/00000223.jpg"},  {885, "Stream/death-2/2/00000307.jpg"},
        {886, "Stream/death-2/3/00000309.jpg"},  {918, "Stream/death-2/3/00000373.jpg"},
        {919, "Stream/photos/IMG_9945.jpg"},     {920, "Stream/photos/IMG_9945.jpg"},
        {921, "Stream/photos/IMG_9947.jpg"},     {957, "Stream/photos/imm039_36A.jpg"},
        {958, "Stream/photos/imm035_32A.jpg"},   {964, "Stream/photos/IMG_1524.jpg"},
        {985, "Stream/photos/IMG_1524.jpg"},     {986, "Stream/road3/00000001.jpg"},
        {1138, "Stream/road3/00000153.jpg"},     {1139, "Stream/rn/IMG_0331.jpg"},
        {1257, "Stream/rn/IMG_0449.jpg"},        {1258, "Stream/rn/IMG_0444.jpg"},
        {1259, "Stream/rn/IMG_0445.jpg"},        {1260, "Stream/photos/IMG_1280.jpg"},
        {1274, "Stream/photos/IMG_1449.jpg"},    {1278, "Stream/photos/IMG_1449.jpg"},
        {1289, "Stream/photos/IMG_1500.jpg"},    {1291, "Stream/photos/IMG_1503.jpg"},
        {1327, "Stream/photos/IMG_1503.jpg"},    {1328, "Stream/rd/IMG_0462.jpg"},
        {1395, "Stream/rd/IMG_0529.jpg"},        {1396, "Stream/photos/IMG_0004.jpg"},
        {1397, "Stream/photos/IMG_0005.jpg"},    {1428, "Stream/photos/IMG_1237.jpg"},
        {1429, "Stream/photos/IMG_1233.jpg"},    {1462, "Stream/photos/IMG_1233.jpg"},
        {1463, "Stream/road2/00000068.jpg"},     {1530, "Stream/road2/00000001.jpg"},
        {1531, "Stream/photos/100_2685.jpg"},    {1533, "Stream/photos/000119_DSC_0126.jpg"},
        {1564, "Stream/photos/IMG_9906.jpg"},    {1565, "Stream/death-2/3/00000309.jpg"},
        {1597, "Stream/death-2/3/00000373.jpg"}, {1598, "Stream/photos/IMG_9333.jpg"},
        {1631, "Stream/photos/IMG_9906.jpg"},    {1632, "Stream/death-2/3/00000375.jpg"},
        {1633, "Stream/death-2/3/00000377.jpg"}, {1634, "Stream/death-2/4/00000383.jpg"},
        {1641, "Stream/death-2/4/00000417.jpg"}, {1642, "Stream/death-2/5/00000423.jpg"},
        {1648, "Stream/death-2/5/00000503.jpg"}, {1649, "Stream/death-2/5/00000523.jpg"},
        {1697, "Stream/death-2/5/00001203.jpg"}, {1698, "Stream/death-2/5/00001223.jpg"},
        {1699, "Stream/death-2/5/00001233.jpg"}, {1700, "Stream/2-2/00000002.jpg"},
        {1930, "Stream/2-2/00000002.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // This ends the test at an index the lookup refuses, before the same index is used on the
        // bare table below.
        ASSERT_NE(streamFrameName(c.index), nullptr);
        EXPECT_STREQ(streamFrameName(c.index), c.name);
        EXPECT_STREQ(streamFrames[c.index], c.name);
    }
}

TEST(Playlist, PassagesByFolder)
{
    struct Passage {
        int first, last;
        const char* folder;
    };
    // Both ends of a range are included. A folder may come up more than once, as "photos" and
    // "2-2" do, so a passage is known by its range and not by its folder.
    const Passage passages[] = {
        {0, 255, "1"},
        {256, 340, "2-1"},
        {341, 390, "2-2"},
        {391, 510, "2-3"},
        {511, 731, "3"},
        {732, 842, "death-2/1"},
        {843, 885, "death-2/2"},
        {886, 918, "death-2/3"},
        {919, 985, "photos"},
        {986, 1138, "road3"},
        {1139, 1259, "rn"},
        {1260, 1327, "photos"},
        {1328, 1395, "rd"},
        {1396, 1462, "photos"},
        {1463, 1530, "road2"},
        {1531, 1564, "photos"},
        {1565, 1597, "death-2/3"},
        {1598, 1631, "photos"},
        {1632, 1633, "death-2/3"},
        {1634, 1641, "death-2/4"},
        {1642, 1699, "death-2/5"},
        {1700, 1930, "2-2"},
    };
    int expectNext = 0;
    for (const Passage& p : passages) {
        // Each passage must begin right after the one before: {0, 255} makes 256 the next start. A
        // gap or an overlap shows up here.
        EXPECT_EQ(p.first, expectNext);
        expectNext = p.last + 1;
        // The closing slash makes the folder match as a whole, so that "Stream/3/" does not accept
        // a folder whose name only begins with 3.
        const std::string prefix = std::string("Stream/") + p.folder + "/";
        for (int i = p.first; i <= p.last; ++i) {
            const std::string name = streamFrames[i];
            // rfind with position 0 can only match at the start of the name, which makes it a
            // prefix test without a search through the rest.
            ASSERT_EQ(name.rfind(prefix, 0), 0u) << "frame " << i << ": " << name;
            EXPECT_EQ(name.find('/', prefix.size()), std::string::npos) << name;
        }
    }
    // The last passage ends at 1930, so the table must hold 1931 frames; extra frames at its end
    // would otherwise go unnoticed.
    EXPECT_EQ(expectNext, STREAM_FRAME_COUNT);
}

// True when `s` is `digits` decimal digits followed by `tail`.
bool digitsThen(const std::string& s, size_t digits, const std::string& tail)
{
    // The size is compared first: once it fits, the text has at least `digits` characters, so
    // neither compare nor the loop below can run past its end. "0331.jpg" with four digits and the
    // tail ".jpg" passes as 4 + 4 = 8 characters.
    if (s.size() != digits + tail.size() || s.compare(digits, std::string::npos, tail) != 0)
        return false;
    for (size_t i = 0; i < digits; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

TEST(Playlist, NameRule)
{
    // Numbered folders: eight digits, ".png.jpg" in folder "1"; road footage "IMG_dddd.jpg";
    // photographs keep their camera names.
    const std::string numbered[] = {"2-1",       "2-2",       "2-3",       "3",         "road2",    "road3",
                                    "death-2/1", "death-2/2", "death-2/3", "death-2/4", "death-2/5"};
    for (int i = 0; i < STREAM_FRAME_COUNT; ++i) {
        const std::string n = streamFrames[i];
        ASSERT_EQ(n.rfind("Stream/", 0), 0u) << n;
        const size_t slash = n.rfind('/');
        // "Stream/" is 7 characters long, and cutting at the last slash keeps nested folders
        // whole: "Stream/death-2/1/00000001.jpg" gives "death-2/1" and "00000001.jpg".
        const std::string folder = n.substr(7, slash - 7), file = n.substr(slash + 1);
        bool ok = false;
        // A folder that none of the branches knows leaves ok false, so a new folder needs a rule
        // here. For photographs the first character that is not a letter, digit or underscore must
        // be the dot of the extension, which rules out spaces, hyphens and a second dot.
        if (folder == "1")
            ok = digitsThen(file, 8, ".png.jpg");
        else if (folder == "rn" || folder == "rd")
            ok = file.rfind("IMG_", 0) == 0 && digitsThen(file.substr(4), 4, ".jpg");
        else if (folder == "photos")
            ok = file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0 &&
                 file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                     file.size() - 4;
        else
            for (const std::string& f : numbered)
                ok = ok || (folder == f && digitsThen(file, 8, ".jpg"));
        EXPECT_TRUE(ok) << i << ": " << n;
        // Strictly less, so that a buffer of STREAM_NAME_SIZE characters also has room for the
        // terminating zero.
        EXPECT_LT(n.size(), static_cast<size_t>(STREAM_NAME_SIZE));
    }
}

TEST(Playlist, OutOfRange)
{
    EXPECT_EQ(streamFrameName(-1), nullptr);
    EXPECT_EQ(streamFrameName(STREAM_FRAME_COUNT), nullptr);
    EXPECT_EQ(streamFrameName(1 << 30), nullptr);
    // The last valid index must still give a name, which pins the upper limit from both sides.
    EXPECT_STREQ(streamFrameName(STREAM_FRAME_COUNT - 1), "Stream/2-2/00000002.jpg");
}

} // namespace
