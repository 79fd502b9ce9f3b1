// The exported C functions of the ad library.

#include "CTError.h"
#include "CTMgmt.h"
#include "CTPush.h"
#include "CTUtils.h"

#include "Credentials.h"
#include "HouseAdCatalogue.h"
#include "ManagementSystem.h"
#include "PictureReader.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

struct LibraryState {
    bool PushStarted = false;
    std::shared_ptr<const HouseAdCatalogue> PushAds;
    std::unique_ptr<ManagementSystem> Management;
    std::string PushDetail;
    std::string ManagementDetail;
    std::optional<std::filesystem::path> AdFolder;
    std::chrono::milliseconds RotationPeriod{6000};
};

LibraryState& State()
{
    static LibraryState state;
    return state;
}

// Runs an operation at the C boundary: the detail of a failure is kept for
// GetLibError until the next failure, and no exception leaves the library.
// What can still throw here is memory allocation.
template <typename Operation>
CT_RESULT Run(std::string& Detail, Operation&& Perform)
{
    try {
        const Outcome outcome = Perform();
        if (outcome.Failed())
            Detail = outcome.Detail;
        return outcome.Code;
    } catch (const std::exception&) {
        Detail.clear();
        return CT_E_NO_MEMORY;
    }
}

// Runs an operation on the management system, when it is running.
template <typename Operation>
CT_RESULT RunManagement(Operation&& Perform)
{
    LibraryState& state = State();
    return Run(state.ManagementDetail, [&]() -> Outcome {
        if (!state.Management)
            return {CT_E_NOT_STARTED, ""};
        return Perform(*state.Management);
    });
}

const char* ErrorText(CT_RESULT Code)
{
    switch (Code) {
    case CT_OK:
        return "no error";
    case CT_E_ALREADY_STARTED:
        return "already started";
    case CT_E_NOT_STARTED:
        return "not started";
    case CT_E_APPLICATION_ID:
        return "missing or malformed application identifier";
    case CT_E_ACCESS_CODE:
        return "missing or malformed access code";
    case CT_E_VERSION:
        return "unsupported interface version";
    case CT_E_BAD_HANDLE:
        return "bad location handle";
    case CT_E_LOCATION_TYPE:
        return "unknown location type";
    case CT_E_ARGUMENT:
        return "bad argument";
    case CT_E_CALLBACKS:
        return "bad callback table";
    case CT_E_NO_MEMORY:
        return "out of memory";
    case CT_E_TOO_MANY:
        return "too many ad locations";
    default:
        return "unknown error code";
    }
}

} // namespace

CT_RESULT CT_PushInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    LibraryState& state = State();
    return Run(state.PushDetail, [&]() -> Outcome {
        if (state.PushStarted)
            return {CT_E_ALREADY_STARTED, ""};
        Outcome checked = CheckCredentials(ApplicationId, AccessCode, Version);
        if (checked.Failed())
            return checked;
        state.PushAds = std::make_shared<const HouseAdCatalogue>(
            HouseAdCatalogue::Load(state.AdFolder.value_or(HouseAdCatalogue::DefaultFolder())));
        state.PushStarted = true;
        return {};
    });
}

const char* CT_PushGetErrorString(CT_RESULT Code)
{
    return ErrorText(Code);
}

const char* CT_PushGetLibError(void)
{
    return State().PushDetail.c_str();
}

void CT_PushShutdown(void)
{
    LibraryState& state = State();
    state.PushAds.reset();
    state.PushStarted = false;
    state.PushDetail.clear();
}

CT_RESULT CT_MgmtInit(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    LibraryState& state = State();
    return Run(state.ManagementDetail, [&]() -> Outcome {
        if (state.Management)
            return {CT_E_ALREADY_STARTED, ""};
        Outcome checked = CheckCredentials(ApplicationId, AccessCode, Version);
        if (checked.Failed())
            return checked;
        if (!state.PushStarted)
            return {CT_E_NOT_STARTED, ": the push system must be started first"};
        state.Management = std::make_unique<ManagementSystem>(state.PushAds);
        return {};
    });
}

const char* CT_MgmtGetErrorString(CT_RESULT Code)
{
    return ErrorText(Code);
}

