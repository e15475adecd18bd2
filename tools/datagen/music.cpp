// Data generator: the soundtrack. A score written to the timeline (sections change at
// the parts' boundaries), played by FluidSynth with a General MIDI soundfont, with our
// own pads, drones, noise sweeps and impacts mixed in, encoded to Ogg Vorbis.
#include "tools/datagen/gen.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace gen {
namespace {

constexpr int kRate = 44100;
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

struct Note {
    double t, dur;
    int ch, key, vel;
};

// Channels and their General MIDI programs.
enum Ch { Pad = 0, Piano = 1, Bass = 2, Lead = 3, Strings = 4, Bells = 5, Choir = 6, Timp = 7, Drums = 9 };
constexpr int kPrograms[][2] = {{Pad, 89},     {Piano, 0},  {Bass, 38},  {Lead, 81},
                                {Strings, 48}, {Bells, 14}, {Choir, 52}, {Timp, 47}};

// Chords of D minor as MIDI keys (root position, octave 4 around middle C).
const std::vector<std::vector<int>> kDm = {{62, 65, 69}}, kBb = {{58, 62, 65}}, kF = {{60, 65, 69}},
                                    kC = {{60, 64, 67}}, kGm = {{62, 67, 70}}, kA = {{61, 64, 69}};
const std::vector<int>& chordAt(int bar, int variant)
{
    static const std::vector<int>* prog[3][4] = {
        {&kDm[0], &kBb[0], &kF[0], &kC[0]}, {&kDm[0], &kGm[0], &kBb[0], &kA[0]}, {&kBb[0], &kC[0], &kDm[0], &kDm[0]}};
    return *prog[variant % 3][bar & 3];
}

struct Score {
    std::vector<Note> notes;
    void add(double t, double dur, int ch, int key, int vel)
    {
        notes.push_back({t, dur, ch, key, std::clamp(vel, 1, 127)});
    }

