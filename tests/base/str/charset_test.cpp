/* charset_test.cpp - every ISO 8859 conversion descriptor against the system's own tables
 * (the C library's iconv; on Windows the ISO code pages of MultiByteToWideChar), byte for
 * byte over 0-255.
 */
#include "base/sys.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cstdint>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
/* Windows's code page of an ISO 8859 part; 0 for the parts it has none of (10 and 14). */
unsigned codePageOf(int part)
{
    // Part 1 gives 28591 and part 15 gives 28605. The 0 makes the test skip the part.
    return part == 10 || part == 14 ? 0u : 28590u + static_cast<unsigned>(part);
}

/* Code points of the 256 bytes through the part's code page (none outside the BMP). */
std::vector<uint32_t> iconvCodePoints(int part, int width)
{
    char in[256];
    for (int i = 0; i < 256; i++)
        in[i] = static_cast<char>(i);
    wchar_t out[256];
    // With this flag a byte that has no character fails the call instead of being replaced
    // silently.
    const int n = MultiByteToWideChar(codePageOf(part), MB_ERR_INVALID_CHARS, in, 256, out, 256);
    EXPECT_EQ(n, 256) << "code page " << codePageOf(part) << " error " << GetLastError();
    // The empty result makes the caller's size check stop the test.
    if (n != 256)
        return {};
    return std::vector<uint32_t>(out, out + 256);
}
#else
/* Decoded code points of iconv's little-endian output for the 256 bytes. */
std::vector<uint32_t> iconvCodePoints(int part, int width)
{
    const std::string from = "ISO-8859-" + std::to_string(part);
    // Naming the byte order fixes the layout decoded below and keeps a byte order mark out of the
    // output.
    const char* to = width == 2 ? "UCS-2LE" : "UCS-4LE";
    iconv_t cd = iconv_open(to, from.c_str());
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from;
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // Sized for the wider target, four bytes a character; the narrower one fills half.
    std::vector<char> in(256), out(256 * 4);
    for (int i = 0; i < 256; i++)
        in[i] = static_cast<char>(i);
    char *ip = in.data(), *op = out.data();
    size_t il = in.size(), ol = out.size();
    const size_t rc = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    EXPECT_NE(rc, static_cast<size_t>(-1)) << from;
    EXPECT_EQ(il, 0u) << from;
    std::vector<uint32_t> cps;
    // Read as unsigned, because a negative char would spread its sign bits over the value.
    const auto* u = reinterpret_cast<const uint8_t*>(out.data());
    for (int i = 0; i < 256; i++) {
        uint32_t v = 0;
        // Starts at the highest byte, which little-endian output stores last: AC 20 becomes
        // 0x20AC.
        for (int b = width - 1; b >= 0; b--)
            v = v << 8 | u[i * width + b];
        cps.push_back(v);
    }
    return cps;
}
#endif

struct Descriptor {
    int part;
    int target;
    int width;
};

// Nine parts with two targets each give the eighteen cases.
std::vector<Descriptor> allDescriptors()
{
    std::vector<Descriptor> d;
    for (int part : {1, 2, 4, 5, 9, 10, 13, 14, 15}) {
        d.push_back({part, SYS_CHARSET_UCS2, 2});
        d.push_back({part, SYS_CHARSET_UCS4, 4});
    }
    return d;
}

class CharsetTable : public ::testing::TestWithParam<Descriptor> {};

TEST_P(CharsetTable, EqualsIconvForEveryByte)
{
    const Descriptor d = GetParam();
#ifdef _WIN32
    if (!codePageOf(d.part))
        GTEST_SKIP() << "Windows has no code page for ISO 8859-" << d.part << " to compare with";
#endif
    const std::vector<uint32_t> want = iconvCodePoints(d.part, d.width);
    ASSERT_EQ(want.size(), 256u);

    uint8_t in[256];
    for (int i = 0; i < 256; i++)
        in[i] = static_cast<uint8_t>(i);
    // The eight extra bytes keep the fill value, so a write just past the output shows up below.
    std::vector<uint8_t> out(256 * 4 + 8, 0xEE);
    uint32_t outLen = 0;
    ASSERT_EQ(SYS_IConvToUCS(d.part, d.target, in, 256, out.data(), &outLen), 0);
    EXPECT_EQ(errGetLastError(), 0);
    // The length counts bytes, not characters: 512 for width 2 and 1024 for width 4.
    ASSERT_EQ(outLen, 256u * d.width);
    EXPECT_EQ(out[outLen], 0xEE) << "wrote past the output";
    for (int i = 0; i < 256; i++) {
        uint32_t got = 0;
        // The library's order is the reverse of that requested from iconv, hence the loop in the
        // other direction.
        for (int b = 0; b < d.width; b++) /* most significant byte first */
            got = got << 8 | out[i * d.width + b];
        EXPECT_EQ(got, want[i]) << "ISO-8859-" << d.part << " byte " << i << " width " << d.width;
    }
}

INSTANTIATE_TEST_SUITE_P(AllEighteen, CharsetTable, ::testing::ValuesIn(allDescriptors()),
                         [](const ::testing::TestParamInfo<Descriptor>& i) {
                             // Gives names such as ISO8859_15_to_UCS2, so a failure names its
                             // table.
                             return "ISO8859_" + std::to_string(i.param.part) + "_to_UCS" +
                                    std::to_string(i.param.width);
                         });

// Byte 164 is the euro sign in part 15, U+20AC. Target 30 must write 20 AC, and target 31 the same
// value with two zero bytes in front.
TEST(Charset, EuroSignOfLatin9)
{
    const uint8_t in[] = {164};
    uint8_t out[4] = {};
    uint32_t len = 0;
    ASSERT_EQ(SYS_IConvToUCS(15, 30, in, 1, out, &len), 0);
    EXPECT_EQ(len, 2u);
    EXPECT_EQ(out[0], 0x20);
    EXPECT_EQ(out[1], 0xAC);
    ASSERT_EQ(SYS_IConvToUCS(15, 31, in, 1, out, &len), 0);
    EXPECT_EQ(len, 4u);
    EXPECT_EQ(out[0], 0x00);
    EXPECT_EQ(out[1], 0x00);
    EXPECT_EQ(out[2], 0x20);
    EXPECT_EQ(out[3], 0xAC);
}

// Covers sources without a table (0, 3, 16), targets that are not a supported wide form (1, 32),
// and a wide source (30).
TEST(Charset, PairsWithoutTable)
{
    const uint8_t in[] = {'a'};
    uint8_t out[8];
    uint32_t len = 77;
    struct {
        int from, to;
    } pairs[] = {{3, 30}, {16, 31}, {1, 1}, {1, 32}, {30, 31}, {0, 30}};
    for (auto p : pairs) {
        EXPECT_EQ(SYS_IConvToUCS(p.from, p.to, in, 1, out, &len), -1) << p.from << "->" << p.to;
        // Reading clears the error, so each refused pair has to set it anew.
        EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    }
    // A refused conversion must leave the caller's length untouched.
    EXPECT_EQ(len, 77u);
}

} // namespace
