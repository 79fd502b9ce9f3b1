#include "HouseAdCatalogue.h"

#include "PictureReader.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// The program's executable (not this library's file); empty when it cannot be told.
fs::path ExecutablePath()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return fs::path(buffer);
        }
        buffer.resize(buffer.size() * 2); // cut short: a longer path
    }
#else
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
#endif
}

// Ad files are small; anything larger is not one of ours.
constexpr uintmax_t MaxPictureFileSize = 4 * 1024 * 1024;
constexpr uintmax_t MaxTextFileSize = 64 * 1024;

std::optional<std::vector<unsigned char>> ReadFile(const fs::path& Path, uintmax_t MaxSize)
{
    std::error_code error;
    if (!fs::is_regular_file(Path, error))
        return std::nullopt;
    const uintmax_t size = fs::file_size(Path, error);
    if (error || size > MaxSize)
        return std::nullopt;
    std::ifstream stream(Path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string_view Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return Text.substr(first, Text.find_last_not_of(" \t\r") - first + 1);
}

bool SameKey(std::string_view Key, std::string_view Name)
{
    return std::ranges::equal(Key, Name, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    });
}

struct AdDescription {
    uint32_t Type = 0;
    std::string Url;
};

AdDescription ParseDescription(std::string_view Text)
{
    AdDescription description;
    while (!Text.empty()) {
        const auto end = Text.find('\n');
        const std::string_view line = Text.substr(0, end);
        Text = end == std::string_view::npos ? std::string_view() : Text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (SameKey(key, "Type")) {
            uint32_t type = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), type);
            description.Type = error == std::errc() && rest == value.data() + value.size() ? type : 0;
        } else if (SameKey(key, "Url")) {
            description.Url = value;
        }
    }
    return description;
}

bool IsPictureFile(const fs::path& Path)
{
    return SameKey(Path.extension().string(), ".bmp");
}

} // namespace

HouseAdCatalogue HouseAdCatalogue::Load(const fs::path& Folder)
{
    std::vector<fs::path> pictures;
    std::error_code error;
    for (auto entry = fs::directory_iterator(Folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (IsPictureFile(entry->path()))
            pictures.push_back(entry->path());
    }
    std::ranges::sort(pictures);

    HouseAdCatalogue catalogue;
    for (const fs::path& path : pictures) {
        fs::path textPath = path;
        textPath.replace_extension(".txt");
        const auto text = ReadFile(textPath, MaxTextFileSize);
        auto file = ReadFile(path, MaxPictureFileSize);
        if (!text || !file)
            continue;
        const AdDescription description =
            ParseDescription(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
        const std::optional<PictureSize> size = LocationTypeSize(description.Type);
        const std::optional<PackedBitmap> picture = ReadPackedBitmap(*file);
        if (!size || !picture || PictureSize{picture->Width, picture->Height} != *size)
            continue;
        catalogue.Items.push_back({static_cast<uint32_t>(catalogue.Items.size() + 1), description.Type, *size,
                                   std::move(*file), description.Url});
    }
    return catalogue;
}

fs::path HouseAdCatalogue::DefaultFolder()
{
    const fs::path executable = ExecutablePath();
    if (executable.empty())
        return {};
    std::error_code error;
    const fs::path beside = executable.parent_path() / "Ads";
    if (fs::exists(beside, error))
        return beside;
    return executable.parent_path().parent_path() / "share" / "lexigrove" / "Ads";
}

const HouseAd* HouseAdCatalogue::Find(uint32_t Id) const
{
    if (Id == 0 || Id > Items.size())
        return nullptr;
    return &Items[Id - 1];
}
