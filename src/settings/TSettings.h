#pragma once

// The settings record: every adjustable value with its fixed default.
class TSettings
{
public:
    TSettings() = default;
};
