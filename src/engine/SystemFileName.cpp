#include "SystemFileName.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <system_error>

namespace SystemFileName {

namespace {

    // A byte that is not UTF-8 (0x80 to 0xFF) stands as U+DC00 + the byte.
    constexpr char16_t EscapeBase = 0xDC00;

    // The length of the well-formed UTF-8 sequence that Bytes start with, 0
    // when they start with none. The second byte's range rules out overlong
    // forms, surrogates and what lies past U+10FFFF, as the Unicode
    // standard's table of well-formed sequences does.
    qsizetype SequenceLength(QByteArrayView Bytes)
    {
        const auto byte = [Bytes](qsizetype i) { return static_cast<unsigned char>(Bytes[i]); };
        const unsigned char lead = byte(0);
        if (lead < 0x80)
            return 1;
        qsizetype length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return 0;
        }
        if (Bytes.size() < length || byte(1) < low || byte(1) > high)
            return 0;
        for (qsizetype i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF)
                return 0;
        }
        return length;
    }

    // The byte a lone surrogate of Decode stands for.
    std::optional<char> EscapedByte(QChar Character)
    {
        const char16_t c = Character.unicode();
        if (c < EscapeBase + 0x80 || c > EscapeBase + 0xFF)
            return std::nullopt;
        return static_cast<char>(c - EscapeBase);
    }

} // namespace

QString Decode(QByteArrayView Bytes)
{
    QString name;
    name.reserve(Bytes.size());
    qsizetype decoded = 0; // the bytes before it are in Name
    for (qsizetype i = 0; i < Bytes.size();) {
        if (const qsizetype length = SequenceLength(Bytes.sliced(i))) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(Bytes.sliced(decoded, i - decoded));
        name += QChar(EscapeBase + static_cast<unsigned char>(Bytes[i]));
        decoded = ++i;
    }
    name += QString::fromUtf8(Bytes.sliced(decoded));
    return name;
}

QByteArray Encode(QStringView Name)
{
    QByteArray bytes;
    bytes.reserve(Name.size());
    qsizetype encoded = 0; // the characters before it are in Bytes
    for (qsizetype i = 0; i < Name.size(); ++i) {
        if (!Name[i].isSurrogate())
            continue;
        if (Name[i].isHighSurrogate() && i + 1 < Name.size() && Name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        bytes += Name.sliced(encoded, i - encoded).toUtf8();
        if (const std::optional<char> byte = EscapedByte(Name[i]))
            bytes += *byte;
        else
            bytes += "\xEF\xBF\xBD";
        encoded = i + 1;
    }
    bytes += Name.sliced(encoded).toUtf8();
    return bytes;
}

QString Shown(QStringView Name)
{
    return QString::fromUtf8(Encode(Name));
}

std::filesystem::path ToPath(const QString& Name)
{
#ifdef Q_OS_WIN
    return QFileInfo(Name).filesystemFilePath();
#else
    return Encode(Name).toStdString();
#endif
}

QString FromPath(const std::filesystem::path& Path)
{
#ifdef Q_OS_WIN
    return QFileInfo(Path).filePath();
#else
    return Decode(Path.native());
#endif
}

QString Absolute(const QString& Name)
{
#ifdef Q_OS_WIN
    return QFileInfo(Name).absoluteFilePath();
#else
    // Qt reads the current folder as UTF-8 too.
    if (Name.isEmpty() || Name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(Name);
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return QDir::cleanPath(error ? Name : FromPath(current) + QLatin1Char('/') + Name);
#endif
}

} // namespace SystemFileName