    // Sustained chords, one per bar of `bar` seconds.
    void pad(double a, double b, int ch, int variant, int vel, double bar = 2.0, int octave = 0)
    {
        int i = 0;
        for (double t = a; t < b - 0.01; t += bar, ++i)
            for (int k : chordAt(i, variant))
                add(t, std::min(bar, b - t), ch, k + octave * 12, vel);
    }
    void arpeggio(double a, double b, int ch, int variant, int vel, double step, int octave, int pattern = 0)
    {
        static const int shapes[3][8] = {{0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 3, 0, 2, 1, 3}, {0, 1, 2, 1, 3, 2, 1, 2}};
        int i = 0;
        for (double t = a; t < b - 0.01; t += step, ++i) {
            const auto& c = chordAt(static_cast<int>((t - a) / 2.0), variant);
            int s = shapes[pattern][i & 7];
            int key = s == 3 ? c[0] + 12 : c[s];
            add(t, step * 1.5, ch, key + octave * 12, vel - (i % 4 == 0 ? 0 : 12));
        }
    }
    void bassline(double a, double b, int variant, int vel, double step)
    {
        int i = 0;
        for (double t = a; t < b - 0.01; t += step, ++i) {
            int root = chordAt(static_cast<int>((t - a) / 2.0), variant)[0] - 24;
            int key = root + ((i % 8) == 6 ? 12 : 0) + ((i % 8) == 7 ? 7 : 0);
            add(t, step * 0.8, Bass, key, vel - (i % 2) * 15);
        }
    }
    // Drum patterns on a 16-step bar of 2 s; letters: k kick, s snare, h hat, o open hat.
    void drums(double a, double b, const char* kick, const char* snare, const char* hat, int vel)
    {
        const double step = 0.125;
        int i = 0;
        for (double t = a; t < b - 0.01; t += step, ++i) {
            int s = i % 16;
            if (kick[s] == 'x')
                add(t, 0.1, Drums, 36, vel);
            if (snare[s] == 'x')
                add(t, 0.1, Drums, 38, vel - 10);
            if (hat[s] == 'x')
                add(t, 0.05, Drums, 42, vel - 30 - (s % 2) * 10);
            if (hat[s] == 'o')
                add(t, 0.2, Drums, 46, vel - 30);
        }
    }
    void crash(double t, int vel) { add(t, 1.5, Drums, 49, vel); }
    void melody(double a, const std::vector<std::pair<int, double>>& line, int ch, int vel)
    {
        double t = a;
        for (auto [key, len] : line) {
            if (key > 0)
                add(t, len * 0.95, ch, key, vel);
            t += len;
        }
    }
};

Score compose()
{
    Score s;
    // 1: 0-15 the opening flight; a swell under the title (4-7 s).
    s.pad(0.0, 15.0, Pad, 0, 70, 3.75);
    s.pad(0.0, 15.0, Strings, 0, 40, 3.75, -1);
    s.arpeggio(1.0, 15.0, Piano, 0, 62, 0.25, 0, 0);
    s.add(4.0, 3.0, Choir, 69, 70);
    s.add(4.0, 3.0, Choir, 74, 60);
    s.melody(7.5, {{81, 1.5}, {79, 0.5}, {77, 1.0}, {76, 1.0}, {74, 3.0}}, Bells, 58);
    // 2: 15-20 dunes: the pulse starts.
    s.crash(15.0, 100);
    s.drums(15.0, 20.0, "x...x...x...x...", "................", "..x...x...x...x.", 100);
    s.bassline(15.0, 20.0, 0, 96, 0.25);
    s.pad(15.0, 20.0, Pad, 0, 64);
    // 3: 20-23 a breath: bells over the pad.
    s.pad(20.0, 23.0, Strings, 1, 55, 1.5);
    s.melody(20.0, {{74, 0.5}, {77, 0.5}, {81, 0.5}, {79, 0.5}, {77, 0.5}, {76, 0.5}}, Bells, 70);
    // 4: 23-30 hills: full groove, a lead melody.
    s.crash(23.0, 96);
    s.drums(23.0, 30.0, "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.xo", 104);
    s.bassline(23.0, 30.0, 0, 100, 0.25);
    s.pad(23.0, 30.0, Pad, 0, 58);
    s.melody(23.0,
             {{74, 0.75},
              {77, 0.25},
              {76, 0.5},
              {74, 0.5},
              {70, 1.0},
              {72, 0.5},
              {74, 0.5},
              {77, 1.0},
              {76, 1.0},
              {72, 1.5},
              {0, 0.5}},
             Lead, 72);
    // 5: 30-43 city at night: sixteenth bass, snare backbeat, piano stabs.
    s.crash(30.0, 104);
    s.drums(30.0, 43.0, "x.....x...x.....", "....x.......x...", "xxxxxxxxxxxxxxxx", 108);
    s.arpeggio(30.0, 43.0, Bass, 1, 100, 0.125, -2, 1);
    s.pad(30.0, 43.0, Strings, 1, 50);
    for (double t = 30.5; t < 43.0; t += 2.0)
        for (int k : chordAt(static_cast<int>((t - 30.0) / 2.0), 1))
            s.add(t, 0.2, Piano, k, 84);
    s.melody(35.0,
             {{81, 0.5},
              {79, 0.5},
              {77, 0.5},
              {76, 0.5},
              {74, 1.0},
              {73, 1.0},
              {74, 2.0},
              {77, 0.5},
              {76, 0.5},
              {74, 1.0},
              {69, 2.0}},
             Lead, 70);
    // 6: 43-54 dark and heavy: low strings, timpani, choir.
    for (double t = 43.0; t < 54.0; t += 2.75) {
        s.add(t, 0.8, Timp, 38, 120);
        s.add(t + 0.5, 0.6, Timp, 38, 90);
    }
    s.pad(43.0, 54.0, Strings, 2, 80, 2.75, -2);
    s.pad(43.0, 54.0, Choir, 2, 64, 5.5);
    s.drums(43.0, 54.0, "x.......x..x....", "........x.......", "................", 110);
    // 7: 54-58 photographs: a piano figure.
    s.arpeggio(54.0, 58.0, Piano, 0, 72, 0.25, 0, 2);
    s.drums(54.0, 58.0, "................", "................", "..x...x...x...x.", 80);
    // 8: 58-74 the roads: driving groove building to the vertical tear.
    s.crash(58.0, 104);
    s.drums(58.0, 74.0, "x...x...x...x...", "....x.......x...", "..x...x...x...xo", 106);
    s.bassline(58.0, 74.0, 2, 100, 0.125);
    s.pad(58.0, 74.0, Pad, 2, 60);
    s.arpeggio(66.0, 74.0, Lead, 2, 62, 0.125, 0, 1);
    // 9: 74-78 photographs.
    s.crash(74.0, 90);
    s.arpeggio(74.0, 78.0, Piano, 1, 74, 0.25, 0, 0);
    s.pad(74.0, 78.0, Strings, 1, 60);
    // 10: 78-82 the lit road.
    s.drums(78.0, 82.0, "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 104);
    s.bassline(78.0, 82.0, 0, 100, 0.25);
    s.melody(78.0, {{74, 0.5}, {76, 0.5}, {77, 1.0}, {81, 1.0}, {79, 1.0}}, Lead, 70);
    // 11: 82-86 photographs.
    s.crash(82.0, 90);
    s.arpeggio(82.0, 86.0, Piano, 2, 74, 0.25, 0, 2);
    s.pad(82.0, 86.0, Pad, 2, 60);
    // 12: 86-90 the road backwards.
    s.drums(86.0, 90.0, "x...x...x...x...", "....x.......x..x", "xxxxxxxxxxxxxxxx", 106);
    s.arpeggio(86.0, 90.0, Bass, 0, 100, 0.125, -2, 1);
    // 13: 90-92 dreams: a choir swell.
    s.pad(90.0, 92.0, Choir, 0, 80);
    s.pad(90.0, 92.0, Pad, 0, 70);
    // 14: 92-94 a heavy blow.
    s.add(92.0, 1.0, Timp, 38, 127);
    s.add(92.0, 2.0, Strings, 38, 110);
    s.add(92.0, 2.0, Strings, 50, 100);
    s.drums(92.0, 94.0, "x..x..x.........", "........x.x.x.xx", "................", 110);
    // 15: 94-96 the tear: stuttering piano.
    for (double t = 94.0; t < 96.0; t += 0.125)
        s.add(t, 0.1, Piano, 74 + ((static_cast<int>((t - 94.0) * 8) % 3) * 3), 80);
    // 16: 96-100 the climax under the white flash.
    s.crash(96.0, 120);
    s.drums(96.0, 100.0, "x.x.x.x.x.x.x.x.", "....x.......x...", "xxxxxxxxxxxxxxxx", 112);
    s.pad(96.0, 100.0, Choir, 1, 96);
    s.pad(96.0, 100.0, Strings, 1, 90);
    s.bassline(96.0, 100.0, 1, 104, 0.125);
    s.melody(96.0, {{86, 1.0}, {84, 0.5}, {82, 0.5}, {81, 2.0}}, Lead, 84);
    // 17: 100-102 release.
    s.pad(100.0, 102.0, Pad, 0, 70);
    s.add(100.0, 2.0, Bells, 74, 70);
    // 18: 102-104 the end words.
    s.melody(102.0, {{69, 0.5}, {72, 0.5}, {74, 1.0}}, Piano, 70);
    s.pad(102.0, 104.0, Strings, 0, 56);
    // 19: 104-114 outro: the sea, bye, the name, the dark.
    s.pad(104.0, 112.0, Pad, 0, 64, 4.0);
    s.pad(104.0, 112.0, Strings, 0, 44, 4.0, -1);
    s.melody(104.5, {{81, 1.0}, {77, 1.0}, {74, 2.0}, {76, 1.0}, {73, 1.0}, {74, 3.0}}, Bells, 60);
    s.add(107.33, 4.0, Choir, 62, 66);
    s.add(107.33, 4.0, Choir, 69, 60);
    s.add(112.0, 2.0, Piano, 50, 60);
    s.add(112.0, 2.0, Piano, 62, 50);
    return s;
}

// Resonant band-pass over white noise, its centre sweeping up (a riser) or down.
void noiseSweep(std::vector<float>& l, std::vector<float>& r, double a, double b, float f0, float f1, float gain,
                uint32_t seed)
{
    Rng rng(seed);
    float low = 0, band = 0;
    size_t s0 = static_cast<size_t>(a * kRate), s1 = std::min(l.size(), static_cast<size_t>(b * kRate));
    for (size_t i = s0; i < s1; ++i) {
        float p = static_cast<float>(i - s0) / static_cast<float>(s1 - s0);
        float f = f0 * std::pow(f1 / f0, p);
        float fc = 2.0f * std::sin(3.14159265f * f / kRate);
        float in = rng.uni() * 2 - 1;
        low += fc * band;
        float high = in - low - 0.35f * band;
        band += fc * high;
        float env = p * p * gain;
        float pan = 0.5f + 0.4f * std::sin(p * 9.0f);
        l[i] += band * env * (1 - pan);
        r[i] += band * env * pan;
    }
}

// A low sine falling in pitch: the thud under a cut.
void impact(std::vector<float>& l, std::vector<float>& r, double t, float gain)
{
    size_t s0 = static_cast<size_t>(t * kRate);
    double phase = 0;
    for (size_t i = s0; i < std::min(l.size(), s0 + static_cast<size_t>(1.6 * kRate)); ++i) {
        double x = static_cast<double>(i - s0) / kRate;
        double f = 30.0 + 90.0 * std::exp(-x * 9.0);
        phase += 2 * 3.14159265358979 * f / kRate;
        float v = static_cast<float>(std::sin(phase) * std::exp(-x * 2.5)) * gain;
        l[i] += v;
        r[i] += v;
    }
}

// Slowly beating drone of detuned partials (the dark parts).
void drone(std::vector<float>& l, std::vector<float>& r, double a, double b, double freq, float gain)
{
    size_t s0 = static_cast<size_t>(a * kRate), s1 = std::min(l.size(), static_cast<size_t>(b * kRate));
    for (size_t i = s0; i < s1; ++i) {
        double x = static_cast<double>(i) / kRate;
        double p = static_cast<double>(i - s0) / static_cast<double>(s1 - s0);
        double env = std::min(1.0, p * 6.0) * std::min(1.0, (1.0 - p) * 6.0);
        double v = 0, w = 0;
        for (int k = 1; k <= 5; ++k) {
            double amp = 1.0 / k;
            v += amp * std::sin(2 * 3.14159265358979 * freq * k * 1.0015 * x);
            w += amp * std::sin(2 * 3.14159265358979 * freq * k * 0.9985 * x + k);
        }
        double trem = 0.75 + 0.25 * std::sin(x * 2.1);
        l[i] += static_cast<float>(v * env * trem * gain * 0.5);
        r[i] += static_cast<float>(w * env * trem * gain * 0.5);
    }
}

bool render(std::vector<float>& l, std::vector<float>& r, double seconds)
{
    const char* sf = nullptr;
    for (const char* p : kSoundFonts)
        if (FILE* f = std::fopen(p, "rb")) {
            std::fclose(f);
            sf = p;
            break;
        }
    if (!sf) {
        std::fprintf(stderr, "datagen: no General MIDI soundfont found (install timgm6mb-soundfont)\n");
        return false;
    }
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, sf, 1) == FLUID_FAILED) {
        std::fprintf(stderr, "datagen: cannot load soundfont %s\n", sf);
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return false;
    }
    for (auto [ch, prog] : kPrograms)
        fluid_synth_program_change(synth, ch, prog);
    fluid_synth_cc(synth, Pad, 91, 90); // reverb sends
    fluid_synth_cc(synth, Strings, 91, 80);
    fluid_synth_cc(synth, Bells, 91, 100);
    fluid_synth_cc(synth, Choir, 91, 100);
    fluid_synth_cc(synth, Piano, 91, 60);
    fluid_synth_cc(synth, Lead, 91, 50);
    fluid_synth_cc(synth, Lead, 7, 80);
    fluid_synth_cc(synth, Bass, 7, 100);

