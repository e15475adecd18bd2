/* ogg_pages_test.cpp - the Ogg framing under the Vorbis header check: pages found in bytes
 * (lengths and CRC checked against what is there), packets across pages and gaps, and the
 * bit reader. Pages are built here byte by byte.
 */
#include "sound/ogg_pages-internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t crcOf(const Bytes& page)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); i++) {
        crc ^= static_cast<uint32_t>(i >= 22 && i < 26 ? 0 : page[i]) << 24;
        for (int k = 0; k < 8; k++)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

/* A page of these segments (their bytes filled with `fill`), CRC set. */
Bytes page(uint32_t serial, uint32_t pageno, uint8_t flags, const std::vector<uint8_t>& segments, uint8_t fill = 'a')
{
    Bytes p = {'O', 'g', 'g', 'S', 0, flags};
    p.resize(27);
    for (int i = 0; i < 4; i++) {
        p[14 + i] = static_cast<uint8_t>(serial >> (8 * i));
        p[18 + i] = static_cast<uint8_t>(pageno >> (8 * i));
    }
    p[26] = static_cast<uint8_t>(segments.size());
    p.insert(p.end(), segments.begin(), segments.end());
    for (uint8_t s : segments)
        for (int i = 0; i < s; i++)
            p.push_back(static_cast<uint8_t>(fill + i % 7));
    const uint32_t crc = crcOf(p);
    for (int i = 0; i < 4; i++)
        p[22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    return p;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& b : parts)
        all.insert(all.end(), b.begin(), b.end());
    return all;
}

void feed(oggp::Sync& sync, const Bytes& bytes)
{
    std::memcpy(sync.buffer(static_cast<long>(bytes.size())), bytes.data(), bytes.size());
    sync.wrote(static_cast<long>(bytes.size()));
}

TEST(OggPages, PageseekChecksLengthsAndCrc)
{
    const Bytes good = page(7, 0, 0x02, {30, 5});
    Bytes badCrc = good;
    badCrc[40] ^= 1;
    Bytes badLength = good;
    badLength[27] = 31; /* a body longer than what follows */
    struct Case {
        const char* what;
        Bytes bytes;
        long expect; /* pageseek's first answer */
    };
    const Case cases[] = {
        {"whole page", good, static_cast<long>(good.size())},
        {"fewer than a header", Bytes(good.begin(), good.begin() + 26), 0},
        {"segment table cut", Bytes(good.begin(), good.begin() + 28), 0},
        {"body cut", Bytes(good.begin(), good.end() - 1), 0},
        {"body longer than the bytes", badLength, 0},
        {"damaged byte", badCrc, -static_cast<long>(good.size())},
        {"junk before, to the next O", cat({Bytes{'x', 'O', 'y'}, good}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        oggp::Sync sync;
        feed(sync, c.bytes);
        oggp::Page p;
        EXPECT_EQ(sync.pageseek(&p), c.expect);
        if (c.expect > 0) {
            EXPECT_EQ(p.serialno(), 7u);
            EXPECT_EQ(p.headerBytes, 29);
            EXPECT_EQ(p.bodyBytes, 35);
            EXPECT_TRUE(p.first());
        }
    }
    /* the damaged page is skipped over, once reported, and the next one found */
    oggp::Sync sync;
    feed(sync, cat({badCrc, Bytes(3, 'z'), good}));
    oggp::Page p;
    EXPECT_EQ(sync.pageout(&p), -1);
    EXPECT_EQ(sync.pageout(&p), 1);
    EXPECT_EQ(p.bodyBytes, 35);
    EXPECT_EQ(sync.pageout(&p), 0);
}

/* Packets of a stream: (size, 1) for a packet of that size, (0, -1) for a gap. */
std::vector<std::pair<long, int>> packets(const std::vector<Bytes>& pages, uint32_t serial = 7)
{
    oggp::Stream stream(serial);
    std::vector<std::pair<long, int>> out;
    for (const Bytes& b : pages) {
        oggp::Page p{b.data(), 27 + b[26], b.data() + 27 + b[26], static_cast<long>(b.size()) - 27 - b[26]};
        if (stream.pagein(p) != 0)
            out.push_back({0, -2}); /* refused */
        oggp::Packet packet;
        for (int got; (got = stream.packetout(&packet)) != 0;)
            out.push_back({got > 0 ? packet.bytes : 0, got});
    }
    return out;
}

TEST(OggPages, PacketsAcrossPagesAndGaps)
{
    using P = std::vector<std::pair<long, int>>;
    /* one packet of 255 + 255 + 10 bytes over two pages, then a short one */
    EXPECT_EQ(packets({page(7, 0, 0x02, {255}), page(7, 1, 0x01, {255, 10, 3})}), (P{{520, 1}, {3, 1}}));
    /* a page missing: the packet it cut goes, a gap shows, the rest of the packet on the
     * continued page is skipped */
    EXPECT_EQ(packets({page(7, 0, 0x02, {4, 255}), page(7, 2, 0x01, {255, 10, 6})}), (P{{4, 1}, {0, -1}, {6, 1}}));
    /* the first page sets the numbering, whatever its number (libvorbisfile starts its
     * stream afresh for every link); the pages after it follow on */
    EXPECT_EQ(packets({page(7, 3, 0x02, {4}), page(7, 4, 0, {5}), page(7, 6, 0, {6})}),
              (P{{4, 1}, {5, 1}, {0, -1}, {6, 1}}));
    /* another stream's page, or an unknown version, is left out */
    Bytes version = page(7, 1, 0, {9});
    version[4] = 1;
    EXPECT_EQ(packets({page(7, 0, 0x02, {4}), page(8, 1, 0, {5}), version}), (P{{4, 1}, {0, -2}, {0, -2}}));
    /* a packet's bytes are its own */
    oggp::Stream stream(7);
    const Bytes b = page(7, 0, 0x02, {3, 2}, 'p');
    oggp::Page p{b.data(), 29, b.data() + 29, 5};
    ASSERT_EQ(stream.pagein(p), 0);
    oggp::Packet packet;
    ASSERT_EQ(stream.packetout(&packet), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet.packet), 3), "pqr");
    ASSERT_EQ(stream.packetout(&packet), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet.packet), 2), "pq");
    EXPECT_EQ(stream.packetout(&packet), 0);
}

TEST(OggPages, BitReaderIsLeastSignificantFirstAndBounded)
{
    const uint8_t bytes[] = {0xb5, 0x3c, 0xff, 0x01, 0x80};
    oggp::BitReader in(bytes, sizeof bytes);
    EXPECT_EQ(in.read(1), 1);
    EXPECT_EQ(in.read(3), 0x2);     /* bits 1-3 of 0xb5 */
    EXPECT_EQ(in.read(8), 0xcb);    /* 0xb5 >> 4 | 0x3c low nibble << 4 */
    EXPECT_EQ(in.read(20), 0x1ff3); /* the rest of 0x3c, 0xff, 0x01 */
    EXPECT_EQ(in.position(), 32);
    EXPECT_EQ(in.read(9), -1); /* eight bits left */
    EXPECT_EQ(in.read(1), -1); /* and none after a failed read */
    oggp::BitReader whole(bytes, 4);
    EXPECT_EQ(whole.read(32), 0x01ff3cb5);
    EXPECT_EQ(whole.read(0), 0);
    EXPECT_EQ(whole.read(1), -1);
}

} // namespace
