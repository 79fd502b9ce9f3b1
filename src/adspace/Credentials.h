#pragma once

#include "Outcome.h"

#include <cstdint>

// Checks what a program hands to CT_PushInit and CT_MgmtInit.
Outcome CheckCredentials(const char* ApplicationId, const char* AccessCode, int32_t Version);
