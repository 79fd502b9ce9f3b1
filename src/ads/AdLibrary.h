#pragma once

#include "CTTypes.h"

// The ad library's functions as TAdManager uses them. LinkedAdLibrary calls
// the library the program is linked with; tests put a scripted one in its place.
class AdLibrary
{
public:
    virtual ~AdLibrary() = default;

    virtual CT_RESULT PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version) = 0;
    virtual const char* PushGetErrorString(CT_RESULT Code) = 0;
    virtual const char* PushGetLibError() = 0;
    virtual void PushShutdown() = 0;

    virtual CT_RESULT MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version) = 0;
    virtual const char* MgmtGetErrorString(CT_RESULT Code) = 0;
    virtual const char* MgmtGetLibError() = 0;
    virtual CT_ALHANDLE MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery,
                                      uint32_t Number, uint32_t Flags) = 0;
    virtual CT_RESULT MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks) = 0;
    virtual uint32_t MgmtGetALStatus(CT_ALHANDLE Location) = 0;
    virtual CT_RESULT MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status) = 0;
    virtual CT_RESULT MgmtDestroyAL(CT_ALHANDLE Location) = 0;
    virtual void MgmtProgress() = 0;
    virtual CT_RESULT MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result) = 0;
    virtual CT_RESULT MgmtALClick(CT_ALHANDLE Location) = 0;
    virtual const char* MgmtGetAdClickThroughURL(uint32_t AdId) = 0;
    virtual void MgmtShutdown() = 0;

    virtual CT_BITMAPINFOHEADER* UtilReadBMZ(const CT_CONTENT* Source) = 0;
    virtual void UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture) = 0;
};