    struct Ev {
        size_t at;
        bool on;
        int ch, key, vel;
    };
    std::vector<Ev> evs;
    for (const Note& n : compose().notes) {
        if (n.t >= seconds)
            continue;
        evs.push_back({static_cast<size_t>(n.t * kRate), true, n.ch, n.key, n.vel});
        evs.push_back({static_cast<size_t>(std::min(n.t + n.dur, seconds) * kRate), false, n.ch, n.key, 0});
    }
    // Offs before ons at the same sample, so a repeated key restarts cleanly.
    std::stable_sort(evs.begin(), evs.end(),
                     [](const Ev& a, const Ev& b) { return a.at != b.at ? a.at < b.at : (!a.on && b.on); });
    const size_t total = static_cast<size_t>(seconds * kRate);
    l.assign(total, 0.0f);
    r.assign(total, 0.0f);
    size_t pos = 0, e = 0;
    while (pos < total) {
        while (e < evs.size() && evs[e].at <= pos) {
            if (evs[e].on)
                fluid_synth_noteon(synth, evs[e].ch, evs[e].key, evs[e].vel);
            else
                fluid_synth_noteoff(synth, evs[e].ch, evs[e].key);
            ++e;
        }
        size_t next = e < evs.size() ? std::min(evs[e].at, total) : total;
        size_t n = std::min<size_t>(std::max<size_t>(next - pos, 1), 512);
        n = std::min(n, total - pos);
        fluid_synth_write_float(synth, static_cast<int>(n), l.data() + pos, 0, 1, r.data() + pos, 0, 1);
        pos += n;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    // Our own layers: risers into the big cuts, thuds on them, drones in the dark parts.
    struct Rise {
        double a, b;
        float f0, f1, g;
    };
    for (const Rise& x :
         {Rise{12.0, 15.0, 300, 6000, 0.10f}, Rise{27.0, 30.0, 400, 8000, 0.09f}, Rise{70.5, 74.0, 200, 9000, 0.12f},
          Rise{93.0, 96.0, 300, 10000, 0.12f}, Rise{100.0, 104.0, 5000, 200, 0.06f}})
        noiseSweep(l, r, x.a, std::min(x.b, seconds), x.f0, x.f1, x.g, static_cast<uint32_t>(x.a * 10));
    for (double t : {15.0, 30.0, 43.0, 58.0, 92.0, 96.0})
        if (t < seconds)
            impact(l, r, t, 0.45f);
    drone(l, r, std::min(43.0, seconds), std::min(54.0, seconds), 36.71, 0.35f);
    drone(l, r, std::min(104.0, seconds), std::min(114.0, seconds), 73.42, 0.12f);
    // The end fades with the picture (the last two seconds go to black).
    for (size_t i = 0; i < total; ++i) {
        double x = static_cast<double>(i) / kRate;
        double g = std::min(1.0, x / 0.3) * std::clamp((seconds - x) / 3.0, 0.0, 1.0);
        l[i] *= static_cast<float>(g);
        r[i] *= static_cast<float>(g);
    }
    // Soft saturation, then normalise the peak to -3 dBFS (room for the codec's overshoot).
    float peak = 1e-9f;
    for (size_t i = 0; i < total; ++i) {
        l[i] = std::tanh(l[i] * 1.2f);
        r[i] = std::tanh(r[i] * 1.2f);
        peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
    }
    const float k = 0.708f / peak;
    for (size_t i = 0; i < total; ++i) {
        l[i] *= k;
        r[i] *= k;
    }
    return true;
}

} // namespace

