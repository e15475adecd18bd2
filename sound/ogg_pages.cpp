/* ogg_pages.cpp - Ogg framing for the Vorbis header check (see ogg_pages-internal.h). */
#include "sound/ogg_pages-internal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace oggp {

namespace {

/* The Ogg CRC: polynomial 0x04c11db7, not reflected, no initial or final inversion. */
constexpr std::array<uint32_t, 256> makeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; i++) {
        // Byte i starts in the top eight bits, as the CRC shifts left. For i = 1 the set bit
        // reaches bit 31 after seven shifts and the eighth applies the polynomial, so entry 1 is
        // 0x04c11db7.
        uint32_t crc = i << 24;
        for (int j = 0; j < 8; j++)
            crc = (crc << 1) ^ ((crc & 0x80000000u) ? 0x04c11db7u : 0);
        table[i] = crc;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrc = makeCrcTable();

// The running value goes in and out, so a CRC can be taken over separate pieces; pageAt uses this
// to put zeros in the place of the CRC field.
uint32_t crcOf(uint32_t crc, const uint8_t* p, long bytes)
{
    for (long i = 0; i < bytes; i++)
        crc = (crc << 8) ^ kCrc[((crc >> 24) ^ p[i]) & 0xff];
    return crc;
}

uint32_t le32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

uint32_t Page::serialno() const
{
    return le32(header + 14);
}

uint32_t Page::pageno() const
{
    return le32(header + 18);
}

uint8_t* Sync::buffer(long size)
{
    // Unread bytes move to the front before room is made, so pages handed out earlier no longer
    // point at their data.
    if (returned) {
        fill -= returned;
        if (fill > 0)
            std::memmove(data.data(), data.data() + returned, static_cast<size_t>(fill));
        returned = 0;
    }
    // Tested by subtraction, so that fill + size is only computed once it is known to fit.
    if (size < 0 || size > INT_MAX - 4096 - fill)
        return nullptr;
    if (static_cast<size_t>(fill + size) > data.size())
        data.resize(static_cast<size_t>(fill + size + 4096));
    return data.data() + fill;
}

void Sync::wrote(long bytes)
{
    // A count that is not positive or exceeds the room is ignored and leaves the fill mark alone.
    if (bytes > 0 && fill + bytes <= static_cast<long>(data.size()))
        fill += bytes;
}

long pageAt(const uint8_t* p, long bytes, Page* page)
{
    // Under 27 bytes, the fixed part of a header, the answer is "more needed" whatever the bytes
    // are.
    if (bytes < 27)
        return 0;
    if (std::memcmp(p, "OggS", 4) != 0)
        return -1;
    const long headerBytes = 27 + p[26];
    if (bytes < headerBytes)
        return 0;
    // The segment table gives the body's length: entries 255, 255, 40 make 550 bytes.
    long bodyBytes = 0;
    for (long i = 0; i < p[26]; i++)
        bodyBytes += p[27 + i];
    if (bytes < headerBytes + bodyBytes)
        return 0;
    /* the CRC is taken with its own field as zeros */
    static const uint8_t zeros[4] = {};
    uint32_t crc = crcOf(0, p, 22);
    crc = crcOf(crc, zeros, 4);
    crc = crcOf(crc, p + 26, headerBytes - 26);
    crc = crcOf(crc, p + headerBytes, bodyBytes);
    if (crc != le32(p + 22))
        return -1;
    page->header = p;
    page->headerBytes = headerBytes;
    page->body = p + headerBytes;
    page->bodyBytes = bodyBytes;
    return headerBytes + bodyBytes;
}

long Sync::pageseek(Page* page)
{
    const uint8_t* p = data.data() + returned;
    const long bytes = fill - returned;
    const long length = pageAt(p, bytes, page);
    if (length > 0) {
        unsynced = false;
        returned += length;
    }
    if (length >= 0)
        return length;
    /* no page here: on to the next byte that could begin one */
    const void* next = std::memchr(p + 1, 'O', static_cast<size_t>(bytes - 1));
    // The search starts at p + 1, so at least one byte goes each time: an 'O' at p + 5 skips 5,
    // none at all drops everything held.
    const long skip = next ? static_cast<const uint8_t*>(next) - p : bytes;
    returned += skip;
    return -skip;
}

int Sync::pageout(Page* page)
{
    for (;;) {
        const long got = pageseek(page);
        if (got > 0)
            return 1;
        if (got == 0)
            return 0;
        // Only the first skip of a damaged stretch is reported; further skips loop silently until
        // pageseek finds a page and clears the flag.
        if (!unsynced) {
            unsynced = true;
            return -1;
        }
    }
}

namespace {
// The flags lie above the low byte, so & 0xff always gives the segment size; a gap entry has size
// 0 and owns no body bytes.
constexpr int kFirstPacket = 0x100;
constexpr int kLastPacket = 0x200;
constexpr int kGap = 0x400;
} // namespace

int Stream::pagein(const Page& page)
{
    /* let go of what was returned */
    if (bodyReturned) {
        // Done here and not in packetout, so that a packet's pointer holds until the next page.
        body.erase(body.begin(), body.begin() + bodyReturned);
        bodyReturned = 0;
    }
    if (lacingReturned) {
        lacing.erase(lacing.begin(), lacing.begin() + lacingReturned);
        lacingPacket -= lacingReturned;
        lacingReturned = 0;
    }
    if (page.serialno() != serial || page.version() > 0)
        return -1;
    const int segments = page.header[26];
    const uint8_t* table = page.header + 27;
    const uint8_t* data = page.body;
    long dataBytes = page.bodyBytes;
    bool first = page.first();
    const uint32_t pageno = page.pageno();
    if (expected >= 0 && pageno != expected) {
        /* a page went missing: the packet it interrupted goes, and a gap is noted */
        for (long i = lacingPacket; i < static_cast<long>(lacing.size()); i++)
            body.resize(body.size() - (lacing[i] & 0xff));
        lacing.resize(static_cast<size_t>(lacingPacket));
        lacing.push_back(kGap);
        // The gap counts as complete, so packetout can report it before this page's packets.
        lacingPacket++;
    }
    int seg = 0;
    /* a continued packet whose beginning is not here: its rest is skipped */
    if (page.continued() && (lacing.empty() || (lacing.back() & 0xff) < 255 || lacing.back() == kGap)) {
        first = false;
        // With segments 255, 40, 30 this passes over 295 bytes and leaves seg at the 30, where the
        // next packet begins.
        for (; seg < segments; seg++) {
            const int value = table[seg];
            data += value;
            dataBytes -= value;
            if (value < 255) {
                seg++;
                break;
            }
        }
    }
    body.insert(body.end(), data, data + dataBytes);
    for (; seg < segments; seg++) {
        int value = table[seg];
        if (first) {
            value |= kFirstPacket;
            first = false;
        }
        lacing.push_back(value);
        // A segment under 255 ends a packet, so 510 bytes are laced 255, 255, 0. A trailing 255
        // leaves the packet open for the next page.
        if ((value & 0xff) < 255)
            lacingPacket = static_cast<long>(lacing.size());
    }
    if (page.last() && !lacing.empty())
        lacing.back() |= kLastPacket;
    expected = static_cast<int64_t>(pageno) + 1;
    return 0;
}

int Stream::packetout(Packet* packet)
{
    long at = lacingReturned;
    if (lacingPacket <= at)
        return 0;
    if (lacing[static_cast<size_t>(at)] & kGap) {
        lacingReturned++;
        return -1;
    }
    int size = lacing[static_cast<size_t>(at)] & 0xff;
    long bytes = size;
    // No bounds check is needed: entries below lacingPacket always end in a segment under 255.
    while (size == 255) {
        size = lacing[static_cast<size_t>(++at)] & 0xff;
        bytes += size;
    }
    packet->packet = body.data() + bodyReturned;
    packet->bytes = bytes;
    bodyReturned += bytes;
    lacingReturned = at + 1;
    return 1;
}

int64_t BitReader::read(int bits)
{
    if (bits < 0 || bits > 32 || at + bits > static_cast<int64_t>(storage) * 8) {
        // One bit past the end, so that even a later read of 0 bits fails.
        at = static_cast<int64_t>(storage) * 8 + 1;
        return -1;
    }
    uint64_t value = 0;
    for (int done = 0; done < bits;) {
        const int64_t byte = at >> 3;
        const int shift = static_cast<int>(at & 7);
        // Takes what is left of the current byte or of the field. With bytes 0xB4, 0x01 and
        // position 3, read(8) takes 5 bits (22), then 3 bits (1, shifted by 5), giving 54.
        const int take = std::min(8 - shift, bits - done);
        value |= static_cast<uint64_t>((data[byte] >> shift) & ((1u << take) - 1)) << done;
        done += take;
        at += take;
    }
    return static_cast<int64_t>(value);
}

} // namespace oggp
