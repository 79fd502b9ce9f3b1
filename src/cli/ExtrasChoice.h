#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class LanguageChoice;
class QCommandLineParser;
class TWSGrid;

// A puzzle's hidden message and secret words as the options --message,
// --secret and --secret-words give them.
class ExtrasChoice
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Wrong usage for a message or secret word the rules refuse; reads the
    // --secret-words list in Language, which may fail as a word list does.
    static ExtrasChoice FromParser(const QCommandLineParser& parser, const LanguageChoice& language);
    // The files the options name, for the check that only one input is standard input.
    static QStringList InputFiles(const QCommandLineParser& parser);

    bool HasMessage() const { return Message && !Message->isEmpty(); }

    // Sets the grid's message and secret words where the options give them
    // (an empty --message removes it); throws CliError for a secret word that
    // is a listed word too, or more words than a puzzle holds.
    void ApplyTo(TWSGrid& grid) const;

private:
    std::optional<QString> Message;
    std::optional<QStringList> SecretWords;
};
