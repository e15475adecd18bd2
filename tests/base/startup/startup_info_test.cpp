// startup_info_test.cpp - system and processor detection: the description texts, the
// processor record, the names built from the vendor and model tables, and the
// "disable-..." options.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "base/win32/version-internal.h"
#else
#include <sys/utsname.h>
#endif

#include <cstring>
#include <string>

#include "base/sys.h"
#include "startup_util.h"

namespace {

// Packs the parts as CPUID reports them, with a fixed stepping of 3 in the low four bits. For
// example signature(6, 0xA, 0, 0x9) is 0x906A3: extended model 9, family 6, model 0xA, stepping 3.
uint32_t signature(uint32_t family, uint32_t model, uint32_t extFamily = 0, uint32_t extModel = 0)
{
    return (extFamily << 20) | (extModel << 16) | (family << 8) | (model << 4) | 3;
}

bool allDigits(const std::string& s)
{
    // The search alone would accept an empty text, so that is refused first.
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

/* "2400.12 MHz" */
bool isSpeedText(const std::string& s)
{
    const size_t dot = s.find('.');
    // After the dot come two digits and " MHz", so the size is dot + 7: in the example the dot is
    // at 4 and the size is 11. The size is checked before the pieces are cut out, which keeps
    // their positions inside the text.
    return dot != std::string::npos && s.size() == dot + 7 && allDigits(s.substr(0, dot)) &&
           allDigits(s.substr(dot + 1, 2)) && s.compare(dot + 3, 4, " MHz") == 0;
}

/* The rest of the log line that starts right after the first occurrence of `after`. */
std::string lineAfter(const std::string& text, const std::string& after)
{
    size_t at = text.find(after);
    // The marker is no number, so the digit checks on a missing line fail and print it.
    if (at == std::string::npos)
        return "\x01missing";
    at += after.size();
    // Without a line end find returns npos, and the count is still large enough to take the rest
    // of the text.
    return text.substr(at, text.find('\n', at) - at);
}

// Returns a std::string so that the tests compare the text and not the address of the buffer.
std::string friendly(const char* vendor, uint32_t sig, float speed, int haveSpeed)
{
    char out[256];
    SYS_CpuFriendlyName(out, sizeof out, vendor, sig, speed, haveSpeed);
    return out;
}

/* The system's name and kernel version from a source of its own: uname on Linux; on
 * Windows the fixed texts the log shows whatever the version. */
struct SystemNames {
    std::string sysname, release;
};

SystemNames systemNames()
{
    SystemNames n;
#ifdef _WIN32
    // Fixed texts there: the log reads the same on every Windows.
    n.sysname = "Microsoft Windows (TM)";
    n.release = "unknown";
#else
    // If uname fails both names stay empty, which the tests catch by asserting that sysname is not
    // empty.
    utsname u{};
    if (::uname(&u) == 0) {
        n.sysname = u.sysname;
        n.release = u.release;
    }
#endif
    return n;
}

} // namespace

TEST(SystemInfo, DescriptionComesFromThisSystem)
{
    const SystemNames u = systemNames();
    ASSERT_FALSE(u.sysname.empty());
    // Checked for null first, because comparing a null pointer with a std::string is undefined.
    ASSERT_NE(SYS_GetString(SYS_STRING_OSTYPE), nullptr);
    EXPECT_EQ(SYS_GetString(SYS_STRING_OSTYPE), u.sysname);
    EXPECT_EQ(SYS_GetString(SYS_STRING_KERNEL), u.release);
    const char* distrib = SYS_GetString(SYS_STRING_DISTRIB);
    ASSERT_NE(distrib, nullptr);
    EXPECT_GT(std::strlen(distrib), 0u);
    // Linux files such as os-release put this name in quotes, which must not get into the text.
    EXPECT_EQ(std::string(distrib).find('"'), std::string::npos) << distrib;
}

#ifdef _WIN32
// The distribution text from what the version query tells, for the families and editions
// it names; later versions get the service pack and build alone.
TEST(SystemInfo, WindowsDistributionText)
{
    struct Case {
        SysWinVersion v;
        const char* text;
    };
    // Builds a version of the NT line with the extended fields filled in. The product type and the
    // suite choose the edition: 5.1 with type 1 is XP Professional, and with suite 0x0200 added it
    // is Home Edition.
    auto nt = [](uint32_t major, uint32_t minor, uint32_t build, const char* service, uint8_t type, uint16_t suite) {
        SysWinVersion v;
        v.extended = true, v.platform = 2, v.major = major, v.minor = minor, v.build = build;
        v.service = service, v.productType = type, v.suite = suite;
        return v;
    };
    // Builds a version of the Windows 95 line, where the minor number picks the system and the
    // service text its release: 10 with " A " is "Windows 98 SE ". These texts show no build
    // number.
    auto nine = [](uint32_t minor, const char* service) {
        SysWinVersion v;
        v.platform = 1, v.major = 4, v.minor = minor, v.build = 0x04000950, v.service = service;
        return v;
    };
    SysWinVersion plain = nt(5, 0, 2195, "Service Pack 4", 0, 0);
    // Without the extended fields the edition has to come from the registry's product type
    // instead: "LANMANNT" makes this one a "Server 5.0".
    plain.extended = false, plain.registryType = "LANMANNT";
    SysWinVersion sp6a = nt(4, 0, 1381, "Service Pack 6", 1, 0);
    // The hotfix flag alone turns "Service Pack 6" into "Service Pack 6a"; the NT Server case with
    // the same service pack lacks it and keeps the plain 6.
    sp6a.hotfixQ246009 = true;
    // An empty service pack leaves the blanks on both its sides, hence the two before "(Build
    // 2600)" in the Home Edition text. The compare is exact, so these blanks count.
    const Case cases[] = {
        {nine(0, " C"), "Windows 95 OSR2 "},
        {nine(0, ""), "Windows 95 "},
        {nine(10, " A "), "Windows 98 SE "},
        {nine(90, ""), "Windows Millennium Edition"},
        {nt(5, 1, 2600, "Service Pack 2", 1, 0), "Windows XP Professional Service Pack 2 (Build 2600)"},
        {nt(5, 1, 2600, "", 1, 0x0200), "Windows XP Home Edition  (Build 2600)"},
        {nt(5, 2, 3790, "Service Pack 1", 3, 0x0002), "Windows Server 2003 family, Enterprise Edition Service Pack 1 (Build 3790)"},
        {nt(5, 2, 3790, "", 3, 0x0400), "Windows Server 2003 family, Web Edition  (Build 3790)"},
        {nt(5, 0, 2195, "", 2, 0x0080), "Windows 2000 Datacenter Server  (Build 2195)"},
        {nt(4, 0, 1381, "Service Pack 6", 3, 0x0002), "Windows NT Server 4.0, Enterprise Edition Service Pack 6 (Build 1381)"},
        {sp6a, "Windows NT Workstation 4.0 Service Pack 6a (Build 1381)"},
        {plain, "Windows 2000 Server 5.0 Service Pack 4 (Build 2195)"},
        {nt(6, 1, 7601, "Service Pack 1", 1, 0), "Service Pack 1 (Build 7601)"},
        {nt(10, 0, 19045, "", 1, 0), " (Build 19045)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sysWinDistribution(c.v), c.text);
}
#endif

TEST(SystemInfo, UnknownKindIsRefused)
{
    // Kinds below and above the valid range are both refused. The code is read in each round,
    // which clears it, so each call has to set it anew.
    for (int kind : {6, -1, 100}) {
        EXPECT_EQ(SYS_GetString(kind), nullptr);
        EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    }
}

#if defined(__x86_64__) || defined(__i386__)

TEST(Processor, DetectedOnceAndKeptForTheRun)
{
    SYS_PCPU_t cpu = SYS_GetCPU();
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(errGetLastError(), 0);
    const float speed = cpu->SYS_CpuSpeed;
    // The same record comes back, so callers may keep the pointer. The exact compare of the speed
    // works because nothing is computed again.
    EXPECT_EQ(SYS_GetCPU(), cpu);
    EXPECT_EQ(cpu->SYS_CpuSpeed, speed); // not measured again

    EXPECT_GE(cpu->family, 4u);
    EXPECT_EQ(cpu->sse2, 1); // every 64-bit x86 processor has it
    EXPECT_EQ(cpu->sse, 1);
    EXPECT_EQ(cpu->mmx, 1);
    EXPECT_EQ(cpu->tsc, 1);
    EXPECT_GT(cpu->SYS_CpuSpeed, 0.0f);

    // For this kind the returned pointer is the processor record itself behind a string type; it
    // must be cast back and not read as text.
    EXPECT_EQ(reinterpret_cast<SYS_PCPU_t>(SYS_GetString(SYS_STRING_CPU)), cpu);
    EXPECT_STREQ(SYS_GetString(SYS_STRING_CPUNAME), cpu->name);
    const std::string speedText = SYS_GetString(SYS_STRING_CPUSPEED);
    EXPECT_TRUE(isSpeedText(speedText)) << speedText;
    // A known vendor's name ends in the speed suffix.
    const std::string name = cpu->name;
    // A vendor that the table does not know leaves the name empty, and then there is no suffix to
    // look for.
    if (!name.empty()) {
        EXPECT_NE(name.find(" " + speedText), std::string::npos) << name;
    }
}

TEST(ProcessorDeath, DisableOptionsClearFlagsAndTheirTags)
{
    freshDeathTests();
    ScratchDir dir("cpu");
    const std::string log = dir.file("debug.log");
    // The record is detected once and kept, so the options need a fresh process in which they are
    // there before the first detection. The second one also shows that a slash and capitals are
    // accepted. sse has to stay set although sse2 is cleared.
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log, {"-debug-cpu", "-debug-info", "-disable-sse2", "/DISABLE-MMX"});
            SYS_PCPU_t cpu = nullptr;
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), &cpu);
            bool ok = cpu && cpu == SYS_GetCPU() && cpu->sse2 == 0 && cpu->mmx == 0 && cpu->sse == 1;
            std::exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = readText(log);
    const SystemNames u = systemNames();
    ASSERT_FALSE(u.sysname.empty());
    EXPECT_NE(text.find("[info][info.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("] OS type: ") + u.sysname + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] Distrib: "), std::string::npos);
    EXPECT_NE(text.find(std::string("] Kernel version: ") + u.release + "\n"), std::string::npos);
    const std::string total = lineAfter(text, "] Total memory: ");
    // Cutting the three characters of " KB" must leave digits only, as "16384" from "16384 KB".
    // The size is compared first because size() - 3 would wrap around on a shorter text.
    EXPECT_TRUE(total.size() > 3 && allDigits(total.substr(0, total.size() - 3)) &&
                total.compare(total.size() - 3, 3, " KB") == 0 && total[0] != '0')
        << total;
    const std::string free = lineAfter(text, "] Free memory: ");
    EXPECT_TRUE(free.size() > 3 && allDigits(free.substr(0, free.size() - 3))) << free;
    EXPECT_NE(text.find("[cpu][cpu-x86.cpp:"), std::string::npos);
    EXPECT_NE(text.find("SYS_GetCPU()] --- CPU\n"), std::string::npos);
    // The name line: "<name> (family:model:stepping)".
    const size_t cpuAt = text.find("SYS_GetCPU()] --- CPU\n");
    ASSERT_NE(cpuAt, std::string::npos) << text;
    // Starting one character past the header's match skips the header itself, so the next
    // "SYS_GetCPU()] " belongs to the name line.
    const std::string nameLine = lineAfter(text.substr(cpuAt + 1), "SYS_GetCPU()] ");
    // Searched from the end, because a processor's name may have brackets of its own.
    const size_t open = nameLine.rfind(" (");
    ASSERT_NE(open, std::string::npos) << nameLine;
    std::string fms = nameLine.substr(open + 2);
    ASSERT_EQ(fms.back(), ')') << nameLine;
    fms.pop_back();
    // In "6:10:3" c1 is 1 and c2 is 4, and the middle part is the 2 characters from 2 on, "10".
    // Equal positions mean a single colon; a third colon would fall into the middle part and fail
    // the digit check.
    const size_t c1 = fms.find(':'), c2 = fms.rfind(':');
    ASSERT_TRUE(c1 != std::string::npos && c2 != c1) << nameLine;
    EXPECT_TRUE(allDigits(fms.substr(0, c1)) && allDigits(fms.substr(c1 + 1, c2 - c1 - 1)) &&
                allDigits(fms.substr(c2 + 1)))
        << nameLine;
    const std::string tags = lineAfter(text, "SYS_GetCPU()]  - ");
    // The closing bracket belongs to the search text, so that "[sse2]" cannot pass for "[sse]".
    EXPECT_NE(tags.find("[sse] "), std::string::npos) << tags;
    EXPECT_EQ(tags.find("[sse2]"), std::string::npos) << tags;
    EXPECT_EQ(tags.find("[mmx] "), std::string::npos) << tags;
}

