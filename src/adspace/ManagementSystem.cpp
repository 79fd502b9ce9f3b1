#include "ManagementSystem.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

constexpr size_t MaxLocations = 64;
constexpr uint32_t KnownCallbacks = CT_CB_DISPLAY | CT_CB_CLICKTHROUGH;

// The callback table as CTTypes.h lays it out: two 32-bit fields, then slot i
// (a callback and its user value) for bit i of the mask.
constexpr size_t SlotOffset(int Slot)
{
    return 8 + size_t(Slot) * 2 * sizeof(void*);
}
static_assert(offsetof(CT_ALCALLBACKS, Mask) == 4);
static_assert(offsetof(CT_ALCALLBACKS, Display) == SlotOffset(0));
static_assert(offsetof(CT_ALCALLBACKS, DisplayUser) == SlotOffset(0) + sizeof(void*));
static_assert(offsetof(CT_ALCALLBACKS, ClickThrough) == SlotOffset(4));
static_assert(offsetof(CT_ALCALLBACKS, ClickThroughUser) == SlotOffset(4) + sizeof(void*));
static_assert(sizeof(CT_ALCALLBACKS) == SlotOffset(6));

} // namespace

ManagementSystem::ManagementSystem(std::shared_ptr<const HouseAdCatalogue> Ads) : Ads(std::move(Ads))
{
}

std::pair<CT_ALHANDLE, Outcome> ManagementSystem::Create(std::span<const uint32_t> Types, bool Rotate,
                                                         uint32_t Delivery, uint32_t Number, uint32_t Flags)
{
    const auto fail = [Number](CT_RESULT Code, const std::string& Reason) {
        return std::pair{CT_INVALID_ALHANDLE, Outcome{Code, std::to_string(Number) + ": " + Reason}};
    };
    for (const uint32_t type : Types) {
        if (!LocationTypeSize(type))
            return fail(CT_E_LOCATION_TYPE, "unknown location type " + std::to_string(type));
    }
    if (Delivery != CT_DELIVERY_CALLBACK)
        return fail(CT_E_ARGUMENT, "delivery " + std::to_string(Delivery) + " is not offered, only "
                                       + std::to_string(CT_DELIVERY_CALLBACK) + " (through the display callback)");
    if (Flags != 0)
        return fail(CT_E_ARGUMENT, "the flags must be 0");
    if (Locations.size() >= MaxLocations || NextHandle == CT_INVALID_ALHANDLE)
        return fail(CT_E_TOO_MANY, "too many ad locations");

    const CT_ALHANDLE handle = NextHandle++;
    Location& place = Locations[handle];
    place.Types.assign(Types.begin(), Types.end());
    place.Rotate = Rotate;
    place.Number = Number;
    return {handle, {}};
}

Outcome ManagementSystem::SetCallbacks(CT_ALHANDLE Handle, const CT_ALCALLBACKS* Callbacks)
{
    Location* const place = Find(Handle);
    if (place == nullptr)
        return BadHandle(Handle);
    if (Callbacks == nullptr)
        return {CT_E_CALLBACKS, ": no table given"};
    if (Callbacks->Size != sizeof(CT_ALCALLBACKS))
        return {CT_E_CALLBACKS,
                ": its size is " + std::to_string(Callbacks->Size) + ", not " + std::to_string(sizeof(CT_ALCALLBACKS))};
    if ((Callbacks->Mask & ~KnownCallbacks) != 0)
        return {CT_E_CALLBACKS, ": its mask " + std::to_string(Callbacks->Mask)
                                    + " names callbacks other than display (1) and click-through (16)"};
    if (((Callbacks->Mask & CT_CB_DISPLAY) && Callbacks->Display == nullptr)
        || ((Callbacks->Mask & CT_CB_CLICKTHROUGH) && Callbacks->ClickThrough == nullptr))
        return {CT_E_CALLBACKS, ": its mask names a callback the table does not hold"};
    place->Callbacks = *Callbacks;
    return {};
}

uint32_t ManagementSystem::Status(CT_ALHANDLE Handle) const
{
    const auto found = Locations.find(Handle);
    return found == Locations.end() ? 0 : found->second.Status;
}

