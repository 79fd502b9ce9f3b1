#pragma once

#include "LocationType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One house ad: a picture file and the text file beside it.
struct HouseAd {
    uint32_t Id = 0;
    uint32_t Type = 0;
    PictureSize Size;
    std::vector<unsigned char> File;
    std::string ClickThroughUrl;
};

// The house ads of a folder. Each ad is a picture "NAME.bmp" (an 8-bit
// bitmap of its location type's size) with a text file "NAME.txt" of lines
// "Type=7" and "Url=https://...". Ads are numbered from 1 in the order of
// their file names; files that do not make a usable ad are skipped.
class HouseAdCatalogue
{
public:
    static HouseAdCatalogue Load(const std::filesystem::path& Folder);
    // The folder "Ads" beside the running program's executable, or when there
    // is none, ../share/lexigrove/Ads from it (the installed layout).
    static std::filesystem::path DefaultFolder();

    const std::vector<HouseAd>& Ads() const { return Items; }
    const HouseAd* Find(uint32_t Id) const;

private:
    std::vector<HouseAd> Items;
};
