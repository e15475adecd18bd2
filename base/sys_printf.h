/* sys_printf.h - SYS_PRINTF_LIKE, the compiler's printf checks on a function's format. */
#ifndef TVL_BASE_SYS_PRINTF_H
#define TVL_BASE_SYS_PRINTF_H

/* mingw's C++ runtime formats as C99 does (%zu, %lld), which its default "printf"
 * archetype, Microsoft's, would call wrong. */
#if defined(__MINGW32__) && !defined(__clang__)
#define SYS_PRINTF_LIKE(fmtArg, firstArg) __attribute__((format(gnu_printf, fmtArg, firstArg)))
#else
#define SYS_PRINTF_LIKE(fmtArg, firstArg) __attribute__((format(printf, fmtArg, firstArg)))
#endif

#endif
