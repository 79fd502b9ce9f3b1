#pragma once

#include "AdLibrary.h"

// The ad library the program is linked with (adspace).
class LinkedAdLibrary final : public AdLibrary
{
public:
    CT_RESULT PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version) override;
    const char* PushGetErrorString(CT_RESULT Code) override;
    const char* PushGetLibError() override;
    void PushShutdown() override;

    CT_RESULT MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version) override;
    const char* MgmtGetErrorString(CT_RESULT Code) override;
    const char* MgmtGetLibError() override;
    CT_ALHANDLE MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery,
                              uint32_t Number, uint32_t Flags) override;
    CT_RESULT MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks) override;
    uint32_t MgmtGetALStatus(CT_ALHANDLE Location) override;
    CT_RESULT MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status) override;
    CT_RESULT MgmtDestroyAL(CT_ALHANDLE Location) override;
    void MgmtProgress() override;
    CT_RESULT MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result) override;
    CT_RESULT MgmtALClick(CT_ALHANDLE Location) override;
    const char* MgmtGetAdClickThroughURL(uint32_t AdId) override;
    void MgmtShutdown() override;

    CT_BITMAPINFOHEADER* UtilReadBMZ(const CT_CONTENT* Source) override;
    void UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture) override;
};