const char* CT_MgmtGetLibError(void)
{
    return State().ManagementDetail.c_str();
}

CT_ALHANDLE CT_MgmtCreateAL3(const uint32_t* Types, uint32_t TypeCount, bool Rotate, uint32_t Delivery, uint32_t Number,
                             uint32_t Flags)
{
    constexpr uint32_t MaxTypes = 16;
    LibraryState& state = State();
    CT_ALHANDLE handle = CT_INVALID_ALHANDLE;
    // No code goes back from here, so the detail names the location.
    Run(state.ManagementDetail, [&]() -> Outcome {
        const std::string location = std::to_string(Number) + ": ";
        if (!state.Management)
            return {CT_E_NOT_STARTED, location + "the management system is not started"};
        if (Types == nullptr || TypeCount == 0 || TypeCount > MaxTypes)
            return {CT_E_ARGUMENT, location + "give 1 to 16 location types"};
        auto [created, outcome] =
            state.Management->Create(std::span(Types, TypeCount), Rotate, Delivery, Number, Flags);
        handle = created;
        return outcome;
    });
    return handle;
}

CT_RESULT CT_MgmtSetALCallbacks(CT_ALHANDLE Location, const CT_ALCALLBACKS* Callbacks)
{
    return RunManagement([&](ManagementSystem& Management) { return Management.SetCallbacks(Location, Callbacks); });
}

uint32_t CT_MgmtGetALStatus(CT_ALHANDLE Location)
{
    const LibraryState& state = State();
    return state.Management ? state.Management->Status(Location) : 0;
}

CT_RESULT CT_MgmtSetALStatus(CT_ALHANDLE Location, uint32_t Status)
{
    return RunManagement([&](ManagementSystem& Management) { return Management.SetStatus(Location, Status); });
}

CT_RESULT CT_MgmtDestroyAL(CT_ALHANDLE Location)
{
    return RunManagement([&](ManagementSystem& Management) { return Management.Destroy(Location); });
}

void CT_MgmtProgress(void)
{
    const std::chrono::milliseconds period = State().RotationPeriod;
    RunManagement([&](ManagementSystem& Management) {
        Management.Progress(ManagementSystem::Clock::now(), period);
        return Outcome{};
    });
}

void CT_MgmtSetRotationPeriod(uint32_t Milliseconds)
{
    State().RotationPeriod = std::chrono::milliseconds(Milliseconds);
}

CT_RESULT CT_MgmtALDisplayResult(CT_ALHANDLE Location, int32_t Result)
{
    return RunManagement([&](ManagementSystem& Management) { return Management.DisplayResult(Location, Result); });
}

CT_RESULT CT_MgmtALClick(CT_ALHANDLE Location)
{
    return RunManagement([&](ManagementSystem& Management) { return Management.Click(Location); });
}

const char* CT_MgmtGetAdClickThroughURL(uint32_t AdId)
{
    const LibraryState& state = State();
    return state.Management ? state.Management->ClickThroughUrl(AdId) : nullptr;
}

void CT_MgmtShutdown(void)
{
    LibraryState& state = State();
    state.Management.reset();
    state.ManagementDetail.clear();
}

CT_BITMAPINFOHEADER* CT_UtilReadBMZ(const CT_CONTENT* Source)
{
    if (Source == nullptr || Source->Data == nullptr)
        return nullptr;
    try {
        const std::optional<PackedBitmap> picture = ReadPackedBitmap(std::span(Source->Data, Source->Size));
        if (!picture)
            return nullptr;
        void* const block = std::malloc(picture->Bytes.size());
        if (block != nullptr)
            std::memcpy(block, picture->Bytes.data(), picture->Bytes.size());
        return static_cast<CT_BITMAPINFOHEADER*>(block);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CT_UtilFreeBMZ(CT_BITMAPINFOHEADER* Picture)
{
    std::free(Picture);
}

void CT_UtilSetAdFolder(const char* Folder)
{
    try {
        if (Folder == nullptr)
            State().AdFolder.reset();
        else
            State().AdFolder = std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(Folder)));
    } catch (const std::exception&) {
        // Out of memory: the folder stays as it was.
    }
}
