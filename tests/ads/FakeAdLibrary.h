#pragma once

#include "AdLibrary.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <optional>

// A scripted ad library: answers as the test sets it up and records every
// call in order. Location handles are 10 + the location number.
class FakeAdLibrary final : public AdLibrary
{
public:
    // The script and the record, kept by the test so that they outlive the
    // manager that owns the library.
    struct State {
        CT_RESULT PushInitResult = 0;
        CT_RESULT MgmtInitResult = 0;
        // The location numbers whose creation, or registration of callbacks, fails.
        std::optional<uint32_t> CreationFailsFor;
        std::optional<uint32_t> CallbacksFailFor;
        // What UtilReadBMZ gives (nothing when empty) and MgmtGetAdClickThroughURL.
        QByteArray Picture;
        std::optional<QByteArray> ClickThroughUrl;

        QStringList Calls;
        QMap<CT_ALHANDLE, CT_ALCALLBACKS> Tables;
        QMap<CT_ALHANDLE, uint32_t> Statuses;
        QList<QPair<CT_ALHANDLE, int32_t>> DisplayResults;
        int PicturesHeld = 0;

        // Calls the display callback of a location as the library would;
        // with a source, unless told otherwise.
        int32_t Deliver(uint32_t Number, int32_t Kind, bool WithSource = true);
        // The calls from the first one that starts with Prefix on.
        QStringList CallsFrom(const QString& Prefix) const;
    };

    static CT_ALHANDLE HandleOf(uint32_t Number) { return 10 + Number; }

    explicit FakeAdLibrary(State& Scene) : S(Scene) {}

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

private:
    State& S;
    QByteArray ErrorText;
};
