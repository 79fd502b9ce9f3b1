#include "ShapesCommand.h"

#include "BuiltInShapes.h"
#include "CliFiles.h"

#include <QCommandLineParser>

void ShapesCommand::AddOptions(QCommandLineParser&) const
{
}

void ShapesCommand::Run(const QCommandLineParser& parser) const
{
    NoArguments(parser);
    CliFiles::WriteStandardOutput((BuiltInShapes::Names().join(u'\n') + u'\n').toUtf8());
}
