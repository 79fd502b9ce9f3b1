/* The management system: ad locations, the rotation of their pictures and
 * click-through. Callbacks run on the caller's thread, from within
 * CT_MgmtProgress (display) and CT_MgmtALClick (click-through); they may call
 * every function here except CT_MgmtShutdown. */
#pragma once

#include "CTTypes.h"

CT_EXTERN_C_BEGIN

/* Starts the management system; the push system must be running. Arguments
 * as for CT_PushInit. */
CT_API CT_RESULT CT_MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version);

/* A readable text for a result code; never null. */
CT_API const char* CT_MgmtGetErrorString(CT_RESULT Code);

/* The detail of the last failed call to the management system, or "". After a
 * call that answers a code it is worded to follow the text of that code
 * (": ..."); after CT_MgmtCreateAL3 it names the location by its number and
 * gives the reason ("5: unknown location type 12"). Kept until the next
 * failure or CT_MgmtShutdown. */
CT_API const char* CT_MgmtGetLibError(void);

/* Creates an inactive location that shows ads of any of the TypeCount (1 to
 * 16) location types at Types. Rotate: change the picture every few seconds
 * rather than keep the first. Delivery: CT_DELIVERY_CALLBACK. Number: the
 * location's place among the program's locations; locations of one type show
 * different ads when their numbers differ by less than the number of ads.
 * Flags: 0. Answers CT_INVALID_ALHANDLE on failure. */
CT_API CT_ALHANDLE CT_MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery,
                                    uint32_t Number, uint32_t Flags);

/* Registers the location's callbacks; the table is copied. */
CT_API CT_RESULT CT_MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks);

/* The location's status bits (CT_ALSTATUS_ACTIVE); 0 for a bad handle. */
CT_API uint32_t CT_MgmtGetALStatus(CT_ALHANDLE Location);
CT_API CT_RESULT CT_MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status);

CT_API CT_RESULT CT_MgmtDestroyAL(CT_ALHANDLE Location);

/* Does the pending work: gives every active location with a display callback
 * its first picture at once, and its next one each rotation period. Call it
 * often (every 50 ms or so). */
CT_API void CT_MgmtProgress(void);

/* The time a picture stays before the next one replaces it; 0 replaces it at
 * every CT_MgmtProgress. Six seconds unless changed. */
CT_API void CT_MgmtSetRotationPeriod(uint32_t Milliseconds);

/* How the location's last picture was shown: CT_DISPLAY_SHOWN,
 * CT_DISPLAY_SHOWN_IN_PART or CT_DISPLAY_NOT_SHOWN. A location whose only
 * picture was not shown gets it again after the rotation period. */
CT_API CT_RESULT CT_MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result);

/* A click on the location: calls its click-through callback with the ad it
 * shows, if it shows one. */
CT_API CT_RESULT CT_MgmtALClick(CT_ALHANDLE Location);

/* The address an ad leads to, or null when the ad is unknown or has none.
 * The library does not check the address. Valid until the management system
 * stops. */
CT_API const char* CT_MgmtGetAdClickThroughURL(uint32_t AdId);

/* Destroys every location and stops the management system. */
CT_API void CT_MgmtShutdown(void);

CT_EXTERN_C_END
