#include "FakeAdLibrary.h"

#include <cstdlib>
#include <cstring>

namespace {

// The ad id the fake's click-through callback passes on.
constexpr uint32_t ClickedAd = 77;

const CT_CONTENT Content{reinterpret_cast<const unsigned char*>("picture"), 7};

} // namespace

int32_t FakeAdLibrary::State::Deliver(uint32_t Number, int32_t Kind, bool WithSource)
{
    const CT_ALHANDLE handle = HandleOf(Number);
    const CT_ALCALLBACKS& table = Tables[handle];
    return table.Display(handle, 1, WithSource ? &Content : nullptr, Kind, 0, 0, 1, 0, table.DisplayUser);
}

QStringList FakeAdLibrary::State::CallsFrom(const QString& Prefix) const
{
    for (qsizetype i = 0; i < Calls.size(); ++i) {
        if (Calls[i].startsWith(Prefix))
            return Calls.mid(i);
    }
    return {};
}

CT_RESULT FakeAdLibrary::PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    S.Calls << QString("PushInit %1 %2 %3").arg(ApplicationId, AccessCode).arg(Version);
    return S.PushInitResult;
}

const char* FakeAdLibrary::PushGetErrorString(CT_RESULT Code)
{
    S.Calls << QString("PushGetErrorString %1").arg(Code);
    ErrorText = "push error " + QByteArray::number(Code);
    return ErrorText.constData();
}

const char* FakeAdLibrary::PushGetLibError()
{
    S.Calls << "PushGetLibError";
    return " (push detail)";
}

void FakeAdLibrary::PushShutdown()
{
    S.Calls << "PushShutdown";
}

CT_RESULT FakeAdLibrary::MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    S.Calls << QString("MgmtInit %1 %2 %3").arg(ApplicationId, AccessCode).arg(Version);
    return S.MgmtInitResult;
}

const char* FakeAdLibrary::MgmtGetErrorString(CT_RESULT Code)
{
    S.Calls << QString("MgmtGetErrorString %1").arg(Code);
    ErrorText = "management error " + QByteArray::number(Code);
    return ErrorText.constData();
}

const char* FakeAdLibrary::MgmtGetLibError()
{
    S.Calls << "MgmtGetLibError";
    return " (management detail)";
}

CT_ALHANDLE FakeAdLibrary::MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery,
                                         uint32_t Number, uint32_t Flags)
{
    S.Calls << QString("MgmtCreateAL3 type %1 count %2 rotate %3 delivery %4 number %5 flags %6")
                   .arg(Types[0])
                   .arg(TypeCount)
                   .arg(Rotate)
                   .arg(Delivery)
                   .arg(Number)
                   .arg(Flags);
    return S.CreationFailsFor == Number ? CT_INVALID_ALHANDLE : HandleOf(Number);
}

CT_RESULT FakeAdLibrary::MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks)
{
    S.Calls << QString("MgmtSetALCallbacks %1").arg(Location);
    if (S.CallbacksFailFor && Location == HandleOf(*S.CallbacksFailFor))
        return 9;
    S.Tables[Location] = *Callbacks;
    return 0;
}

uint32_t FakeAdLibrary::MgmtGetALStatus(CT_ALHANDLE Location)
{
    S.Calls << QString("MgmtGetALStatus %1").arg(Location);
    return S.Statuses.value(Location);
}

CT_RESULT FakeAdLibrary::MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status)
{
    S.Calls << QString("MgmtSetALStatus %1 %2").arg(Location).arg(Status);
    S.Statuses[Location] = Status;
    return 0;
}

CT_RESULT FakeAdLibrary::MgmtDestroyAL(CT_ALHANDLE Location)
{
    S.Calls << QString("MgmtDestroyAL %1").arg(Location);
    return 0;
}

void FakeAdLibrary::MgmtProgress()
{
    // Ticks come from the timer at any moment: they are counted, not listed.
    if (S.Calls.isEmpty() || S.Calls.last() != "MgmtProgress")
        S.Calls << "MgmtProgress";
}

CT_RESULT FakeAdLibrary::MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result)
{
    S.DisplayResults.append({Location, Result});
    return 0;
}

CT_RESULT FakeAdLibrary::MgmtALClick(CT_ALHANDLE Location)
{
    S.Calls << QString("MgmtALClick %1").arg(Location);
    const CT_ALCALLBACKS& table = S.Tables[Location];
    table.ClickThrough(Location, ClickedAd, table.ClickThroughUser);
    return 0;
}

const char* FakeAdLibrary::MgmtGetAdClickThroughURL(uint32_t AdId)
{
    S.Calls << QString("MgmtGetAdClickThroughURL %1").arg(AdId);
    return S.ClickThroughUrl ? S.ClickThroughUrl->constData() : nullptr;
}

void FakeAdLibrary::MgmtShutdown()
{
    S.Calls << "MgmtShutdown";
}

CT_BITMAPINFOHEADER* FakeAdLibrary::UtilReadBMZ(const CT_CONTENT* Source)
{
    S.Calls << QString("UtilReadBMZ %1").arg(Source == &Content);
    if (S.Picture.isEmpty())
        return nullptr;
    void* const block = std::malloc(size_t(S.Picture.size()));
    std::memcpy(block, S.Picture.constData(), size_t(S.Picture.size()));
    ++S.PicturesHeld;
    return static_cast<CT_BITMAPINFOHEADER*>(block);
}

void FakeAdLibrary::UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture)
{
    S.Calls << "UtilFreeBMZ";
    --S.PicturesHeld;
    std::free(Picture);
}
