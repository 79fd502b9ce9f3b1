#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <filesystem>

// File names as the system passes them. On Unix a name is any bytes but '/'
// and NUL, which a desktop reads as UTF-8; Qt decodes them as UTF-8 and makes
// U+FFFD of every byte that is not (the Latin-1 "caf\xe9.wsp" of an older
// system), so such a file could never be opened again. Here each such byte
// becomes the lone surrogate U+DC80 to U+DCFF, U+DC00 + the byte, as Python's
// "surrogateescape" does: well-formed UTF-8 never decodes to a lone
// surrogate, so Encode(Decode(bytes)) gives back any bytes. Every file the
// program opens, examines or names goes through these; Windows passes names
// as UTF-16, which a QString holds as they are.
namespace SystemFileName {

QString Decode(QByteArrayView Bytes);
// The bytes of Name; a lone surrogate that Decode never makes becomes U+FFFD.
QByteArray Encode(QStringView Name);

// Name for a person to read: U+FFFD for each byte that is not UTF-8.
QString Shown(QStringView Name);

// The path the system calls take, and the name of one they give back.
std::filesystem::path ToPath(const QString& Name);
QString FromPath(const std::filesystem::path& Path);

// Name as a full path, cleaned of "." and "..", from the current folder as
// the system has it; empty for an empty name.
QString Absolute(const QString& Name);

} // namespace SystemFileName
