/* win32/ddraw.cpp - graphics adapter report through DirectX: the adapter's name from
 * Direct3D 9, its video memory from DirectDraw. Both libraries are opened by name; a
 * machine without them reports "Unknown" and 0, and nothing here is fatal.
 */
#include <windows.h>

#include <d3d9.h>
#include <ddraw.h>

#include <string>

#include "base/sys.h"
#include "wm/wm_internal.h"

namespace {

// WINAPI has to stay in both signatures: the pointers come untyped from SYS_DlGetProc, so the
// compiler cannot catch a wrong calling convention, which would upset the stack on 32-bit Windows.
typedef HRESULT(WINAPI* DirectDrawCreate_t)(GUID* driver, LPDIRECTDRAW* out, IUnknown* outer);
typedef IDirect3D9*(WINAPI* Direct3DCreate9_t)(UINT sdkVersion);

std::string d3dName = "d3d9.dll", ddName = "ddraw.dll";
void* d3dLib = nullptr;
void* ddLib = nullptr;
DirectDrawCreate_t directDrawCreate = nullptr;
void* directDrawEnumerateEx = nullptr; /* looked for, as a sign of a whole DirectDraw */
Direct3DCreate9_t direct3DCreate9 = nullptr;

/* Hardware only: the memory of an emulated device says nothing of the adapter. */
GUID* const hardwareOnly = reinterpret_cast<GUID*>(DDCREATE_HARDWAREONLY);

} // namespace

// Takes effect at the next ddInit, which opens the libraries by these names; a null argument keeps
// the name already set.
void ddSetLibraryNames(const char* d3d9, const char* ddraw)
{
    if (d3d9)
        d3dName = d3d9;
    if (ddraw)
        ddName = ddraw;
}

int32_t ddInit(void)
{
    DD_LOG("lib: d3d9.dll ...");
    d3dLib = SYS_DlOpen(d3dName.c_str());
    DD_LOG("%s", d3dLib ? "...loaded." : "...failed.");
    DD_LOG("lib: DDraw.dll ...");
    ddLib = SYS_DlOpen(ddName.c_str());
    if (!ddLib) {
        DD_LOG("...failed");
        return 1;
    }
    DD_LOG("...loaded.");
    DD_LOG("%s: %p", "ddLib", ddLib);
    directDrawCreate = reinterpret_cast<DirectDrawCreate_t>(SYS_DlGetProc(ddLib, "DirectDrawCreate"));
    directDrawEnumerateEx = SYS_DlGetProc(ddLib, "DirectDrawEnumerateExA");
    direct3DCreate9 = d3dLib ? reinterpret_cast<Direct3DCreate9_t>(SYS_DlGetProc(d3dLib, "Direct3DCreate9")) : nullptr;
    // Clearing directDrawCreate makes ddCheckVideoMemory report 0. direct3DCreate9 stays set, so
    // ddGetDriverName can still answer after this failure.
    if (!directDrawCreate || !directDrawEnumerateEx) {
        directDrawCreate = nullptr;
        DD_LOG("DirectDrawCreate function not found.");
        return 1;
    }
    return 0;
}

// The procedure pointers lead into the closed libraries, so they are cleared with the handles.
// Later queries then fall back to "Unknown" and 0, and a second call closes nothing.
int32_t ddDone(void)
{
    DD_LOG("%s: %p", "d3dLib", d3dLib);
    DD_LOG("%s: %p", "ddLib", ddLib);
    if (d3dLib)
        SYS_DlClose(d3dLib);
    if (ddLib)
        SYS_DlClose(ddLib);
    d3dLib = ddLib = nullptr;
    directDrawCreate = nullptr;
    directDrawEnumerateEx = nullptr;
    direct3DCreate9 = nullptr;
    return 0;
}

// Every path returns a SYS_StrDup copy, even for "Unknown", so the caller can treat all results
// alike.
char* ddGetDriverName(void)
{
    IDirect3D9* d3d = direct3DCreate9 ? direct3DCreate9(D3D_SDK_VERSION) : nullptr;
    if (!d3d)
        return SYS_StrDup("Unknown");
    const UINT count = d3d->GetAdapterCount();
    DD_LOG("Direct3D adapters: %u", count);
    D3DADAPTER_IDENTIFIER9 id;
    for (UINT i = 0; i < count; i++) {
        ZeroMemory(&id, sizeof id);
        if (SUCCEEDED(d3d->GetAdapterIdentifier(i, 0, &id)))
            DD_LOG(" - %u: %s (%s)", i, id.Description, id.Driver);
    }
    // The loop leaves the last adapter's data in id, so it is cleared before adapter 0, the
    // default one, is asked again. An empty description counts as no name.
    ZeroMemory(&id, sizeof id);
    const bool named = count > 0 && SUCCEEDED(d3d->GetAdapterIdentifier(0, 0, &id)) && id.Description[0];
    d3d->Release();
    return SYS_StrDup(named ? id.Description : "Unknown");
}

int32_t ddCheckVideoMemory(void)
{
    if (!directDrawCreate)
        return 0;
    LPDIRECTDRAW dd = nullptr;
    HRESULT hr = directDrawCreate(hardwareOnly, &dd, nullptr);
    if (FAILED(hr) || !dd) {
        DD_LOG("Could not create Direct Draw Instance (%ld)", static_cast<long>(hr));
        return 0;
    }
    DDCAPS caps;
    ZeroMemory(&caps, sizeof caps);
    // DirectDraw checks dwSize to learn the structure's version, and GetCaps fails if it is not
    // set.
    caps.dwSize = sizeof caps;
    hr = dd->GetCaps(&caps, nullptr);
    if (FAILED(hr)) {
        DD_LOG("Could not get caps (%ld)", static_cast<long>(hr));
        dd->Release();
        return 0;
    }
    // Bytes to whole megabytes, rounded down: 536870912 >> 20 is 512. The source is a 32-bit
    // count, so the result is at most 4095.
    const int32_t totalMB = static_cast<int32_t>(caps.dwVidMemTotal >> 20);
    DD_LOG("Total video memory: %d MB", totalMB);
    DD_LOG("Free video memory: %d MB", static_cast<int32_t>(caps.dwVidMemFree >> 20));
    dd->Release();
    return totalMB;
}
