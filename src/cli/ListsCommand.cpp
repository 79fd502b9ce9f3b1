#include "ListsCommand.h"

#include "CliFiles.h"
#include "ReadyWordLists.h"

#include <QCommandLineParser>

void ListsCommand::AddOptions(QCommandLineParser&) const
{
}

void ListsCommand::Run(const QCommandLineParser& parser) const
{
    NoArguments(parser);
    const QList<ReadyWordLists::Entry> lists = ReadyWordLists::All();
    qsizetype nameWidth = 0;
    for (const ReadyWordLists::Entry& list : lists)
        nameWidth = std::max(nameWidth, list.Name.size());
    QString text;
    for (const ReadyWordLists::Entry& list : lists)
        text += QStringLiteral("%1  %2  %3\n").arg(list.Name, -int(nameWidth)).arg(list.Language).arg(list.WordCount);
    CliFiles::WriteStandardOutput(text.toUtf8());
}
