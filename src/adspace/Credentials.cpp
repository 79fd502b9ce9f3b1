#include "Credentials.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c);
}

bool IsLowerCaseLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// Describes a malformed value by its length only: it is the caller's
// credential, so it is not repeated in messages.
std::string Malformed(std::string_view Value, size_t Length, std::string_view Rule)
{
    if (Value.size() != Length)
        return ": it has " + std::to_string(Value.size()) + " characters, not " + std::to_string(Length) + " ("
               + std::string(Rule) + ")";
    return ": " + std::string(Rule);
}

} // namespace

Outcome CheckCredentials(const char* ApplicationId, const char* AccessCode, int32_t Version)
{
    if (ApplicationId == nullptr || *ApplicationId == '\0')
        return {CT_E_APPLICATION_ID, ": none given"};
    const std::string_view id(ApplicationId);
    if (id.size() != 6 || !std::ranges::all_of(id, IsLetterOrDigit))
        return {CT_E_APPLICATION_ID, Malformed(id, 6, "an identifier is made of letters and digits")};

    if (AccessCode == nullptr || *AccessCode == '\0')
        return {CT_E_ACCESS_CODE, ": none given"};
    const std::string_view code(AccessCode);
    if (code.size() != 9 || !std::all_of(code.begin(), code.begin() + 4, IsLowerCaseLetter)
        || !std::all_of(code.begin() + 4, code.end(), IsDigit))
        return {CT_E_ACCESS_CODE, Malformed(code, 9, "an access code is 4 lower-case letters followed by 5 digits")};

    if (Version != CT_INTERFACE_VERSION)
        return {CT_E_VERSION, ": version " + std::to_string(Version) + " asked for, this library has version "
                                  + std::to_string(CT_INTERFACE_VERSION)};
    return {};
}
