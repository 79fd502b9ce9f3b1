#include "ExtrasChoice.h"

#include "CliError.h"
#include "HiddenMessage.h"
#include "LanguageChoice.h"
#include "LanguageProfile.h"
#include "TWSGrid.h"
#include "WordListImport.h"
#include "WordRules.h"

#include <QCommandLineParser>

namespace {

const QString MessageOption = QStringLiteral("message");
const QString SecretOption = QStringLiteral("secret");
const QString SecretWordsOption = QStringLiteral("secret-words");

} // namespace

void ExtrasChoice::AddOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {MessageOption,
         QStringLiteral("A hidden message: the letters no word uses, read row by row, spell it (spaces and "
                        "punctuation dropped). Without --width and --height the smallest square grid where it fits "
                        "is chosen. An empty TEXT removes one."),
         QStringLiteral("TEXT")},
        {SecretOption, QStringLiteral("A secret word, placed in the grid but not listed (may be repeated)."),
         QStringLiteral("WORD")},
        {SecretWordsOption, QStringLiteral("Secret words, one per line, as --words reads them."),
         QStringLiteral("LIST.txt")},
    });
}

ExtrasChoice ExtrasChoice::FromParser(const QCommandLineParser& parser, const LanguageChoice& language)
{
    ExtrasChoice choice;
    if (parser.isSet(MessageOption)) {
        choice.Message = parser.value(MessageOption);
        if (const QString refusal = HiddenMessage::CheckText(*choice.Message); !refusal.isEmpty())
            throw CliError::Usage(QStringLiteral("--message: ") + refusal);
    }
    if (parser.isSet(SecretOption) || parser.isSet(SecretWordsOption)) {
        WordList secrets;
        for (const QString& text : parser.values(SecretOption)) {
            const LanguageProfile& profile = language.For({text});
            const QString word = WordRules::ToCapitals(text, profile);
            const WordRules::Check check = WordRules::CheckNewWord(secrets, word, WordRules::MaxLength, profile);
            if (check.Result != WordRules::Verdict::Acceptable)
                throw CliError::Usage(QStringLiteral("--secret: ")
                                      + WordRules::RefusalText(check, word, WordRules::MaxLength, profile));
            secrets.Add(word);
        }
        for (const QString& list : parser.values(SecretWordsOption)) {
            const WordListImport::ImportedList read = WordListImport::ReadFile(list, WordListImport::Strict(parser), language);
            for (const QString& word : read.Words.Items()) {
                if (!secrets.Contains(word))
                    secrets.Add(word);
            }
        }
        choice.SecretWords = secrets.Items();
    }
    return choice;
}

QStringList ExtrasChoice::InputFiles(const QCommandLineParser& parser)
{
    return parser.values(SecretWordsOption);
}

void ExtrasChoice::ApplyTo(TWSGrid& grid) const
{
    if (Message)
        grid.Extras.Message = *Message;
    if (SecretWords) {
        grid.Extras.SecretWords.Clear();
        for (const QString& word : *SecretWords)
            grid.Extras.SecretWords.Add(word);
    }
    for (const QString& word : grid.Extras.SecretWords.Items()) {
        if (grid.DesignWords.Contains(word))
            throw CliError::Failure(QString(), QStringLiteral("The secret word %1 is a listed word too.").arg(word));
    }
    if (grid.DesignWords.Count() + grid.Extras.SecretWords.Count() > MaxWords)
        throw CliError::Failure(
            QString(), QStringLiteral("A puzzle holds at most %1 words, secret words included.").arg(MaxWords));
}
