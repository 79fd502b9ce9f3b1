#pragma once

#include "CTTypes.h"
#include "HouseAdCatalogue.h"
#include "Outcome.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The ad locations of a running management system and the rotation of their
// pictures. Callbacks run from within Progress and Click and may call back
// into the system, even to create or destroy locations.
class ManagementSystem
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ManagementSystem(std::shared_ptr<const HouseAdCatalogue> Ads);

    // On failure the handle is CT_INVALID_ALHANDLE and the detail names the
    // location by its number.
    std::pair<CT_ALHANDLE, Outcome> Create(std::span<const uint32_t> Types, bool Rotate, uint32_t Delivery,
                                           uint32_t Number, uint32_t Flags);
    Outcome SetCallbacks(CT_ALHANDLE Handle, const CT_ALCALLBACKS* Callbacks);
    uint32_t Status(CT_ALHANDLE Handle) const;
    Outcome SetStatus(CT_ALHANDLE Handle, uint32_t Status);
    Outcome Destroy(CT_ALHANDLE Handle);
    void Progress(Clock::time_point Now, Clock::duration RotationPeriod);
    Outcome DisplayResult(CT_ALHANDLE Handle, int32_t Result);
    Outcome Click(CT_ALHANDLE Handle);
    const char* ClickThroughUrl(uint32_t AdId) const;

private:
    struct Location {
        std::vector<uint32_t> Types;
        bool Rotate = false;
        uint32_t Number = 0;
        uint32_t Status = 0;
        CT_ALCALLBACKS Callbacks{};
        uint32_t CurrentAd = 0;
        uint32_t Deliveries = 0;
        std::optional<Clock::time_point> LastDelivery;
        std::optional<int32_t> LastResult;
    };

    Location* Find(CT_ALHANDLE Handle);
    static Outcome BadHandle(CT_ALHANDLE Handle);
    std::vector<const HouseAd*> AdsFor(const Location& Place) const;
    static bool Due(const Location& Place, size_t AdCount, Clock::time_point Now, Clock::duration RotationPeriod);

    std::shared_ptr<const HouseAdCatalogue> Ads;
    // A map, so that creating or destroying a location inside a callback
    // leaves the other locations where they are.
    std::map<CT_ALHANDLE, Location> Locations;
    CT_ALHANDLE NextHandle = 1;
};
