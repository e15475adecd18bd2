/* make_ogg_fixtures.cpp - the Ogg Vorbis files of the Windows sound tests, made on the build
 * machine with the encoder of the Linux tests (ogg_codec.cpp; there is no libvorbisenc for
 * Windows), each with vorbisfile's decode beside it (name.pcm: 16-bit little-endian,
 * interleaved) as the reference the Windows decoder is held to, and files with damaged
 * headers (sound_fixture.h).
 * Usage: make_ogg_fixtures FOLDER
 */
#include "sound_fixture.h"

#include <cstdio>
#include <string>

using namespace sndtest;

static bool put(const std::string& path, const Bytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

/* The file and vorbisfile's decode of it. */
static bool make(const std::string& dir, const std::string& name, const Bytes& ogg)
{
    const std::string path = dir + "/" + name + ".ogg";
    if (ogg.empty() || !put(path, ogg))
        return false;
    const Pcm pcm = decodeOgg(path);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(pcm.samples.data());
    return put(dir + "/" + name + ".pcm", Bytes(p, p + pcm.samples.size() * 2));
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ogg_fixtures FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const Bytes stereo = encodeOgg(2, 44100, 66150, sweep(44100, 66150));
    const Bytes mono = encodeOgg(1, 22050, 11025, sweep(22050, 11025));
    /* a chain: a second stream of another serial number after the first */
    Bytes second = encodeOgg(2, 44100, 22050, sweep(44100, 22050));
    for (size_t at = 0; at + 27 <= second.size(); at++)
        if (second[at] == 'O' && second[at + 1] == 'g' && second[at + 2] == 'g' && second[at + 3] == 'S') {
            /* new serial number, CRC made again */
            second[at + 14] ^= 0x5a;
            uint32_t crc = 0;
            size_t length = 27u + second[at + 26];
            for (int i = 0; i < second[at + 26]; i++)
                length += second[at + 27 + i];
            for (size_t i = 0; i < length; i++) {
                const uint8_t byte = i >= 22 && i < 26 ? 0 : second[at + i];
                crc ^= static_cast<uint32_t>(byte) << 24;
                for (int k = 0; k < 8; k++)
                    crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
            }
            for (int k = 0; k < 4; k++)
                second[at + 22 + k] = static_cast<uint8_t>(crc >> (8 * k));
            at += length - 1;
        }
    Bytes chain = stereo;
    chain.insert(chain.end(), second.begin(), second.end());
    /* cut inside its audio: what is there decodes */
    const Bytes cut(stereo.begin(), stereo.begin() + static_cast<long>(stereo.size() * 6 / 10));
    bool ok = make(dir, "stereo", stereo) && make(dir, "mono", mono) && make(dir, "chain", chain) &&
              make(dir, "cut", cut) && put(dir + "/head.ogg", Bytes(stereo.begin(), stereo.begin() + 200));
    for (const DamagedHeaders& d : kDamagedHeaders) {
        const Bytes damaged = damageHeaders(mono, d.name);
        ok = ok && !damaged.empty() && put(dir + "/" + d.name + ".ogg", damaged);
    }
    if (!ok)
        std::fprintf(stderr, "make_ogg_fixtures: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
