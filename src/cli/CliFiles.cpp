#include "CliFiles.h"

#include "CliError.h"
#include "SafeFile.h"

namespace CliFiles {

QString InputName(const QString& fileName)
{
    return fileName == StandardStream ? QStringLiteral("standard input") : fileName;
}

QString OutputName(const QString& fileName)
{
    return fileName == StandardStream ? QStringLiteral("standard output") : fileName;
}

QByteArray Read(const QString& fileName, const QString& failure)
{
    SafeFile::Result input = fileName == StandardStream
                                 ? SafeFile::ReadStandardInput(SafeFile::InputLimit)
                                 : SafeFile::Read(fileName, SafeFile::FileKinds::Any, SafeFile::InputLimit);
    if (!input.Ok)
        throw CliError::Failure(InputName(fileName), failure, input.Reason);
    return std::move(input.Bytes);
}

void Write(const QString& fileName, QByteArrayView content, const QString& failure)
{
    const SafeFile::Result output = fileName == StandardStream
                                        ? SafeFile::WriteStandardOutput(content)
                                        : SafeFile::Write(fileName, content, SafeFile::FileKinds::Any);
    if (!output.Ok)
        throw CliError::Failure(OutputName(fileName), failure, output.Reason);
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
