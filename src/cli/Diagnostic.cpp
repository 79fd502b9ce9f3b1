#include "Diagnostic.h"

#include "SystemFileName.h"

#include <QTextStream>

namespace Diagnostic {

namespace {

    // A control or format character, a line or paragraph separator, or half a
    // character (a surrogate without its pair).
    bool ActsOnTerminal(char32_t c)
    {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    }

    // The C escape ls gives a control character, or none.
    const char* NamedEscape(char32_t c)
    {
        switch (c) {
        case u'\a':
            return "\\a";
        case u'\b':
            return "\\b";
        case u'\t':
            return "\\t";
        case u'\n':
            return "\\n";
        case u'\v':
            return "\\v";
        case u'\f':
            return "\\f";
        case u'\r':
            return "\\r";
        default:
            return nullptr;
        }
    }

} // namespace

void WriteLine(const QString& message)
{
    QTextStream(stderr) << ProgramName << ": " << Printable(message) << '\n';
}

QString Printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        i += character.size();
        const char32_t c = pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (!ActsOnTerminal(c)) {
            shown += character;
        } else if (const char* escape = NamedEscape(c)) {
            shown += QLatin1String(escape);
        } else {
            // Each byte the character would have been written as, in octal: a
            // byte of a file name that is not UTF-8 as itself.
            for (const char byte : SystemFileName::Encode(character))
                shown += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
        }
    }
    return shown;
}

} // namespace Diagnostic
