#include "LanguageChoice.h"

#include "CliError.h"
#include "Languages.h"

#include <QCommandLineParser>

namespace {

const QString LanguageOption = QStringLiteral("language");
const QString FoldAccentsOption = QStringLiteral("fold-accents");

QString KnownCodes()
{
    QStringList codes;
    for (const LanguageProfile& profile : Languages::All())
        codes.append(profile.Code());
    return codes.join(QStringLiteral(", ")) + QStringLiteral(" and ") + Languages::AutoCode;
}

} // namespace

void LanguageChoice::AddOptions(QCommandLineParser& parser)
{
    parser.addOption({LanguageOption,
                      QStringLiteral("The words' language: its alphabet, capitals and letter frequencies make the "
                                     "grid (%1; default auto: chosen from the words' letters).")
                          .arg(KnownCodes()),
                      QStringLiteral("CODE|auto")});
    parser.addOption({FoldAccentsOption, QStringLiteral("Read the words as English: accented letters become A-Z "
                                                        "(NIÑO as NINO), whatever their language.")});
}

LanguageChoice LanguageChoice::FromParser(const QCommandLineParser& parser)
{
    LanguageChoice choice;
    choice.Given = parser.isSet(LanguageOption) || parser.isSet(FoldAccentsOption);
    const QString code = parser.value(LanguageOption).trimmed();
    const bool named = parser.isSet(LanguageOption) && code.compare(Languages::AutoCode, Qt::CaseInsensitive) != 0;
    if (named && !Languages::Known(code))
        throw CliError::Usage(QStringLiteral("--language: '%1' is none of %2.").arg(code, KnownCodes()));
    if (parser.isSet(FoldAccentsOption)) {
        if (named && &Languages::Find(code) != &Languages::English())
            throw CliError::Usage(
                QStringLiteral("--fold-accents reads the words as English (en), not as --language %1.").arg(code));
        choice.Code = Languages::EnglishCode;
    } else if (named) {
        choice.Code = Languages::Find(code).Code();
    }
    return choice;
}

const LanguageProfile& LanguageChoice::For(const QStringList& lines) const
{
    return Code ? Languages::Find(*Code) : Languages::Choose(lines);
}
