/* sys_str.h - string helpers, ISO 8859 to UCS conversion and Z blocks.
 *
 * Text helpers work in place on zero-terminated text and hand none back for none.
 * A Z block is a 12-byte little-endian header {uncompressed size, compressed size,
 * CRC-32 of the compressed bytes} followed by a zlib stream; packs and packed
 * textures store it, so its layout is fixed.
 */
#ifndef TVL_BASE_SYS_STR_H
#define TVL_BASE_SYS_STR_H

#include <cstdint>

/* Character sets of SYS_IConvToUCS: sources are numbered by their ISO 8859 part. */
#define SYS_CHARSET_ISO8859_1  1
#define SYS_CHARSET_ISO8859_2  2
#define SYS_CHARSET_ISO8859_4  4
#define SYS_CHARSET_ISO8859_5  5
#define SYS_CHARSET_ISO8859_9  9
#define SYS_CHARSET_ISO8859_10 10
#define SYS_CHARSET_ISO8859_13 13
#define SYS_CHARSET_ISO8859_14 14
#define SYS_CHARSET_ISO8859_15 15
#define SYS_CHARSET_UCS2       30 /* 2 bytes per character, big-endian */
#define SYS_CHARSET_UCS4       31 /* 4 bytes per character, big-endian */

#define SYS_ZBLOCK_HEADER      12 /* bytes in front of the zlib stream */
#define SYS_ZLEVEL_DEFAULT     9

/* Compression (Z blocks over zlib). */
int SYS_ZSetCompLevel(int level);
int SYS_ZCompress(const void* data, uint32_t length, uint8_t** block, uint32_t* blockLength);
/* blockLength is the number of bytes really present at block: the header's sizes are
 * checked against it, so a lying header never makes the reader run past the block. */
int SYS_ZUncompress(const void* block, uint32_t blockLength, uint8_t** data, uint32_t* dataLength);
uint32_t SYS_ZCrc32(const void* data, uint32_t length); /* 0xFFFFFFFF (-1) on failure */
uint32_t SYS_ZAdler(const void* data, uint32_t length); /* 0xFFFFFFFF (-1) on failure */

/* Text helpers. */
char* SYS_TrimLeft(char* text);
char* SYS_Trim(char* text);
char* SYS_StrSwap(char* text, char character, char replacement);
char* SYS_StrRep(const char* text, const char* search, const char* replacement);
char* SYS_StrLwr(char* text);
char* SYS_StrUpr(char* text);
int SYS_Items(const char* text, char separator);
/* out must hold strlen(text)+1 bytes; it may be text itself. */
char* SYS_Cut(const char* text, char* out, char separator, int index);
int SYS_Cuti(const char* text, char separator, int index);
unsigned int SYS_Cutu(const char* text, char separator, int index);
float SYS_Cutf(const char* text, char separator, int index);
/* out must hold 3*strlen(text)+1 bytes. */
char* SYS_Str2Uri(const char* text, char* out);
/* out must hold strlen(text)+1 bytes; it may be text itself. */
char* SYS_Uri2Str(const char* text, char* out);

/* Character-set conversion: writes count characters of 2 or 4 bytes (big-endian)
 * to out and their byte count to outLength. */
int SYS_IConvToUCS(int sourceSet, int targetSet, const uint8_t* bytes, uint32_t count, uint8_t* out,
                   uint32_t* outLength);

#endif