Outcome ManagementSystem::SetStatus(CT_ALHANDLE Handle, uint32_t Status)
{
    Location* const place = Find(Handle);
    if (place == nullptr)
        return BadHandle(Handle);
    place->Status = Status;
    return {};
}

Outcome ManagementSystem::Destroy(CT_ALHANDLE Handle)
{
    if (Locations.erase(Handle) == 0)
        return BadHandle(Handle);
    return {};
}

void ManagementSystem::Progress(Clock::time_point Now, Clock::duration RotationPeriod)
{
    std::vector<CT_ALHANDLE> handles;
    for (const auto& entry : Locations)
        handles.push_back(entry.first);
    for (const CT_ALHANDLE handle : handles) {
        // An earlier callback may have destroyed this location.
        Location* const place = Find(handle);
        if (place == nullptr || !(place->Status & CT_ALSTATUS_ACTIVE) || !(place->Callbacks.Mask & CT_CB_DISPLAY))
            continue;
        const std::vector<const HouseAd*> choice = AdsFor(*place);
        if (choice.empty() || !Due(*place, choice.size(), Now, RotationPeriod))
            continue;
        // Locations numbered one apart start one ad apart and keep that distance.
        const HouseAd& ad = *choice[(uint64_t{place->Number} + place->Deliveries) % choice.size()];
        const uint32_t delivery = ++place->Deliveries;
        place->CurrentAd = ad.Id;
        place->LastDelivery = Now;
        place->LastResult.reset();
        const CT_ALCALLBACKS callbacks = place->Callbacks;
        const CT_CONTENT content{ad.File.data(), ad.File.size()};
        callbacks.Display(handle, ad.Id, &content, CT_CONTENT_PICTURE, ad.Size.Width, ad.Size.Height, delivery, 0,
                          callbacks.DisplayUser);
    }
}

Outcome ManagementSystem::DisplayResult(CT_ALHANDLE Handle, int32_t Result)
{
    Location* const place = Find(Handle);
    if (place == nullptr)
        return BadHandle(Handle);
    if (Result != CT_DISPLAY_SHOWN && Result != CT_DISPLAY_SHOWN_IN_PART && Result != CT_DISPLAY_NOT_SHOWN)
        return {CT_E_ARGUMENT, ": display result " + std::to_string(Result) + " is none of 0, 1 and 3"};
    place->LastResult = Result;
    return {};
}

Outcome ManagementSystem::Click(CT_ALHANDLE Handle)
{
    Location* const place = Find(Handle);
    if (place == nullptr)
        return BadHandle(Handle);
    if (place->CurrentAd == 0 || !(place->Callbacks.Mask & CT_CB_CLICKTHROUGH))
        return {};
    const CT_ALCALLBACKS callbacks = place->Callbacks;
    callbacks.ClickThrough(Handle, place->CurrentAd, callbacks.ClickThroughUser);
    return {};
}

const char* ManagementSystem::ClickThroughUrl(uint32_t AdId) const
{
    const HouseAd* const ad = Ads->Find(AdId);
    return ad == nullptr || ad->ClickThroughUrl.empty() ? nullptr : ad->ClickThroughUrl.c_str();
}

ManagementSystem::Location* ManagementSystem::Find(CT_ALHANDLE Handle)
{
    const auto found = Locations.find(Handle);
    return found == Locations.end() ? nullptr : &found->second;
}

Outcome ManagementSystem::BadHandle(CT_ALHANDLE Handle)
{
    return {CT_E_BAD_HANDLE, ": no location has handle " + std::to_string(Handle)};
}

std::vector<const HouseAd*> ManagementSystem::AdsFor(const Location& Place) const
{
    std::vector<const HouseAd*> choice;
    for (const HouseAd& ad : Ads->Ads()) {
        if (std::ranges::find(Place.Types, ad.Type) != Place.Types.end())
            choice.push_back(&ad);
    }
    return choice;
}

bool ManagementSystem::Due(const Location& Place, size_t AdCount, Clock::time_point Now, Clock::duration RotationPeriod)
{
    if (!Place.LastDelivery)
        return true;
    if (!Place.Rotate || Now - *Place.LastDelivery < RotationPeriod)
        return false;
    // A single ad is offered again only when it could not be shown.
    return AdCount > 1 || Place.LastResult == CT_DISPLAY_NOT_SHOWN;
}
