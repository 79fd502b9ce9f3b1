/*
 * Types and values shared by the ad library (adspace) and its callers.
 *
 * The library has a C interface with the platform's default calling
 * convention. Handles, codes, statuses and results are 32-bit values; every
 * value that holds an address (callbacks, their user values, picture sources)
 * is pointer-sized.
 */
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define CT_EXTERN_C_BEGIN extern "C" {
#define CT_EXTERN_C_END }
#else
#define CT_EXTERN_C_BEGIN
#define CT_EXTERN_C_END
#endif

/* Marks the functions the library exports; everything else in it is hidden. */
#define CT_API __attribute__((visibility("default")))

CT_EXTERN_C_BEGIN

/* The interface version callers pass to CT_PushInit and CT_MgmtInit. */
#define CT_INTERFACE_VERSION 1

/* Result codes: 0 is success, the others are listed in CTError.h. */
typedef int32_t CT_RESULT;

/*
 * An ad location. Handles of created locations count up from 1; 0 is never
 * given out. CT_MgmtCreateAL3 answers CT_INVALID_ALHANDLE when it fails. Every
 * function taking a handle answers CT_E_BAD_HANDLE (or status 0) for 0, for
 * the invalid handle and for the handle of a destroyed location.
 */
typedef uint32_t CT_ALHANDLE;
#define CT_INVALID_ALHANDLE ((CT_ALHANDLE)0xFFFFFFFFu)

/* Location types, each with the picture size it shows, in pixels. */
#define CT_ALTYPE_BANNER 1
#define CT_ALTYPE_BANNER_WIDTH 468
#define CT_ALTYPE_BANNER_HEIGHT 60
#define CT_ALTYPE_BUTTON 7
#define CT_ALTYPE_BUTTON_WIDTH 88
#define CT_ALTYPE_BUTTON_HEIGHT 31
#define CT_ALTYPE_BOX 10
#define CT_ALTYPE_BOX_WIDTH 55
#define CT_ALTYPE_BOX_HEIGHT 25

/* Location status bits. A location receives pictures only while active. */
#define CT_ALSTATUS_ACTIVE 1u

/* How a location receives its pictures (the fourth argument of CT_MgmtCreateAL3):
 * through its display callback. The only way this library offers. */
#define CT_DELIVERY_CALLBACK 2u

/* Content kinds handed to the display callback. */
#define CT_CONTENT_PICTURE 4

/* How a delivered picture was shown (CT_MgmtALDisplayResult). */
#define CT_DISPLAY_SHOWN 0
#define CT_DISPLAY_SHOWN_IN_PART 1
#define CT_DISPLAY_NOT_SHOWN 3

/* What a callback answers. */
#define CT_CALLBACK_DONE 0
#define CT_CALLBACK_FAILED (-1)

/*
 * A picture source: the bytes of a picture file, valid only during the display
 * callback that received it. CT_UtilReadBMZ turns it into a packed bitmap.
 */
typedef struct CT_CONTENT {
    const unsigned char* Data;
    size_t Size;
} CT_CONTENT;

/*
 * A packed bitmap, as CT_UtilReadBMZ returns it: this 40-byte header
 * (biSize 40, biPlanes 1, biBitCount 8, biCompression 0, biHeight positive),
 * then biClrUsed colour-table entries (1 to 256), then biHeight rows of
 * biWidth palette indices, the bottom row first, each row padded with zeros
 * to a multiple of 4 bytes. biSizeImage is the size of the rows. Every index
 * is below biClrUsed.
 */
typedef struct CT_BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
} CT_BITMAPINFOHEADER;

/* One colour-table entry: blue, green, red, and a zero byte. */
typedef struct CT_RGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
} CT_RGBQUAD;

/*
 * Called when a location has a new picture to show: the location, the ad's
 * id (for CT_MgmtGetAdClickThroughURL), the picture source, the content kind
 * (CT_CONTENT_PICTURE), the picture's width and height, the number of this
 * delivery at the location (counting from 1), a reserved zero and the user
 * value registered with the callback. Answers CT_CALLBACK_DONE or
 * CT_CALLBACK_FAILED.
 */
typedef int32_t (*CT_DISPLAYCALLBACK)(CT_ALHANDLE Location, uint32_t AdId, const CT_CONTENT* Source, int32_t Kind,
                                      int32_t Width, int32_t Height, uint32_t Delivery, uint32_t Reserved, void* User);

/* Called after a click on a location showing an ad: the location, the ad's id
 * and the user value. Answers CT_CALLBACK_DONE. */
typedef int32_t (*CT_CLICKTHROUGHCALLBACK)(CT_ALHANDLE Location, uint32_t AdId, void* User);

/* The type of the callback slots this library does not use. */
typedef void (*CT_RESERVEDCALLBACK)(void);

/* Bits of CT_ALCALLBACKS.Mask: bit i says slot i holds a callback. */
#define CT_CB_DISPLAY 0x01u
#define CT_CB_CLICKTHROUGH 0x10u

/*
 * The callback table of a location (CT_MgmtSetALCallbacks copies it). Two
 * 32-bit fields, then six slots of a callback and its user value, slot i
 * belonging to bit i of the mask. Slots 1, 2, 3 and 5 are reserved: their
 * bits must be clear. Offsets on a 64-bit build (on a 32-bit build every
 * pointer takes 4 bytes and the table 56):
 *
 *    0  Size              sizeof(CT_ALCALLBACKS) = 104
 *    4  Mask              CT_CB_DISPLAY | CT_CB_CLICKTHROUGH = 17
 *    8  Display           slot 0
 *   16  DisplayUser
 *   24  Reserved1, Reserved1User, Reserved2, Reserved2User, Reserved3, Reserved3User: zero
 *   72  ClickThrough      slot 4
 *   80  ClickThroughUser
 *   88  Reserved5, Reserved5User: zero
 */
typedef struct CT_ALCALLBACKS {
    uint32_t Size;
    uint32_t Mask;
    CT_DISPLAYCALLBACK Display;
    void* DisplayUser;
    CT_RESERVEDCALLBACK Reserved1;
    void* Reserved1User;
    CT_RESERVEDCALLBACK Reserved2;
    void* Reserved2User;
    CT_RESERVEDCALLBACK Reserved3;
    void* Reserved3User;
    CT_CLICKTHROUGHCALLBACK ClickThrough;
    void* ClickThroughUser;
    CT_RESERVEDCALLBACK Reserved5;
    void* Reserved5User;
} CT_ALCALLBACKS;

CT_EXTERN_C_END
