/* Result codes of the ad library. CT_PushGetErrorString and
 * CT_MgmtGetErrorString give their texts. */
#pragma once

#include "CTTypes.h"

#define CT_OK 0
#define CT_E_ALREADY_STARTED 1 /* the system is running already */
#define CT_E_NOT_STARTED 2     /* the system (or the push system it needs) is not running */
#define CT_E_APPLICATION_ID 3  /* missing or malformed application identifier: 6 letters or digits */
#define CT_E_ACCESS_CODE 4     /* missing or malformed access code: 4 lower-case letters, then 5 digits */
#define CT_E_VERSION 5         /* an interface version other than CT_INTERFACE_VERSION */
#define CT_E_BAD_HANDLE 6      /* no location has this handle */
#define CT_E_LOCATION_TYPE 7   /* a location type other than those of CTTypes.h */
#define CT_E_ARGUMENT 8        /* some other argument is missing or out of range */
#define CT_E_CALLBACKS 9       /* the callback table is missing or malformed */
#define CT_E_NO_MEMORY 10      /* memory ran out */
#define CT_E_TOO_MANY 11       /* the management system holds as many locations as it can */
