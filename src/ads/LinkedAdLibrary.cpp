#include "LinkedAdLibrary.h"

#include "CTMgmt.h"
#include "CTPush.h"
#include "CTUtils.h"

CT_RESULT LinkedAdLibrary::PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    return CT_PushInit(ApplicationId, AccessCode, Version);
}

const char* LinkedAdLibrary::PushGetErrorString(CT_RESULT Code)
{
    return CT_PushGetErrorString(Code);
}

const char* LinkedAdLibrary::PushGetLibError()
{
    return CT_PushGetLibError();
}

void LinkedAdLibrary::PushShutdown()
{
    CT_PushShutdown();
}

CT_RESULT LinkedAdLibrary::MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    return CT_MgmtInit(ApplicationId, AccessCode, Version);
}

const char* LinkedAdLibrary::MgmtGetErrorString(CT_RESULT Code)
{
    return CT_MgmtGetErrorString(Code);
}

const char* LinkedAdLibrary::MgmtGetLibError()
{
    return CT_MgmtGetLibError();
}

CT_ALHANDLE LinkedAdLibrary::MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery,
                                           uint32_t Number, uint32_t Flags)
{
    return CT_MgmtCreateAL3(Types, TypeCount, Rotate, Delivery, Number, Flags);
}

CT_RESULT LinkedAdLibrary::MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks)
{
    return CT_MgmtSetALCallbacks(Location, Callbacks);
}

uint32_t LinkedAdLibrary::MgmtGetALStatus(CT_ALHANDLE Location)
{
    return CT_MgmtGetALStatus(Location);
}

CT_RESULT LinkedAdLibrary::MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status)
{
    return CT_MgmtSetALStatus(Location, Status);
}

CT_RESULT LinkedAdLibrary::MgmtDestroyAL(CT_ALHANDLE Location)
{
    return CT_MgmtDestroyAL(Location);
}

void LinkedAdLibrary::MgmtProgress()
{
    CT_MgmtProgress();
}

CT_RESULT LinkedAdLibrary::MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result)
{
    return CT_MgmtALDisplayResult(Location, Result);
}

CT_RESULT LinkedAdLibrary::MgmtALClick(CT_ALHANDLE Location)
{
    return CT_MgmtALClick(Location);
}

const char* LinkedAdLibrary::MgmtGetAdClickThroughURL(uint32_t AdId)
{
    return CT_MgmtGetAdClickThroughURL(AdId);
}

void LinkedAdLibrary::MgmtShutdown()
{
    CT_MgmtShutdown();
}

CT_BITMAPINFOHEADER* LinkedAdLibrary::UtilReadBMZ(const CT_CONTENT* Source)
{
    return CT_UtilReadBMZ(Source);
}

void LinkedAdLibrary::UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture)
{
    CT_UtilFreeBMZ(Picture);
}