#endif

struct NameCase {
    const char* vendor;
    uint32_t sig;
    float speed;
    int haveSpeed;
    const char* expected;
};

TEST(ProcessorName, BuiltFromVendorAndModelTables)
{
    // The extended model is the upper half of the model number: with base model 0xA, 9 gives Alder
    // Lake-P and 2 gives Sandy Bridge. The extended family adds to 15, so 0xA makes family 25, Zen
    // 3. Some signatures without a name fall back to "family:model", as in "Intel 13:0".
    // haveSpeed, not the speed, decides on the suffix.
    const NameCase cases[] = {
        {"GenuineIntel", signature(6, 6), 2400.12f, 1, "Intel Celeron A Mendocino/Pentium II Dixon 2400.12 MHz"},
        {"GenuineIntel", signature(4, 8), 0, 0, "Intel i486DX4"},
        {"GenuineIntel", signature(5, 4), 0, 0, "Intel Pentium MMX P55C"},
        {"GenuineIntel", signature(15, 1), 0, 0, "Intel Pentium 4 Willamette"},
        {"GenuineIntel", signature(13, 0), 0, 0, "Intel 13:0"},
        {"GenuineIntel", signature(14, 11), 0, 0, "Intel 14:11"},
        {"GenuineIntel", signature(15, 4), 0, 0, "Intel 15:4"},
        {"GenuineIntel", signature(15, 0), 0, 0, "Intel 15:0"},
        {"AuthenticAMD", signature(5, 8), 0, 0, "AMD K6-2"},
        {"AuthenticAMD", signature(6, 10), 0, 0, "AMD Athlon MP/XP/XP-M Barton"},
        {"AuthenticAMD", signature(15, 4), 0, 0, "AMD Athlon 64 Clawhammer"},
        {"CyrixInstead", signature(6, 0), 0, 0, "Cyrix/VIA 6x86MX M2/M-II"},
        {"CentaurHauls", signature(5, 8), 0, 0, "IDT/Centaur/VIA WinChip 2 C6+,W2,W2A,W2B"},
        // Later processors: the extended family and model pick the name.
        {"GenuineIntel", signature(6, 0xA, 0, 0x9), 0, 0, "Intel Core Alder Lake-P"},
        {"GenuineIntel", signature(6, 0xA, 0, 0x2), 0, 0, "Intel Core Sandy Bridge"},
        {"GenuineIntel", signature(6, 0xE, 0, 0x9), 0, 0, "Intel Core Kaby Lake/Coffee Lake-S/H"},
        {"AuthenticAMD", signature(15, 1, 0xA, 0x2), 0, 0, "AMD Ryzen Zen 3 Vermeer"},
        {"AuthenticAMD", signature(15, 1, 0x8, 0x0), 0, 0, "AMD Ryzen/EPYC Zen Summit Ridge/Naples"},
        {"AuthenticAMD", signature(15, 0xF, 0x8, 0xF), 0, 0, "AMD Ryzen/EPYC Zen/Zen+/Zen 2"},
        {"AuthenticAMD", signature(15, 2, 0x1, 0x0), 0, 0, "AMD Phenom/Opteron Agena/Barcelona"},
        // A known vendor without a model text: the blank, nothing, then the suffix.
        {"UMC UMC UMC ", signature(9, 9), 100.0f, 1, "UMC  100.00 MHz"},
        {"GenuineIntel", signature(6, 0xF, 0, 0xF), 0, 0, "Intel "},
        // A vendor not in the table keeps an empty name.
        {"HygonGenuine", signature(15, 0, 0x9, 0), 2000.0f, 1, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(friendly(c.vendor, c.sig, c.speed, c.haveSpeed), c.expected);
    }
}

TEST(ProcessorName, FitsTheGivenBuffer)
{
    char out[8];
    SYS_CpuFriendlyName(out, sizeof out, "GenuineIntel", signature(6, 6), 0, 0);
    // Seven characters and the terminating zero fill the 8 bytes; the rest of "Intel Celeron A
    // ..." is cut off.
    EXPECT_STREQ(out, "Intel C");
}
