/* dl-symbols.cpp - the module symbol table: the base library's operations by name, as
 * the module loader hands them to a plug-in's dllInit.
 */
#include "base/sys_dl.h"

#include <cstring>

#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_info.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_net.h"
#include "base/sys_str.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"
#include "base/sys_xml.h"

// Publishes the base library's functions by name, so that a plug-in can reach them without being
// linked against the library. The macro builds each row from one identifier, which gives both the
// text and the address, so the two cannot drift apart. SYS_BaseLookup searches the rows, and the
// module loader passes that function to a plug-in's dllInit. The addresses are stored without
// their types, so the plug-in must convert each one back to the function's exact type before
// calling it.
#define SYM(f) \
    { \
#f, reinterpret_cast < void*>(&f) \
    }

// The order of the rows does not matter to the lookup, but the empty row must stay last, because
// the search has no other end.
extern const SYS_Symbol_t SYS_BaseSymbols[] = {
    SYM(SYS_DbgSetFlag),    SYM(SYS_DbgLogFile),    SYM(SYS_DbgPrintf),    SYM(SYS_DbgLog),
    SYM(SYS_DetectSystem),  SYM(errClear),          SYM(errSetCallback),   SYM(errSetLastError),
    SYM(errSetLastErrorEx), SYM(errGetLastError),   SYM(SYS_DlOpen),       SYM(SYS_DlGetProc),
    SYM(SYS_DlClose),       SYM(SYS_DlGetList),     SYM(SYS_TimerGet),     SYM(SYS_TimerSetAdjust),
    SYM(SYS_TimerReset),    SYM(SYS_TimerPause),    SYM(SYS_Sleep),        SYM(SYS_MemInfo),
    SYM(_SYS_MemFree),      SYM(SYS_MemDump),       SYM(_SYS_MemGet),      SYM(_SYS_MemRealloc),
    SYM(SYS_MemSize),       SYM(_SYS_StrDup),       SYM(SYS_MemTotal),     SYM(SYS_MemAvail),
    SYM(SYS_GetCPU),        SYM(SYS_CfgGet),        SYM(SYS_CfgAdd),       SYM(SYS_CfgLoad),
    SYM(SYS_CfgSave),       SYM(SYS_FilePackOpen),  SYM(SYS_FileOpen),     SYM(SYS_FileSeek),
    SYM(SYS_FileRead),      SYM(SYS_FileWrite),     SYM(SYS_FileGetStr),   SYM(SYS_FilePutStr),
    SYM(SYS_FileClose),     SYM(SYS_FileExist),     SYM(SYS_FileSize),     SYM(SYS_PathSetHomeBase),
    SYM(SYS_PathGet),       SYM(SYS_MkDir),         SYM(SYS_Glob),         SYM(SYS_GlobFree),
    SYM(SYS_ZSetCompLevel), SYM(SYS_ZCompress),     SYM(SYS_ZUncompress),  SYM(SYS_ZCrc32),
    SYM(SYS_ZAdler),        SYM(SYS_TrimLeft),      SYM(SYS_StrSwap),      SYM(SYS_StrRep),
    SYM(SYS_StrLwr),        SYM(SYS_StrUpr),        SYM(SYS_Trim),         SYM(SYS_Items),
    SYM(SYS_Cut),           SYM(SYS_Cuti),          SYM(SYS_Cutu),         SYM(SYS_Cutf),
    SYM(SYS_Str2Uri),       SYM(SYS_Uri2Str),       SYM(SYS_GetString),    SYM(SYS_ThreadCreate),
    SYM(SYS_ThreadKill),    SYM(SYS_ThreadExit),    SYM(SYS_ThreadSelf),   SYM(SYS_MutexCreate),
    SYM(SYS_MutexDestroy),  SYM(SYS_MutexLock),     SYM(SYS_MutexUnlock),  SYM(SYS_IConvToUCS),
    SYM(SYS_LangSetFile),   SYM(SYS_LangGetPhrase), SYM(SYS_LangDestroy),  SYM(SYS_ListAddFirst),
    SYM(SYS_ListAddLast),   SYM(SYS_ListDelItem),   SYM(SYS_ListRemove),   SYM(SYS_SocketResolve),
    SYM(SYS_SocketNew),     SYM(SYS_SocketConnect), SYM(SYS_SocketListen), SYM(SYS_SocketAccept),
    SYM(SYS_SocketClear),   SYM(SYS_SocketClose),   SYM(SYS_SocketSend),   SYM(SYS_SocketRead),
    SYM(SYS_SocketFGets),   SYM(SYS_XMLOpen),       SYM(SYS_XMLClose),     SYM(SYS_XMLSetCB),
    SYM(SYS_XMLParse),      {nullptr, nullptr},
};

#undef SYM

// Stops the build when a row is added or dropped without this count being changed too: 97
// operations and the closing row make 98.
static_assert(sizeof(SYS_BaseSymbols) / sizeof(SYS_BaseSymbols[0]) == 98,
              "the symbol table holds 97 operations and the closing entry");

// Compares names exactly, case included, from the first row on. A null or unknown name gives null,
// so a plug-in can test for an operation before using it.
void* SYS_BaseLookup(const char* name)
{
    if (!name)
        return nullptr;
    for (const SYS_Symbol_t* s = SYS_BaseSymbols; s->name; s++)
        if (std::strcmp(s->name, name) == 0)
            return s->proc;
    return nullptr;
}
