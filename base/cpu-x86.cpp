/* cpu-x86.cpp - processor detection: vendor, family, model and stepping through CPUID,
 * the instruction-set flags, the clock rate measured with the time-stamp counter, and the
 * processor's name from the vendor and model tables.
 *
 * On processors without an identification instruction (and on other architectures)
 * detection fails with error 100.
 */
#include "base/sys_info.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_cfg.h"
#include "base/sys_log.h"
#include "base/sys_time.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
// Identifies the processor once and keeps the answer in a single shared record. SYS_GetCPU takes
// the lock, reads the CPUID leaves into the record, has the clock rate measured, applies the
// command-line switches and returns the record's address; later calls return that address at once.
// SYS_CpuFriendlyName turns a vendor text and a signature into a readable name and needs no
// detection itself. It chooses between a table indexed directly by family and model and a searched
// list for signatures with extended fields. The command-line entries must be stored before the
// first successful SYS_GetCPU call, since the switches are read only then.
#define TVL_HAVE_CPUID 1
#endif

namespace {

// The id is the twelve characters CPUID reports, compared whole, so trailing blanks count as part
// of it.
struct Vendor {
    const char* id;
    const char* shortName;
};

// The row number is also the vendor index in both model tables, so the order here must match the
// enum below. A new vendor also needs the size 8 raised here, in ModelTable and in the loop of
// SYS_CpuFriendlyName.
constexpr Vendor vendors[8] = {
    {"GenuineIntel", "Intel"},     {"UMC UMC UMC ", "UMC"},       {"AuthenticAMD", "AMD"},
    {"CyrixInstead", "Cyrix/VIA"}, {"NexGenDriven", "NexGen"},    {"CentaurHauls", "IDT/Centaur/VIA"},
    {"RiseRiseRise", "Rise"},      {"GenuineTMx86", "Transmeta"},
};
enum { INTEL, UMC, AMD, CYRIX, NEXGEN, CENTAUR, RISE, TRANSMETA };

// One row of either list. In classicModels family and model are table indexes from 0 to 15; in
// extendedModels they are the combined values, and model may be -1.
struct ModelName {
    int vendor, family, model;
    const char* text;
};

/* Names by base family and base model, for signatures without extended family or model. */
constexpr ModelName classicModels[] = {
    {INTEL, 4, 0, "i486DX-25/33"},
    {INTEL, 4, 1, "i486DX-50"},
    {INTEL, 4, 2, "i486SX"},
    {INTEL, 4, 3, "i486DX2"},
    {INTEL, 4, 4, "i486SL"},
    {INTEL, 4, 5, "i486SX2"},
    {INTEL, 4, 7, "i486DX2WB"},
    {INTEL, 4, 8, "i486DX4"},
    {INTEL, 4, 9, "i486DX4WB"},
    {INTEL, 5, 0, "Pentium 60/66 A-step"},
    {INTEL, 5, 1, "Pentium 60/66"},
    {INTEL, 5, 2, "Pentium 75-200"},
    {INTEL, 5, 3, "Pentium OverDrive PODP5V83"},
    {INTEL, 5, 4, "Pentium MMX P55C"},
    {INTEL, 5, 7, "Pentium Mobile P54C"},
    {INTEL, 5, 8, "Pentium MMX Mobile Tillamook"},
    {INTEL, 6, 0, "Pentium Pro A-step"},
    {INTEL, 6, 1, "Pentium Pro"},
    {INTEL, 6, 3, "Pentium II Klamath"},
    {INTEL, 6, 5, "Pentium II Deschutes/Celeron Covington/Xeon"},
    {INTEL, 6, 6, "Celeron A Mendocino/Pentium II Dixon"},
    {INTEL, 6, 7, "Pentium III Katmai"},
    {INTEL, 6, 8, "Pentium III Coppermine"},
    {INTEL, 6, 9, "Pentium M Banias"},
    {INTEL, 6, 10, "Pentium III Xeon Cascades"},
    {INTEL, 6, 11, "Pentium III Tualatin"},
    {INTEL, 6, 13, "Pentium M Dothan"},
    {INTEL, 6, 14, "Core Solo/Duo Yonah"},
    {INTEL, 6, 15, "Core 2 Merom/Conroe/Woodcrest"},
    {INTEL, 7, 0, "Itanium Merced"},
    {INTEL, 15, 1, "Pentium 4 Willamette"},
    {INTEL, 15, 2, "Pentium 4 Northwood"},
    {INTEL, 15, 3, "Pentium 4 Prescott"},

    {UMC, 4, 1, "U5D"},
    {UMC, 4, 2, "U5S"},

    {AMD, 4, 3, "486DX2"},
    {AMD, 4, 7, "486DX2WB"},
    {AMD, 4, 8, "486DX4"},
    {AMD, 4, 9, "486DX4WB"},
    {AMD, 4, 14, "Am5x86-WT"},
    {AMD, 4, 15, "Am5x86-WB"},
    {AMD, 5, 0, "K5 SSA5"},
    {AMD, 5, 1, "K5 5k86 PR120/PR133"},
    {AMD, 5, 2, "K5 5k86 PR166"},
    {AMD, 5, 3, "K5 5k86 PR200"},
    {AMD, 5, 6, "K6"},
    {AMD, 5, 7, "K6 Little Foot"},
    {AMD, 5, 8, "K6-2"},
    {AMD, 5, 9, "K6-III"},
    {AMD, 5, 13, "K6-2+/K6-III+"},
    {AMD, 6, 1, "Athlon Argon"},
    {AMD, 6, 2, "Athlon Pluto/Orion"},
    {AMD, 6, 3, "Duron Spitfire"},
    {AMD, 6, 4, "Athlon Thunderbird"},
    {AMD, 6, 6, "Athlon MP/XP/4 Palomino"},
    {AMD, 6, 7, "Duron Morgan"},
    {AMD, 6, 8, "Athlon MP/XP Thoroughbred/Duron Applebred"},
    {AMD, 6, 10, "Athlon MP/XP/XP-M Barton"},
    {AMD, 15, 4, "Athlon 64 Clawhammer"},
    {AMD, 15, 5, "Opteron/Athlon 64 FX Sledgehammer"},
    {AMD, 15, 7, "Athlon 64/FX Clawhammer/Sledgehammer"},
    {AMD, 15, 8, "Mobile Athlon 64/Sempron Dublin"},
    {AMD, 15, 11, "Athlon 64 Newcastle"},
    {AMD, 15, 12, "Athlon 64/Sempron Newcastle/Paris"},
    {AMD, 15, 14, "Athlon 64/Sempron Newcastle/Paris"},
    {AMD, 15, 15, "Athlon 64/Sempron Newcastle/Paris"},

    {CYRIX, 4, 4, "MediaGX"},
    {CYRIX, 4, 9, "5x86"},
    {CYRIX, 5, 2, "6x86 M1"},
    {CYRIX, 5, 4, "MediaGX MMX GXm"},
    {CYRIX, 6, 0, "6x86MX M2/M-II"},
    {CYRIX, 6, 5, "Cyrix III Joshua"},

    {NEXGEN, 5, 0, "Nx586"},

    {CENTAUR, 5, 4, "WinChip C6"},
    {CENTAUR, 5, 8, "WinChip 2 C6+,W2,W2A,W2B"},
    {CENTAUR, 5, 9, "WinChip 3 W3"},
    {CENTAUR, 6, 6, "C3 Samuel 1"},
    {CENTAUR, 6, 7, "C3 Samuel 2/Ezra"},
    {CENTAUR, 6, 8, "C3 Ezra-T"},
    {CENTAUR, 6, 9, "C3 Nehemiah"},
    {CENTAUR, 6, 10, "C7 Esther"},
    {CENTAUR, 6, 13, "C7-D/Eden Esther"},
    {CENTAUR, 6, 15, "Nano Isaiah"},

    {RISE, 5, 0, "mP6 iDragon"},
    {RISE, 5, 2, "mP6 iDragon"},
    {RISE, 5, 8, "mP6 iDragon II"},
    {RISE, 5, 9, "mP6 iDragon II"},

    {TRANSMETA, 5, 4, "Crusoe TM3x00/TM5x00"},
    {TRANSMETA, 15, 2, "Efficeon TM8000"},
    {TRANSMETA, 15, 3, "Efficeon TM8800"},
};

/* Processors whose signature carries an extended family or model, by the full family
 * (base + extended) and the full model ((extended << 4) | base). Model -1: any model of
 * the family not listed on its own. */
constexpr ModelName extendedModels[] = {
    {INTEL, 6, 0x16, "Core 2 Merom-L"},
    {INTEL, 6, 0x17, "Core 2 Penryn/Wolfdale/Yorkfield"},
    {INTEL, 6, 0x1A, "Core i7/Xeon Nehalem Bloomfield/Gainestown"},
    {INTEL, 6, 0x1C, "Atom Bonnell Diamondville/Silverthorne"},
    {INTEL, 6, 0x1D, "Xeon Dunnington"},
    {INTEL, 6, 0x1E, "Core i5/i7 Nehalem Lynnfield/Clarksfield"},
    {INTEL, 6, 0x1F, "Core i5/i7 Nehalem Auburndale/Havendale"},
    {INTEL, 6, 0x25, "Core i3/i5 Westmere Clarkdale/Arrandale"},
    {INTEL, 6, 0x26, "Atom Lincroft"},
    {INTEL, 6, 0x27, "Atom Penwell"},
    {INTEL, 6, 0x2A, "Core Sandy Bridge"},
    {INTEL, 6, 0x2C, "Core i7/Xeon Westmere Gulftown/Westmere-EP"},
    {INTEL, 6, 0x2D, "Core i7/Xeon Sandy Bridge-E/EP"},
    {INTEL, 6, 0x2E, "Xeon Nehalem-EX Beckton"},
    {INTEL, 6, 0x2F, "Xeon Westmere-EX"},
    {INTEL, 6, 0x35, "Atom Cloverview"},
    {INTEL, 6, 0x36, "Atom Cedarview"},
    {INTEL, 6, 0x37, "Atom/Celeron/Pentium Silvermont Bay Trail"},
    {INTEL, 6, 0x3A, "Core Ivy Bridge"},
    {INTEL, 6, 0x3C, "Core Haswell"},
    {INTEL, 6, 0x3D, "Core Broadwell"},
    {INTEL, 6, 0x3E, "Core i7/Xeon Ivy Bridge-E/EP/EX"},
    {INTEL, 6, 0x3F, "Core i7/Xeon Haswell-E/EP/EX"},
    {INTEL, 6, 0x45, "Core Haswell-ULT"},
    {INTEL, 6, 0x46, "Core Haswell Crystal Well"},
    {INTEL, 6, 0x47, "Core Broadwell-H"},
    {INTEL, 6, 0x4A, "Atom Silvermont Tangier"},
    {INTEL, 6, 0x4C, "Atom/Celeron/Pentium Airmont Cherry Trail/Braswell"},
    {INTEL, 6, 0x4D, "Atom Silvermont Avoton/Rangeley"},
    {INTEL, 6, 0x4E, "Core Skylake-U/Y"},
    {INTEL, 6, 0x4F, "Core i7/Xeon Broadwell-E/EP/EX"},
    {INTEL, 6, 0x55, "Xeon Skylake-SP/Cascade Lake/Cooper Lake"},
    {INTEL, 6, 0x56, "Xeon D Broadwell-DE"},
    {INTEL, 6, 0x57, "Xeon Phi Knights Landing"},
    {INTEL, 6, 0x5A, "Atom Silvermont Anniedale"},
    {INTEL, 6, 0x5C, "Atom/Celeron/Pentium Goldmont Apollo Lake"},
    {INTEL, 6, 0x5E, "Core Skylake-S/H"},
    {INTEL, 6, 0x5F, "Atom Goldmont Denverton"},
    {INTEL, 6, 0x66, "Core Cannon Lake"},
    {INTEL, 6, 0x6A, "Xeon Ice Lake-SP"},
    {INTEL, 6, 0x6C, "Xeon Ice Lake-D"},
    {INTEL, 6, 0x7A, "Celeron/Pentium Goldmont Plus Gemini Lake"},
    {INTEL, 6, 0x7D, "Core Ice Lake"},
    {INTEL, 6, 0x7E, "Core Ice Lake-U/Y"},
    {INTEL, 6, 0x85, "Xeon Phi Knights Mill"},
    {INTEL, 6, 0x86, "Atom Tremont Snow Ridge"},
    {INTEL, 6, 0x8A, "Core Lakefield"},
    {INTEL, 6, 0x8C, "Core Tiger Lake-U"},
    {INTEL, 6, 0x8D, "Core Tiger Lake-H"},
    {INTEL, 6, 0x8E, "Core Kaby Lake/Whiskey Lake/Amber Lake/Comet Lake-U"},
    {INTEL, 6, 0x8F, "Xeon Sapphire Rapids"},
    {INTEL, 6, 0x96, "Atom Tremont Elkhart Lake"},
    {INTEL, 6, 0x97, "Core Alder Lake-S"},
    {INTEL, 6, 0x9A, "Core Alder Lake-P"},
    {INTEL, 6, 0x9C, "Celeron/Pentium Tremont Jasper Lake"},
    {INTEL, 6, 0x9E, "Core Kaby Lake/Coffee Lake-S/H"},
    {INTEL, 6, 0xA5, "Core Comet Lake-S/H"},
    {INTEL, 6, 0xA6, "Core Comet Lake-U"},
    {INTEL, 6, 0xA7, "Core Rocket Lake"},
    {INTEL, 6, 0xAA, "Core Ultra Meteor Lake"},
    {INTEL, 6, 0xAD, "Xeon Granite Rapids"},
    {INTEL, 6, 0xAE, "Xeon Granite Rapids-D"},
    {INTEL, 6, 0xAF, "Xeon Sierra Forest"},
    {INTEL, 6, 0xB7, "Core Raptor Lake-S"},
    {INTEL, 6, 0xBA, "Core Raptor Lake-P"},
    {INTEL, 6, 0xBD, "Core Ultra Lunar Lake"},
    {INTEL, 6, 0xBE, "Core i3/N Alder Lake-N"},
    {INTEL, 6, 0xBF, "Core Raptor Lake-S"},
    {INTEL, 6, 0xC5, "Core Ultra Arrow Lake-H"},
    {INTEL, 6, 0xC6, "Core Ultra Arrow Lake-S"},
    {INTEL, 6, 0xCF, "Xeon Emerald Rapids"},

    {AMD, 15, 0x14, "Athlon 64 Clawhammer"},
    {AMD, 15, 0x15, "Opteron Sledgehammer"},
    {AMD, 15, 0x1B, "Athlon 64 Newcastle"},
    {AMD, 15, 0x1C, "Athlon 64/Sempron Newcastle/Paris"},
    {AMD, 15, 0x1F, "Athlon 64 Winchester"},
    {AMD, 15, 0x21, "Opteron Denmark/Italy/Egypt"},
    {AMD, 15, 0x23, "Athlon 64 X2 Toledo"},
    {AMD, 15, 0x24, "Turion 64 Lancaster"},
    {AMD, 15, 0x25, "Opteron Troy/Athens"},
    {AMD, 15, 0x27, "Athlon 64/FX San Diego"},
    {AMD, 15, 0x2B, "Athlon 64 X2 Manchester"},
    {AMD, 15, 0x2C, "Sempron Palermo"},
    {AMD, 15, 0x2F, "Athlon 64 Venice"},
    {AMD, 15, 0x41, "Opteron Santa Rosa"},
    {AMD, 15, 0x43, "Athlon 64 X2/FX Windsor"},
    {AMD, 15, 0x48, "Turion 64 X2 Taylor/Trinidad"},
    {AMD, 15, 0x4B, "Athlon 64 X2 Windsor"},
    {AMD, 15, 0x4C, "Turion 64/Sempron Keene"},
    {AMD, 15, 0x4F, "Athlon 64/Sempron Orleans/Manila"},
    {AMD, 15, 0x5D, "Opteron Santa Rosa"},
    {AMD, 15, 0x5F, "Athlon 64 Orleans"},
    {AMD, 15, 0x68, "Turion 64 X2 Tyler"},
    {AMD, 15, 0x6B, "Athlon 64 X2 Brisbane"},
    {AMD, 15, 0x6F, "Sempron Sparta"},
    {AMD, 15, 0x7C, "Sempron Sherman"},
    {AMD, 15, 0x7F, "Athlon 64/Sempron Lima/Sparta"},
    {AMD, 15, -1, "Athlon 64/Opteron K8"},
    {AMD, 0x10, 0x02, "Phenom/Opteron Agena/Barcelona"},
    {AMD, 0x10, 0x04, "Phenom II/Opteron Deneb/Shanghai"},
    {AMD, 0x10, 0x05, "Athlon II Propus"},
    {AMD, 0x10, 0x06, "Athlon II/Sempron Regor/Sargas"},
    {AMD, 0x10, 0x08, "Opteron Istanbul"},
    {AMD, 0x10, 0x09, "Opteron Magny-Cours"},
    {AMD, 0x10, 0x0A, "Phenom II X6 Thuban"},
    {AMD, 0x10, -1, "Phenom/Opteron K10"},
    {AMD, 0x11, -1, "Turion X2 Ultra Griffin"},
    {AMD, 0x12, -1, "A-Series Llano"},
    {AMD, 0x14, -1, "E/C-Series Bobcat Ontario/Zacate"},
    {AMD, 0x15, 0x01, "FX/Opteron Bulldozer Zambezi"},
    {AMD, 0x15, 0x02, "FX/Opteron Piledriver Vishera"},
    {AMD, 0x15, 0x10, "A-Series Piledriver Trinity"},
    {AMD, 0x15, 0x13, "A-Series Piledriver Richland"},
    {AMD, 0x15, 0x30, "A-Series Steamroller Kaveri"},
    {AMD, 0x15, 0x38, "A-Series Steamroller Godavari"},
    {AMD, 0x15, 0x60, "A-Series Excavator Carrizo"},
    {AMD, 0x15, 0x65, "A-Series Excavator Bristol Ridge"},
    {AMD, 0x15, 0x70, "A-Series Excavator Stoney Ridge"},
    {AMD, 0x15, -1, "FX/A-Series/Opteron Bulldozer family"},
    {AMD, 0x16, 0x00, "A/E-Series Jaguar Kabini/Temash"},
    {AMD, 0x16, 0x30, "A/E-Series Puma Beema/Mullins"},
    {AMD, 0x16, -1, "Jaguar/Puma"},
    {AMD, 0x17, 0x01, "Ryzen/EPYC Zen Summit Ridge/Naples"},
    {AMD, 0x17, 0x08, "Ryzen Zen+ Pinnacle Ridge"},
    {AMD, 0x17, 0x11, "Ryzen Zen Raven Ridge"},
    {AMD, 0x17, 0x18, "Ryzen Zen+ Picasso"},
    {AMD, 0x17, 0x20, "Ryzen/Athlon Zen Dali"},
    {AMD, 0x17, 0x31, "EPYC/Threadripper Zen 2 Rome/Castle Peak"},
    {AMD, 0x17, 0x60, "Ryzen Zen 2 Renoir"},
    {AMD, 0x17, 0x68, "Ryzen Zen 2 Lucienne"},
    {AMD, 0x17, 0x71, "Ryzen Zen 2 Matisse"},
    {AMD, 0x17, 0x90, "Zen 2 Van Gogh"},
    {AMD, 0x17, 0xA0, "Ryzen Zen 2 Mendocino"},
    {AMD, 0x17, -1, "Ryzen/EPYC Zen/Zen+/Zen 2"},
    {AMD, 0x19, 0x01, "EPYC Zen 3 Milan"},
    {AMD, 0x19, 0x08, "Threadripper Zen 3 Chagall"},
    {AMD, 0x19, 0x11, "EPYC Zen 4 Genoa"},
    {AMD, 0x19, 0x21, "Ryzen Zen 3 Vermeer"},
    {AMD, 0x19, 0x44, "Ryzen Zen 3+ Rembrandt"},
    {AMD, 0x19, 0x50, "Ryzen Zen 3 Cezanne"},
    {AMD, 0x19, 0x61, "Ryzen Zen 4 Raphael"},
    {AMD, 0x19, 0x74, "Ryzen Zen 4 Phoenix"},
    {AMD, 0x19, 0x75, "Ryzen Zen 4 Phoenix"},
    {AMD, 0x19, 0x78, "Ryzen Zen 4 Phoenix 2"},
    {AMD, 0x19, 0xA0, "EPYC Zen 4c Bergamo/Siena"},
    {AMD, 0x19, -1, "Ryzen/EPYC Zen 3/Zen 4"},
    {AMD, 0x1A, 0x02, "EPYC Zen 5 Turin"},
    {AMD, 0x1A, 0x24, "Ryzen AI Zen 5 Strix Point"},
    {AMD, 0x1A, 0x44, "Ryzen Zen 5 Granite Ridge"},
    {AMD, 0x1A, -1, "Ryzen/EPYC Zen 5"},

    {CENTAUR, 6, 0x19, "Nano/QuadCore Isaiah"},
    {CENTAUR, 7, -1, "Zhaoxin/Centaur CNS"},
};

/* The model table: vendor row x base family x base model. */
struct ModelTable {
    // Sixteen families by sixteen models cover every value of the two four-bit signature fields,
    // so a masked field can index the table without a range check. The whole takes 8 * 16 * 16 *
    // 48 = 98304 bytes.
    char text[8][16][16][48];
    // Clearing the text first makes each combination without a name an empty string. The
    // placeholders go in next and the classic names last, so that a real name replaces the
    // placeholder in the same cell.
    constexpr ModelTable() : text{}
    {
        /* Families Intel has never shipped as such: placeholders "family:model". */
        for (int family : {13, 14, 15})
            for (int model = 0; model < 16; model++) {
                char* t = text[INTEL][family][model];
                int n = 0;
                t[n++] = static_cast<char>('0' + family / 10);
                t[n++] = static_cast<char>('0' + family % 10);
                t[n++] = ':';
                if (model >= 10)
                    t[n++] = '1';
                // With the tens digit above, family 15 and model 12 give "15:12", while model 4
                // gives "15:4".
                t[n++] = static_cast<char>('0' + model % 10);
                t[n] = 0;
            }
        for (const ModelName& m : classicModels) {
            char* t = text[m.vendor][m.family][m.model];
            int n = 0;
            // Stops at 47 characters to leave the last of the 48 for the terminator; a longer name
            // would be cut.
            for (const char* s = m.text; *s && n < 47; s++)
                t[n++] = *s;
            t[n] = 0;
        }
    }
};
// Being constexpr, the table is filled at compile time and costs nothing at start-up. A
// classicModels row with an index outside the table stops the build.
constexpr ModelTable modelTable;

// An exact model wins wherever it stands in the list, because a family-wide row is only remembered
// until the search ends. AMD family 0x17 with model 0x71 gives the Matisse name, while an unlisted
// model 0x7F falls back to the row with -1. The result is never null: without either match it is
// an empty string.
const char* extendedName(int vendor, uint32_t family, uint32_t model)
{
    const char* familyWide = nullptr;
    for (const ModelName& m : extendedModels) {
        if (m.vendor != vendor || static_cast<uint32_t>(m.family) != family)
            continue;
        if (m.model == static_cast<int>(model))
            return m.text;
        if (m.model < 0)
            familyWide = m.text;
    }
    return familyWide ? familyWide : "";
}

// Written only under cpuLock and only until cpuDetected is set. Callers read it through the
// returned pointer without the lock, so it must not change after that.
SYS_CPU_t cpuRecord;
bool cpuDetected = false;
std::mutex cpuLock;

#ifdef TVL_HAVE_CPUID
/* Clock rate in MHz: five time-stamp counter readings across short sleeps. The elapsed
   time is read in nanoseconds, so 5 ms windows give the rate to about 0.01 %; the
   50 ms of a millisecond counter only delay every start-up by a quarter second. */
float measureSpeed()
{
    double sum = 0;
    for (int i = 0; i < 5; i++) {
        // The clock readings enclose the counter readings, so the measured time covers the whole
        // counted span. The sleep may last longer than asked without harm, since the real elapsed
        // time is the divisor.
        const uint64_t t0 = sysPlatMonotonicNs();
        unsigned long long c0 = __rdtsc();
        SYS_Sleep(5);
        unsigned long long c1 = __rdtsc();
        const uint64_t t1 = sysPlatMonotonicNs();
        // Nanoseconds become microseconds because cycles per microsecond are MHz: 15,000,000
        // cycles in 5000 microseconds give 3000.
        double us = static_cast<double>(t1 - t0) / 1e3;
        // A clock that did not advance would mean a division by zero, so such a round adds
        // nothing.
        if (us > 0)
            sum += static_cast<double>(c1 - c0) / us;
    }
    return static_cast<float>(sum / 5);
}
#endif

} // namespace

