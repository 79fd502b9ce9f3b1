#pragma once

#include "CTError.h"

#include <string>

// The result of a library operation: a code and, on failure, the detail that
// CT_PushGetLibError and CT_MgmtGetLibError hand out.
struct Outcome {
    CT_RESULT Code = CT_OK;
    std::string Detail;

    bool Failed() const { return Code != CT_OK; }
};
