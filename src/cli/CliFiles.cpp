#include "CliFiles.h"

#include "CliError.h"
#include "SafeFile.h"

namespace CliFiles {

QString InputName(const QString& fileName)
{
    return fileName == StandardStream ? QStringLiteral("standard input") : fileName;
}

QByteArray Read(const QString& fileName, const QString& failure)
{
    SafeFile::Result input = fileName == StandardStream
                                 ? SafeFile::ReadStandardInput(InputLimit)
                                 : SafeFile::Read(fileName, SafeFile::FileKinds::Any, InputLimit);
    if (!input.Ok)
        throw CliError::Failure(InputName(fileName), failure, input.Reason);
    return std::move(input.Bytes);
}

void Write(const QString& fileName, QByteArrayView content, const QString& failure)
{
    const bool standardOutput = fileName == StandardStream;
    const SafeFile::Result output = standardOutput ? SafeFile::WriteStandardOutput(content)
                                                   : SafeFile::Write(fileName, content, SafeFile::FileKinds::Any);
    if (!output.Ok)
        throw CliError::Failure(standardOutput ? QStringLiteral("standard output") : fileName, failure, output.Reason);
}

void WriteStandardOutput(QByteArrayView content)
{
    Write(StandardStream, content, QString());
}

void AtMostOneStandardInput(const QStringList& inputs)
{
    if (inputs.count(StandardStream) > 1)
        throw CliError::Usage(QStringLiteral("Only one input can be standard input ('-')."));
}

} // namespace CliFiles