// The signature is the EAX value of CPUID leaf 1, and vendorId must have at least twelve readable
// bytes. An unknown vendor leaves out as an empty string, and a name too long for the buffer is
// cut and still terminated.
void SYS_CpuFriendlyName(char* out, size_t size, const char* vendorId, uint32_t signature, float speed, int haveSpeed)
{
    if (!out || size == 0)
        return;
    out[0] = 0;
    if (!vendorId)
        return;
    char suffix[64] = "";
    if (haveSpeed)
        std::snprintf(suffix, sizeof suffix, " %.2f MHz", speed);

    // Signature 0x906EA splits into base family 6, base model 14, extended family 0 and extended
    // model 9. The full model is then 0x9E, which extendedModels lists as Kaby Lake/Coffee Lake.
    uint32_t baseFamily = (signature >> 8) & 0xF;
    uint32_t baseModel = (signature >> 4) & 0xF;
    uint32_t extFamily = (signature >> 20) & 0xFF;
    uint32_t extModel = (signature >> 16) & 0xF;

    for (int v = 0; v < 8; v++) {
        if (std::memcmp(vendors[v].id, vendorId, 12) != 0)
            continue;
        const char* model;
        /* The extended fields tell apart what the base family and model alone cannot. */
        if (extFamily != 0 || extModel != 0) {
            // The extended family counts only when the base family is 15. Signature 0x870F10 has
            // base family 15 and extended family 8, which make 23 or 0x17, and its model fields 7
            // and 1 make 0x71.
            uint32_t family = baseFamily == 15 ? 15 + extFamily : baseFamily;
            model = extendedName(v, family, (extModel << 4) | baseModel);
        } else {
            model = modelTable.text[v][baseFamily][baseModel];
        }
        // The suffix brings its own leading blank, so a call without a speed leaves no blank at
        // the end.
        std::snprintf(out, size, "%s %s%s", vendors[v].shortName, model, suffix);
        return;
    }
}

