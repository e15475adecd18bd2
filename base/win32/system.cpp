/* win32/system.cpp - the machine as Windows describes it: the version query (with the
 * registry where the plain query says too little) and GlobalMemoryStatusEx.
 */
#include "base/platform-internal.h"
#include "base/win32/version-internal.h"
#include "base/win32/wide-internal.h"

#include <cstdio> /* freopen_s */

namespace {

/* A registry value of text under HKEY_LOCAL_MACHINE; empty when missing. */
std::string machineText(const char* key, const char* name)
{
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS)
        return "";
    char value[80] = "";
    // One byte is held back so that a terminator fits even when the registry stores the text
    // without one. Text of more than 79 bytes makes the query fail and so counts as missing.
    DWORD type = 0, size = sizeof value - 1;
    const bool ok = RegQueryValueExA(k, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
                    type == REG_SZ;
    RegCloseKey(k);
    if (!ok)
        return "";
    // The query has set size to the bytes stored, with or without their own zero: "WINNT" kept
    // with its zero gives 6, and the string still ends after five letters.
    value[size < sizeof value ? size : sizeof value - 1] = '\0';
    return value;
}

// Tells only whether the key can be opened for reading; a refused access gives false just like a
// missing key.
bool machineKey(const char* key)
{
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS)
        return false;
    RegCloseKey(k);
    return true;
}

/* The version as the program is told it: the extended query first, the plain one when
 * that fails. (Without a manifest, Windows 8.1 and later answer as Windows 8.) */
bool windowsVersion(SysWinVersion* out)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    OSVERSIONINFOEXA v{};
    v.dwOSVersionInfoSize = sizeof v;
    // Both structures begin with the same fields, and dwOSVersionInfoSize tells the system which
    // one it was handed, so it must be set before each call.
    out->extended = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&v)) != 0;
    if (!out->extended) {
        // Cleared before the second try, so nothing from the failed query is taken for an answer.
        v = OSVERSIONINFOEXA{};
        v.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&v)))
            return false;
    }
#pragma GCC diagnostic pop
    out->platform = v.dwPlatformId;
    out->major = v.dwMajorVersion;
    out->minor = v.dwMinorVersion;
    out->build = v.dwBuildNumber;
    v.szCSDVersion[sizeof v.szCSDVersion - 1] = '\0';
    out->service = v.szCSDVersion;
    // Product type and suite exist only in the extended answer. After the plain one, NT systems
    // get their edition from the registry text instead, and sysWinDistribution picks its branch by
    // the same flag.
    if (out->extended) {
        out->productType = v.wProductType;
        out->suite = v.wSuiteMask;
    } else if (v.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        out->registryType = machineText("SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType");
    }
    if (v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion == 4)
        out->hotfixQ246009 = machineKey("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009");
    return true;
}

} // namespace

// Works from v alone and asks the system nothing. The name grows from left to right, each part
// bringing its own trailing space: platform 2, version 5.1, extended, product type 1, suite 0,
// "Service Pack 3" and build 2600 give "Windows XP Professional Service Pack 3 (Build 2600)".
std::string sysWinDistribution(const SysWinVersion& v)
{
    // On platform 1 the release letter is the second character of the service text; a shorter text
    // gives zero, which matches no letter and adds no suffix.
    const char second = v.service.size() > 1 ? v.service[1] : '\0';
    if (v.platform == 1) {
        if (v.major == 4 && v.minor == 0)
            return std::string("Windows 95 ") + (second == 'C' || second == 'B' ? "OSR2 " : "");
        if (v.major == 4 && v.minor == 10)
            return std::string("Windows 98 ") + (second == 'A' ? "SE " : "");
        if (v.major == 4 && v.minor == 90)
            return "Windows Millennium Edition";
        return "";
    }
    if (v.platform != 2)
        return "";
    std::string text;
    // Versions above 5.2 get no name or edition: for 6.2 the text stays empty and only the service
    // text and the build are returned.
    const bool known = v.major <= 4 || (v.major == 5 && v.minor <= 2);
    if (known) {
        // known limits major 5 to minor 0 to 2, so the last choice is reached by 5.0 alone.
        text = v.major <= 4 ? "Windows NT " : v.minor == 2 ? "Windows Server 2003 family, "
                                          : v.minor == 1   ? "Windows XP "
                                                           : "Windows 2000 ";
        if (!v.extended) {
            if (v.registryType == "WINNT")
                text += "Workstation ";
            else if (v.registryType == "LANMANNT")
                text += "Server ";
            else if (v.registryType == "SERVERNT")
                text += "Advanced Server ";
            text += std::to_string(v.major) + "." + std::to_string(v.minor) + " ";
        } else if (v.productType == 1) {
            // Major 4 is tested first because its text carries the version number; the suite bit
            // counts only for the later systems.
            text += v.major == 4 ? "Workstation 4.0 " : (v.suite & 0x0200) ? "Home Edition " : "Professional ";
        } else if (v.productType == 2 || v.productType == 3) {
            // A mask can have several of these bits set, so the order of the tests below decides:
            // 0x0082 on version 5.2 gives "Datacenter Edition", not "Enterprise Edition".
            const bool datacenter = v.suite & 0x0080, enterprise = v.suite & 0x0002, web = v.suite & 0x0400;
            if (v.major == 5 && v.minor == 2)
                text += datacenter   ? "Datacenter Edition "
                        : enterprise ? "Enterprise Edition "
                        : web        ? "Web Edition "
                                     : "Standard Edition ";
            else if (v.major == 5 && v.minor == 0)
                text += datacenter ? "Datacenter Server " : enterprise ? "Advanced Server " : "Server ";
            else if (v.major == 4)
                text += enterprise ? "Server 4.0, Enterprise Edition " : "Server 4.0 ";
        }
    }
    // Only the low 16 bits are printed: 0x00010A28 becomes 0x0A28, which is 2600.
    const unsigned build = v.build & 0xFFFFu;
    // The service text has to match exactly; it is then replaced, not extended, by the 6a wording.
    if (known && v.major == 4 && v.service == "Service Pack 6" && v.hotfixQ246009)
        return text + "Service Pack 6a (Build " + std::to_string(build) + ")";
    return text + v.service + " (Build " + std::to_string(build) + ")";
}

// The distribution is "unknown" only when both version queries fail; a version that is read but
// not recognised may give an empty string.
void sysPlatSystemDescription(std::string* osType, std::string* distribution, std::string* kernel)
{
    *osType = "Microsoft Windows (TM)";
    *kernel = "unknown";
    SysWinVersion v;
    *distribution = windowsVersion(&v) ? sysWinDistribution(v) : "unknown";
}

uint64_t sysPlatMemTotal(void)
{
    MEMORYSTATUSEX m{};
    // The call fails unless the length is filled in first; a failure is reported as 0 bytes.
    m.dwLength = sizeof m;
    return GlobalMemoryStatusEx(&m) ? m.ullTotalPhys : 0;
}

uint64_t sysPlatMemAvail(void)
{
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    return GlobalMemoryStatusEx(&m) ? m.ullAvailPhys : 0;
}

void sysPlatStandardStreams(void)
{
    // A windowed program has no console: started from one, it writes into its parent's,
    // unless its output already goes somewhere (a pipe, a file, Wine's terminal).
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE)
        return;
    // Fails when the parent has no console, and the streams then stay as they were.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Attaching does not redirect C streams that are already set up, so both are reopened on the
    // console's output, and only after the attach.
    FILE* f = nullptr;
    (void)freopen_s(&f, "CONOUT$", "w", stdout);
    (void)freopen_s(&f, "CONOUT$", "w", stderr);
}