namespace {

std::vector<uint8_t> encode(const std::vector<float>& l, const std::vector<float>& r, float gain)
{
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.45f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", "ombrel");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x0B5E7201); // fixed serial: equal input, equal file
    auto flush = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.insert(out.end(), og.header, og.header + og.header_len);
            out.insert(out.end(), og.body, og.body + og.body_len);
        }
    };
    ogg_packet hdr, hdrComm, hdrCode;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    flush(true);
    const size_t total = l.size();
    size_t pos = 0;
    for (;;) {
        size_t n = std::min<size_t>(1024, total - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = l[pos + i] * gain;
                buf[1][i] = r[pos + i] * gain;
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush(false);
            }
        }
        if (n == 0)
            break;
    }
    flush(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

struct MemFile {
    const std::vector<uint8_t>* data;
    size_t pos;
};

// The decoded peak, as a player will hear it (the codec can overshoot the input's peak).
float decodedPeak(const std::vector<uint8_t>& ogg)
{
    MemFile mf{&ogg, 0};
    ov_callbacks cb;
    cb.read_func = [](void* ptr, size_t size, size_t n, void* src) -> size_t {
        auto* m = static_cast<MemFile*>(src);
        size_t want = size * n, left = m->data->size() - m->pos, k = std::min(want, left);
        std::memcpy(ptr, m->data->data() + m->pos, k);
        m->pos += k;
        return size ? k / size : 0;
    };
    cb.seek_func = nullptr;
    cb.close_func = nullptr;
    cb.tell_func = nullptr;
    OggVorbis_File vf;
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0)
        return 2.0f;
    float peak = 0;
    for (;;) {
        float** pcm;
        int section;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        for (int c = 0; c < vf.vi->channels; ++c)
            for (long i = 0; i < n; ++i)
                peak = std::max(peak, std::fabs(pcm[c][i]));
    }
    ov_clear(&vf);
    return peak;
}

} // namespace

bool writeMusic(const std::string& path, double seconds)
{
    std::vector<float> l, r;
    if (!render(l, r, seconds))
        return false;
    // Keep the decoded peaks below -1 dBFS (0.891): lower the gain until they are.
    float gain = 1.0f;
    std::vector<uint8_t> ogg;
    for (int attempt = 0; attempt < 4; ++attempt) {
        ogg = encode(l, r, gain);
        if (ogg.empty())
            return false;
        float peak = decodedPeak(ogg);
        if (peak < 0.85f)
            break;
        gain *= 0.8f / peak;
    }
    return writeFile(path, ogg);
}

} // namespace gen
