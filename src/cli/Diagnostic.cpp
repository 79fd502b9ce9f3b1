#include "Diagnostic.h"

#include <QTextStream>

namespace Diagnostic {

void WriteLine(const QString& message)
{
    QTextStream(stderr) << ProgramName << ": " << message << '\n';
}

QString Printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            shown += c;
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c.unicode() < 0x100)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace Diagnostic
