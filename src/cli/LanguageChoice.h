#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class LanguageProfile;
class QCommandLineParser;

// --language CODE|auto and --fold-accents: the language a word list is read
// in, which gives the puzzle its alphabet, capitals and fill. By default
// (auto) the list's letters choose it; --fold-accents reads any list as
// English, its accents folded to A-Z.
class LanguageChoice
{
public:
    // Code names a profile (Languages::EnglishCode for --fold-accents); none chooses from the words.
    explicit LanguageChoice(std::optional<QString> code = std::nullopt) : Code(std::move(code)) {}

    static void AddOptions(QCommandLineParser& parser);
    // Throws CliError for a language no profile has, and for --fold-accents
    // with a language other than English.
    static LanguageChoice FromParser(const QCommandLineParser& parser);

    // Whether either option was given (--language auto too).
    bool Stated() const { return Given; }
    // The profile for a list of lines as the list wrote them.
    const LanguageProfile& For(const QStringList& lines) const;

private:
    std::optional<QString> Code; // none: chosen from the words
    bool Given = false;
};
