/* sys.h - public interface of the Tarvolin base runtime.
 *
 * One header for callers; the declarations live in one header per module so that
 * each module's interface sits beside its source.
 */
#ifndef TVL_BASE_SYS_H
#define TVL_BASE_SYS_H

#include "base/sys_bail.h"   /* failure paths and call-site log lines */
#include "base/sys_cfg.h"    /* option store, configuration files */
#include "base/sys_list.h"   /* linked lists, phrase files */
#include "base/sys_log.h"    /* logging, debug flags, last-error code */
#include "base/sys_mem.h"    /* tracked memory */
#include "base/sys_str.h"    /* string helpers, character sets, Z blocks */
#include "base/sys_thread.h" /* threads and mutexes */
#include "base/sys_time.h"   /* timer */
#if __has_include("base/sys_file.h")
#include "base/sys_file.h" /* file layer, directory packs, pack archives, paths */
#endif
#if __has_include("base/sys_main.h")
#include "base/sys_main.h" /* start-up, registry, symbol table, fatal-error report */
#endif
#if __has_include("base/sys_dl.h")
#include "base/sys_dl.h" /* module loader */
#endif
#if __has_include("base/sys_xml.h")
#include "base/sys_xml.h" /* XML reader */
#endif
#if __has_include("base/sys_net.h")
#include "base/sys_net.h" /* TCP sockets */
#endif
#if __has_include("base/sys_process.h")
#include "base/sys_process.h" /* child processes */
#endif
#if __has_include("base/sys_info.h")
#include "base/sys_info.h" /* system and processor detection */
#endif

#endif
