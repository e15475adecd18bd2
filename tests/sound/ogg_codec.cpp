/* ogg_codec.cpp - the sound tests' Ogg Vorbis fixtures: encoding with libvorbisenc, the
 * sweep signal, and direct decodes with vorbisfile. No framework code: the Windows build
 * runs it on the build machine (make_ogg_fixtures.cpp), where those libraries exist.
 */
#include "sound_fixture.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <string>

namespace sndtest {

// Encodes frames calls' worth of gen, one value per frame and channel, into a complete Ogg Vorbis
// stream held in memory. The result is empty when libvorbisenc refuses the channels, rate and
// quality, so callers test for empty.
Bytes encodeOgg(int channels, long rate, long frames, const Generator& gen, float quality)
{
    Bytes out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The fixed serial number makes separately encoded streams share it, so a second one must be
    // renumbered before the two are chained.
    ogg_stream_init(&os, 0x5eed);

    ogg_page og;
    ogg_packet header, comments, codebooks, op;
    auto emit = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing ends the header pages here, since Vorbis requires the audio to begin on a fresh
    // page.
    while (ogg_stream_flush(&os, &og))
        emit(og);

    long done = 0;
    for (;;) {
        // 66150 frames go in as 64 blocks of 1024 and one of 614; the next pass has n = 0.
        long n = frames - done < 1024 ? frames - done : 1024;
        if (n <= 0) {
            // Zero frames tells the encoder the input has ended. The loop is left only after the
            // drain below, which still collects the last blocks.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; i++)
                for (int c = 0; c < channels; c++)
                    buffer[c][i] = gen(done + i, c);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                    emit(og);
            }
        }
        if (n <= 0)
            break;
    }
    while (ogg_stream_flush(&os, &og))
        emit(og);

    // The info goes last because the block and dsp state refer to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// The returned function holds its own copies of rate and frames, and ignores the channel, so all
// channels carry the same signal.
Generator sweep(long rate, long frames)
{
    return [rate, frames](long i, int) {
        const double t = static_cast<double>(i) / rate;
        const double length = static_cast<double>(frames) / rate;
        const double f0 = 200.0, f1 = 5000.0;
        // The phase is the integral of a linearly rising frequency: halfway through, it passes 200
        // + 4800 / 2 = 2600 Hz.
        const double phase = 2.0 * M_PI * (f0 * t + (f1 - f0) * t * t / (2.0 * length));
        /* deterministic noise from the frame number */
        uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
        x ^= x >> 15;
        x *= 2246822519u;
        x ^= x >> 13;
        // The low 16 bits map to -1 up to just under 1. Frame 0 hashes to 0, so its noise is -1
        // and its sample -0.12.
        const double noise = (static_cast<double>(x & 0xffff) / 32768.0 - 1.0);
        return static_cast<float>(0.35 * std::sin(phase) + 0.12 * noise);
    };
}

// Gives an empty Pcm if the file cannot be opened. Channels and rate are read once, before
// decoding, while samples of later chained streams are simply appended.
Pcm decodeOgg(const std::string& path)
{
    Pcm pcm;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return pcm;
    vorbis_info* vi = ov_info(&vf, -1);
    pcm.channels = vi->channels;
    pcm.rate = vi->rate;
    char block[8192];
    for (;;) {
        long got = ov_read(&vf, block, sizeof block, 0, 2, 1, nullptr);
        // A gap in the data is not the end; other negative results stop the loop and keep what was
        // decoded.
        if (got == OV_HOLE)
            continue;
        if (got <= 0)
            break;
        const size_t at = pcm.samples.size();
        // ov_read counts bytes, so 4096 of them add 2048 samples.
        pcm.samples.resize(at + static_cast<size_t>(got) / 2);
        std::memcpy(pcm.samples.data() + at, block, static_cast<size_t>(got));
    }
    ov_clear(&vf);
    return pcm;
}

namespace {

uint32_t le32(const uint8_t* p)
{
    // The top byte is cast before its shift, which could otherwise reach the sign bit of an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void putLe32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

/* Offsets of the pages, which lie one after the other. */
std::vector<size_t> pagesOf(const Bytes& ogg)
{
    std::vector<size_t> pages;
    for (size_t at = 0; at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0;) {
        pages.push_back(at);
        // Header, segment table and body: a table of {30, 5} gives 27 + 2 + 35 = 64 bytes.
        size_t length = 27u + ogg[at + 26];
        for (int i = 0; i < ogg[at + 26]; i++)
            length += ogg[at + 27 + i];
        at += length;
    }
    return pages;
}

void setCrc(Bytes& ogg, size_t at)
{
    ogg_page page;
    // The page points into ogg itself, so the checksum is written in place.
    page.header = &ogg[at];
    page.header_len = 27 + ogg[at + 26];
    page.body = page.header + page.header_len;
    page.body_len = 0;
    for (int i = 0; i < ogg[at + 26]; i++)
        page.body_len += ogg[at + 27 + i];
    ogg_page_checksum_set(&page);
}

} // namespace

Bytes damageHeaders(const Bytes& ogg, const std::string& name)
{
    Bytes out = ogg;
    const std::vector<size_t> pages = pagesOf(out);
    if (pages.size() < 3)
        return {};
    // The second page's body starts with the comment packet: type byte 3, "vorbis", the vendor
    // length at 7, the vendor string at 11, then the comment count.
    uint8_t* comment = &out[pages[1] + 27 + out[pages[1] + 26]];
    if (comment[0] != 3)
        return {};
    const uint32_t vendor = le32(comment + 7);
    uint32_t renumber = 0;
    if (name == "count_renumbered") {
        putLe32(comment + 11 + vendor, 1u << 28);
        renumber = 5;
    } else {
        putLe32(comment + 7, 0x74000034);
        renumber = name == "vendor_renumbered" ? 0x4f000000 : 0;
    }
    for (size_t at : pages) {
        // Adding the same number to each page keeps them consecutive: 0, 1, 2 become 5, 6, 7.
        putLe32(&out[at + 18], le32(&out[at + 18]) + renumber);
        // Valid checksums let the altered length or count get past a CRC check.
        setCrc(out, at);
    }
    if (name == "first_page_crc") {
        // This must follow the loop, where setCrc would undo it.
        out[pages[0] + 22] ^= 0xff;
    } else if (name == "comment_page_crc") {
        /* the damaged page where the good one was, the good one after it */
        out[pages[1] + 22] ^= 0xff;
        // The good page comes from the untouched ogg; no size has changed yet, so the offsets fit
        // both buffers.
        out.insert(out.begin() + static_cast<long>(pages[2]), ogg.begin() + static_cast<long>(pages[1]),
                   ogg.begin() + static_cast<long>(pages[2]));
    }
    return out;
}

} // namespace sndtest