SYS_PCPU_t SYS_GetCPU(void)
{
    errClear();
    // Held through the whole detection: threads that call during the first run wait for its sleeps
    // and then find the finished record, instead of measuring again.
    std::lock_guard<std::mutex> lock(cpuLock);
    if (cpuDetected)
        return &cpuRecord;
    int sev = SYS_DbgFlagCpu * 2;

#ifdef TVL_HAVE_CPUID
    // Returns 0 where the processor has no CPUID instruction, which the check below turns into the
    // error.
    unsigned int maxLeaf = __get_cpuid_max(0, nullptr);
#else
    unsigned int maxLeaf = 0;
#endif
    // cpuDetected stays false on this path, so each later call checks again and reports the error
    // again.
    SYS_BAIL_IF_DO(maxLeaf == 0, SYS_ERR_NO_CPUID, nullptr,
                   SYS_LOG(sev, "[cpu]", "This processor dosent have CPUID instruction.\n"));

#ifdef TVL_HAVE_CPUID
    // Flags whose leaf is not available are not written below and rely on this zero.
    std::memset(&cpuRecord, 0, sizeof cpuRecord);
    SYS_LOG(sev, "[cpu]", "--- CPU\n");

    unsigned int a, b, c, d;
    __cpuid(0, a, b, c, d);
    char vendorId[13];
    // The vendor text is spread over the registers in the order EBX, EDX, ECX: "Genu", "ineI" and
    // "ntel" on an Intel processor.
    std::memcpy(vendorId, &b, 4);
    std::memcpy(vendorId + 4, &d, 4);
    std::memcpy(vendorId + 8, &c, 4);
    vendorId[12] = 0;

    if (maxLeaf >= 1) {
        __cpuid(1, a, b, c, d);
        cpuRecord.family = (a >> 8) & 0xF;
        // Only the four base bits go into the record. The extended model bits are used for the
        // name alone, from the unsplit signature passed on below.
        cpuRecord.model = (a >> 4) & 0xF;
        cpuRecord.stepping = a & 0xF;
        // The same rule as in SYS_CpuFriendlyName, so the family in the record agrees with the one
        // the name was chosen by.
        if (cpuRecord.family == 15)
            cpuRecord.family += (a >> 20) & 0xFF;
        cpuRecord.tsc = (d >> 4) & 1;
        cpuRecord.mmx = (d >> 23) & 1;
        cpuRecord.sse = (d >> 25) & 1;
        cpuRecord.sse2 = (d >> 26) & 1;
        cpuRecord.sse3 = c & 1;

        // The measurement executes the counter instruction, which a processor without this feature
        // would reject. The speed then stays 0, and the same flag passed below keeps it out of the
        // name.
        if (cpuRecord.tsc)
            cpuRecord.SYS_CpuSpeed = measureSpeed();
        // Has to come after the measurement, whose result becomes part of the name, and before the
        // next CPUID query overwrites the signature in a.
        SYS_CpuFriendlyName(cpuRecord.name, sizeof cpuRecord.name, vendorId, a, cpuRecord.SYS_CpuSpeed, cpuRecord.tsc);
        SYS_LOG(sev, "[cpu]", "%s (%d:%d:%d)\n", cpuRecord.name, static_cast<int>(cpuRecord.family),
                static_cast<int>(cpuRecord.model), static_cast<int>(cpuRecord.stepping));
    }

    // The extended leaves have a limit of their own, and a query above it returns data that does
    // not describe these features. The limit is therefore asked for first.
    if (static_cast<unsigned int>(__get_cpuid_max(0x80000000u, nullptr)) >= 0x80000001u) {
        __cpuid(0x80000001u, a, b, c, d);
        // Only ever sets the flag, so MMX already found through leaf 1 is not lost when this bit
        // is clear.
        if ((d >> 23) & 1)
            cpuRecord.mmx = 1;
        cpuRecord.mmxext = (d >> 22) & 1;
        cpuRecord.amd3dnow = (d >> 31) & 1;
        cpuRecord.amd3dnowext = (d >> 30) & 1;
    }

    // Pairs an option name with the record field it clears.
    struct Switch {
        const char* option;
        int32_t* flag;
    };
    const Switch switches[] = {
        {"disable-mmx", &cpuRecord.mmx},
        {"disable-mmxext", &cpuRecord.mmxext},
        {"disable-sse", &cpuRecord.sse},
        {"disable-sse2", &cpuRecord.sse2},
        {"disable-sse3", &cpuRecord.sse3},
        {"disable-3dnow", &cpuRecord.amd3dnow},
        {"disable-3dnowext", &cpuRecord.amd3dnowext},
    };
    // Runs after both CPUID queries, which would otherwise set the flags again. SYS_CfgGet gives 1
    // when the option is present. Each switch clears its own flag and no other: disable-sse leaves
    // sse2 and sse3 as detected.
    for (const Switch& s : switches)
        if (SYS_CfgGet(s.option, SYS_CFG_BOOL) > 0)
            *s.flag = 0;

    /* One message for the whole line, so that it stays whole between other threads' lines. */
    char line[160] = "";
    // Copies the flags after the switches have been applied, so the log shows what the program
    // will see and not what the processor offers.
    const struct {
        int32_t flag;
        const char* tag;
    } tags[] = {
        {cpuRecord.mmx, "[mmx] "},
        {cpuRecord.mmxext, "[mmx2] "},
        {cpuRecord.sse, "[sse] "},
        {cpuRecord.sse2, "[sse2] "},
        {cpuRecord.sse3, "[sse3] "},
        {cpuRecord.amd3dnow, "[3dnow] "},
        {cpuRecord.amd3dnowext, "[3dnowext]"},
    };
    // All seven tags together take 51 characters, well within the 160 of the line. A longer list
    // must be checked against that size, because strcat does not check it.
    for (const auto& t : tags)
        if (t.flag)
            std::strcat(line, t.tag);
    if (!line[0])
        std::strcpy(line, "instruction set extensions not found.");
    SYS_LOG(sev, "[cpu]", " - %s\n", line);

    // Set only when the record is complete, since from here on the early return hands it out as it
    // is.
    cpuDetected = true;
    errClear();
    return &cpuRecord;
#endif
}
