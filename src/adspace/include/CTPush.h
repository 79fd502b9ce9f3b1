/* The push system: the source of the ads. This library's ads are house ads,
 * read from the folder "Ads" beside the program when the push system starts
 * (CT_UtilSetAdFolder chooses another folder). */
#pragma once

#include "CTTypes.h"

CT_EXTERN_C_BEGIN

/* Starts the push system. ApplicationId: 6 letters or digits; AccessCode: 4
 * lower-case letters followed by 5 digits; Version: CT_INTERFACE_VERSION.
 * A missing or empty ad folder is no error: there are just no ads. */
CT_API CT_RESULT CT_PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version);

/* A readable text for a result code; never null. */
CT_API const char* CT_PushGetErrorString(CT_RESULT Code);

/* The detail of the last failed call to the push system, worded to follow the
 * text of its code (": ..."), or "" when there is none. Kept until the next
 * failure or CT_PushShutdown. */
CT_API const char* CT_PushGetLibError(void);

/* Stops the push system. A running management system keeps the ads it has. */
CT_API void CT_PushShutdown(void);

CT_EXTERN_C_END
