/* vorbis_check.h - the headers of every Vorbis stream in an Ogg file, read before the
 * decoder is given the file (libvorbisfile; stb_vorbis on Windows): libvorbis 1.3.7
 * accepts some damaged setup headers that later stop the decoder (a division by a codebook
 * dimension of 0, an endless loop while it builds a lattice codebook), so such a file is
 * refused here instead.
 */
#ifndef TVL_SOUND_VORBIS_CHECK_H
#define TVL_SOUND_VORBIS_CHECK_H

#include "base/sys_file.h"

/* 0 when the headers of every Vorbis stream that begins anywhere in the file (a page with
 * a good CRC, the first of its stream, carrying an identification header: every link of a
 * chain, wherever a reader could find it) are whole and safe to decode; -1 when one is
 * not, or cannot be read whole, or the file holds no Vorbis stream. The file position is
 * left anywhere. */
int VorbisCheckFile(SYS_File_t* file);

#endif
