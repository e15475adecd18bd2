/* zblock_test.cpp - Z blocks: layout, round trips at every level, checksums, and
 * blocks whose header lies.
 */
#include "base/sys.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the value byte by byte, so it does not depend on the machine's byte order: 10 27 00 00
// (hex) gives 0x2710 = 10000. The top byte is made unsigned before the shift, because 0x80 or more
// shifted by 24 does not fit a signed int.
uint32_t le32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The counterpart of le32, low byte first. The four bytes from 'at' on must already exist, as the
// vector is not grown.
void setLe32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

/* Mixed text and noise, the same every run. */
Bytes sample(size_t n)
{
    Bytes b(n);
    uint32_t x = 12345;
    const char* words = "the quick brown fox jumps over the lazy dog ";
    for (size_t i = 0; i < n; i++) {
        x = x * 1103515245u + 12345u;
        // Stretches of 512 bytes alternate between text and noise, starting with text, so one
        // sample holds both easy and hard data. The phrase is 44 characters long with its last
        // blank. The noise comes from bits 16 to 23 because the low bits of such a generator
        // repeat after a short period.
        b[i] = (i / 512) % 2 ? static_cast<uint8_t>(x >> 16) : static_cast<uint8_t>(words[i % 44]);
    }
    return b;
}

// Copies the block into a vector and frees the library's own, so the tests have nothing to
// release. The level is whatever SYS_ZSetCompLevel last set, since it is shared state and not an
// argument.
Bytes compress(const Bytes& in)
{
    uint8_t* block = nullptr;
    uint32_t len = 0;
    EXPECT_EQ(SYS_ZCompress(in.data(), static_cast<uint32_t>(in.size()), &block, &len), 0);
    Bytes out(block, block + len);
    SYS_MemFree(&block);
    return out;
}

/* Tracked blocks carrying the given purpose, from the unreleased-memory report. */
int liveBlocks(const char* purpose)
{
    const char* name = "base_str_zblock.memleaks";
    // The report is written to a file, and each line naming the purpose counts as one block.
    // Callers compare two counts, so blocks that were already live do not disturb the result.
    EXPECT_EQ(SYS_MemInfo(name), 0);
    std::ifstream f(name);
    std::string line;
    int n = 0;
    while (std::getline(f, line))
        if (line.find(purpose) != std::string::npos)
            n++;
    return n;
}

// The header is three little-endian words: the uncompressed size, the compressed size and a
// CRC-32. The checksum covers the compressed bytes from offset 12 on, not the input and not the
// two sizes.
TEST(ZBlock, HeaderLayout)
{
    const Bytes in = sample(5000);
    const Bytes block = compress(in);
    ASSERT_GT(block.size(), 12u);
    EXPECT_EQ(le32(&block[0]), in.size());
    EXPECT_EQ(le32(&block[4]), block.size() - 12);
    EXPECT_EQ(le32(&block[8]), crc32(0, &block[12], static_cast<uInt>(block.size() - 12)));
    /* a plain zlib stream: anyone's inflate reads it */
    Bytes back(in.size());
    // zlib reads this as the room available and writes back the size it produced.
    uLongf backLen = back.size();
    ASSERT_EQ(uncompress(back.data(), &backLen, &block[12], block.size() - 12), Z_OK);
    EXPECT_EQ(back, in);
}

TEST(ZBlock, RoundTripEveryLevelAndSize)
{
    for (int level = 0; level <= 9; level++) {
        ASSERT_EQ(SYS_ZSetCompLevel(level), 0);
        for (size_t n : {size_t{1}, size_t{2}, size_t{100}, size_t{65536}, size_t{300001}}) {
            const Bytes in = sample(n);
            const Bytes block = compress(in);
            uint8_t* out = nullptr;
            uint32_t outLen = 0;
            ASSERT_EQ(SYS_ZUncompress(block.data(), static_cast<uint32_t>(block.size()), &out, &outLen), 0)
                << "level " << level << " size " << n;
            ASSERT_EQ(outLen, n);
            EXPECT_EQ(memcmp(out, in.data(), n), 0);
            SYS_MemFree(&out);
        }
    }
    // The level outlives the test, so it is put back for the tests that follow.
    SYS_ZSetCompLevel(9);
}

// Noise does not shrink, so the finished stream is a little larger than the input and the
// compressor's buffer must have room for that.
TEST(ZBlock, IncompressibleInputFits)
{
    Bytes in(200000);
    // The seed must not be 0, because the shifts and xors below would then yield 0 for ever.
    uint32_t x = 99;
    for (auto& b : in) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    for (int level : {0, 1, 9}) {
        SYS_ZSetCompLevel(level);
        const Bytes block = compress(in);
        uint8_t* out = nullptr;
        uint32_t outLen = 0;
        ASSERT_EQ(SYS_ZUncompress(block.data(), static_cast<uint32_t>(block.size()), &out, &outLen), 0);
        EXPECT_EQ(memcmp(out, in.data(), in.size()), 0);
        SYS_MemFree(&out);
    }
    SYS_ZSetCompLevel(9);
}

