/* sys_info.h - system and processor detection.
 *
 * The machine's description (OS type, distribution, kernel version, memory) written to
 * the log at start-up, and the process-wide processor record with its instruction-set
 * flags and measured clock rate.
 */
#ifndef TVL_BASE_SYS_INFO_H
#define TVL_BASE_SYS_INFO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Processor record; field order as the library has always had it. */
typedef struct SYS_CPU_s {
    uint32_t family; /* base family, or 15 + extended family */
    uint32_t model;  /* base model (bits 4-7 of the signature) */
    uint32_t stepping;
    int32_t mmx;
    int32_t mmxext;
    int32_t amd3dnow;
    int32_t amd3dnowext;
    int32_t sse;
    int32_t sse2;
    int32_t sse3;
    int32_t tsc;        /* time-stamp counter present */
    float SYS_CpuSpeed; /* measured clock rate in MHz, 0 without a time-stamp counter */
    char name[256];     /* "<vendor> <model><speed suffix>", empty for unknown vendors */
} SYS_CPU_t, *SYS_PCPU_t;

/* SYS_GetString kinds. */
enum {
    SYS_STRING_OSTYPE = 0,
    SYS_STRING_DISTRIB = 1,
    SYS_STRING_KERNEL = 2,
    SYS_STRING_CPUNAME = 3,
    SYS_STRING_CPUSPEED = 4,
    SYS_STRING_CPU = 5 /* the processor record itself (cast the result to SYS_PCPU_t) */
};

/* Builds the system description, logs it and runs SYS_GetCPU. Returns 0. */
int SYS_DetectSystem(void);

/* Detects the processor once and returns the process-wide record; later calls return it
 * at once. None (error 100) when the processor has no identification instruction. */
SYS_PCPU_t SYS_GetCPU(void);

/* Description texts by kind (see the enum above); kind 4 lives in a shared buffer.
 * Any other kind: error 10, none. */
char* SYS_GetString(int kind);

/* The processor's name as detection builds it: "<short vendor> <model text><suffix>", the
 * suffix " %.2f MHz" only when haveSpeed is set; empty for a vendor not in the table.
 * vendorId holds the twelve vendor characters of leaf 0, signature is EAX of leaf 1. */
void SYS_CpuFriendlyName(char* out, size_t size, const char* vendorId, uint32_t signature, float speed, int haveSpeed);

/* Frees the system-description texts (part of SYS_BaseDone). Returns 0. */
int SYS_InfoDone(void);

#ifdef __cplusplus
}
#endif

#endif
