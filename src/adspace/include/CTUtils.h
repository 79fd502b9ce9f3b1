/* Pictures and the ad folder. */
#pragma once

#include "CTTypes.h"

CT_EXTERN_C_BEGIN

/* Reads a picture source (an 8-bit Windows bitmap file with a colour table,
 * bottom-up or top-down, uncompressed) into a newly allocated packed bitmap
 * (see CT_BITMAPINFOHEADER). Answers null for a missing source and for any
 * file that is damaged, of another kind, or larger than 4096 x 4096. */
CT_API CT_BITMAPINFOHEADER* CT_UtilReadBMZ(const CT_CONTENT* Source);

/* Releases a picture from CT_UtilReadBMZ; null is ignored. */
CT_API void CT_UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture);

/* The folder the next CT_PushInit reads its ads from, in UTF-8 (so that any
 * folder name reaches the library on Windows too); null restores the
 * default, the folder "Ads" beside the program's executable (or, when there
 * is none, ../share/lexigrove/Ads from it). */
CT_API void CT_UtilSetAdFolder(const char* Folder);

CT_EXTERN_C_END