/* Zeros compress near deflate's 1032:1 limit; the reader's bound must accept them. */
TEST(ZBlock, MostCompressibleInputStillReads)
{
    // 16 MiB of zeros: at 1032:1 the stream would be about 16257 bytes.
    const Bytes in(16u << 20, 0);
    const Bytes block = compress(in);
    EXPECT_GT(static_cast<double>(in.size()) / (block.size() - 12), 1000.0);
    uint8_t* out = nullptr;
    uint32_t outLen = 0;
    ASSERT_EQ(SYS_ZUncompress(block.data(), static_cast<uint32_t>(block.size()), &out, &outLen), 0);
    ASSERT_EQ(outLen, in.size());
    EXPECT_EQ(memcmp(out, in.data(), in.size()), 0);
    SYS_MemFree(&out);
}

TEST(ZBlock, LevelOutOfRangeKeepsTheOldOne)
{
    const Bytes in(4096, 'a');
    ASSERT_EQ(SYS_ZSetCompLevel(0), 0);
    EXPECT_EQ(SYS_ZSetCompLevel(10), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_RANGE);
    EXPECT_EQ(SYS_ZSetCompLevel(-1), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_RANGE);
    /* still level 0: stored, so the stream is larger than the input */
    EXPECT_GT(compress(in).size(), in.size());
    ASSERT_EQ(SYS_ZSetCompLevel(9), 0);
    // At level 9 the 4096 equal bytes must fit in fewer than 409 bytes, header included. This
    // shows that the valid level took effect after the two refusals.
    EXPECT_LT(compress(in).size(), in.size() / 10);
}

TEST(ZBlock, MissingArguments)
{
    uint8_t data[4] = {1, 2, 3, 4};
    uint8_t* block = nullptr;
    uint32_t len = 0;
    EXPECT_EQ(SYS_ZCompress(nullptr, 4, &block, &len), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // A length of 0 counts as a missing argument, so an empty input has no block form.
    EXPECT_EQ(SYS_ZCompress(data, 0, &block, &len), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZCompress(data, 4, nullptr, &len), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZCompress(data, 4, &block, nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZUncompress(nullptr, 16, &block, &len), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // 16 bytes is less than this whole block, since a zlib stream needs at least 6 bytes after the
    // 12 of the header. Getting the argument error and not the damage error shows that null
    // pointers are looked at before the sizes.
    const Bytes good = compress(Bytes(10, 'x'));
    EXPECT_EQ(SYS_ZUncompress(good.data(), 16, nullptr, &len), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZUncompress(good.data(), 16, &block, nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST(ZBlock, Checksums)
{
    const char* check = "123456789";
    // The usual check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(SYS_ZCrc32(check, 9), 0xCBF43926u);
    EXPECT_EQ(errGetLastError(), 0);
    // The low half of an Adler-32 is 1 plus the sum of the bytes: here 1 + 919 = 920 = 0x0398.
    EXPECT_EQ(SYS_ZAdler("Wikipedia", 9), 0x11E60398u);
    // A real CRC can also be 0xFFFFFFFF, so only the last error tells a failure from a result.
    EXPECT_EQ(SYS_ZCrc32(nullptr, 9), 0xFFFFFFFFu);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZCrc32(check, 0), 0xFFFFFFFFu);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZAdler(nullptr, 9), 0xFFFFFFFFu);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_ZAdler(check, 0), 0xFFFFFFFFu);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

/* A valid block, changed by one case. The CRC is recomputed where the case is about
 * the sizes, so that the size check itself is what fails. */
struct Damage {
    const char* name;
    // 'present' is the number of bytes handed to the reader. It is separate from the block so that
    // a case can cut the data short while the header still claims the full size.
    std::function<void(Bytes& block, uint32_t& present)> apply;
    int code;
};

// Covers as many bytes as the header claims, so it has to run after the compressed size was
// changed, and that many bytes must be there.
void fixCrc(Bytes& b)
{
    const uint32_t clen = le32(&b[4]);
    setLe32(b, 8, crc32(0, &b[12], clen));
}

// SYS_ERR_DAMAGED is expected where the header or checksum gives the block away before inflating,
// SYS_ERR_ZLIB where only inflating can tell. Cases that change just the uncompressed size need no
// new checksum, because it does not cover the header. The ratio case is one byte past the bound:
// compressed size times 1032, plus 1.
const Damage kDamage[] = {
    {"one stream byte flipped", [](Bytes& b, uint32_t&) { b[20] ^= 0x01; }, SYS_ERR_DAMAGED},
    {"stored checksum changed", [](Bytes& b, uint32_t&) { b[8] ^= 0x80; }, SYS_ERR_DAMAGED},
    {"shorter than a header", [](Bytes&, uint32_t& n) { n = 11; }, SYS_ERR_DAMAGED},
    {"empty", [](Bytes&, uint32_t& n) { n = 0; }, SYS_ERR_DAMAGED},
    {"stream cut off (fewer bytes present than the header says)", [](Bytes&, uint32_t& n) { n -= 5; }, SYS_ERR_DAMAGED},
    {"compressed size beyond the block", [](Bytes& b, uint32_t&) { setLe32(b, 4, le32(&b[4]) + 1000); },
     SYS_ERR_DAMAGED},
    {"compressed size 0", [](Bytes& b, uint32_t&) { setLe32(b, 4, 0); }, SYS_ERR_DAMAGED},
    {"uncompressed size 0", [](Bytes& b, uint32_t&) { setLe32(b, 0, 0); }, SYS_ERR_DAMAGED},
    {"uncompressed size huge", [](Bytes& b, uint32_t&) { setLe32(b, 0, 0xFFFFFFFFu); }, SYS_ERR_DAMAGED},
    {"uncompressed size beyond deflate's ratio", [](Bytes& b, uint32_t&) { setLe32(b, 0, le32(&b[4]) * 1032 + 1); },
     SYS_ERR_DAMAGED},
    {"uncompressed size larger than the stream gives", [](Bytes& b, uint32_t&) { setLe32(b, 0, le32(&b[0]) + 1); },
     SYS_ERR_ZLIB},
    {"uncompressed size smaller than the stream gives", [](Bytes& b, uint32_t&) { setLe32(b, 0, le32(&b[0]) - 1); },
     SYS_ERR_ZLIB},
    {"compressed size smaller than the stream (checksum made to match)",
     [](Bytes& b, uint32_t&) {
         // Seven bytes fewer take away the 4-byte Adler-32 at the end of the stream and three
         // bytes before it.
         setLe32(b, 4, le32(&b[4]) - 7);
         fixCrc(b);
     },
     SYS_ERR_ZLIB},
    {"junk after the stream inside the compressed size (checksum made to match)",
     [](Bytes& b, uint32_t& n) {
         // Buffer, byte count and header all grow by 4, so the sizes agree and only the stream's
         // early end shows the junk. Extra bytes outside the compressed size are accepted, as the
         // last test here shows.
         b.insert(b.end(), {1, 2, 3, 4});
         n += 4;
         setLe32(b, 4, le32(&b[4]) + 4);
         fixCrc(b);
     },
     SYS_ERR_ZLIB},
    {"stream bytes garbled (checksum made to match)",
     [](Bytes& b, uint32_t&) {
         // Starts at 14, behind the 12-byte header and the two bytes of the zlib header, so the
         // deflate data itself is what breaks.
         for (size_t i = 14; i < 40; i++)
             b[i] = static_cast<uint8_t>(i * 37);
         fixCrc(b);
     },
     SYS_ERR_ZLIB},
    {"not a zlib header (checksum made to match)",
     [](Bytes& b, uint32_t&) {
         // The low four bits of this byte name the compression method; 15 is not deflate, which is
         // 8.
         b[12] = 0xFF;
         fixCrc(b);
     },
     SYS_ERR_ZLIB},
};

TEST(ZBlock, LyingHeadersFailAndReleaseEverything)
{
    const Bytes in = sample(20000);
    const Bytes good = compress(in);
    const int before = liveBlocks("z uncompress");
    for (const Damage& d : kDamage) {
        Bytes b = good;
        uint32_t present = static_cast<uint32_t>(b.size());
        d.apply(b, present);
        /* the block is copied to exactly the bytes present, so a read past them is
         * caught by the address sanitizer build */
        std::vector<uint8_t> exact(b.begin(), b.begin() + present);
        uint8_t* out = reinterpret_cast<uint8_t*>(&present); /* must be cleared */
        uint32_t outLen = 0;
        // An empty vector may give a null pointer, which would be reported as a missing argument.
        // The "empty" case therefore passes the real block with a count of 0.
        EXPECT_EQ(SYS_ZUncompress(exact.empty() ? b.data() : exact.data(), present, &out, &outLen), -1) << d.name;
        EXPECT_EQ(errGetLastError(), d.code) << d.name;
        EXPECT_EQ(out, nullptr) << d.name;
    }
    // Cases that fail while inflating have already got an output block, and an equal count shows
    // that it was released.
    EXPECT_EQ(liveBlocks("z uncompress"), before);
}

TEST(ZBlock, TrailingBytesAfterTheBlockAreIgnored)
{
    const Bytes in = sample(3000);
    Bytes b = compress(in);
    // The reader must take the stream's length from the header and not from the number of bytes
    // present.
    b.insert(b.end(), 100, 0xAA); /* a block inside a larger buffer */
    uint8_t* out = nullptr;
    uint32_t outLen = 0;
    ASSERT_EQ(SYS_ZUncompress(b.data(), static_cast<uint32_t>(b.size()), &out, &outLen), 0);
    EXPECT_EQ(outLen, in.size());
    EXPECT_EQ(memcmp(out, in.data(), in.size()), 0);
    SYS_MemFree(&out);
}

} // namespace
