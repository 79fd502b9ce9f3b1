#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The fuzzer's input as a closed file, for readers that take a file name.
// In /dev/shm when there is one, so that millions of runs never touch a disk.
class FuzzInputFile
{
public:
    FuzzInputFile(const std::uint8_t* Data, std::size_t Size)
        : File(QDir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                   .filePath(QStringLiteral("lexigrove-fuzz-XXXXXX")))
    {
        if (!File.open()
            || File.write(reinterpret_cast<const char*>(Data), static_cast<qint64>(Size)) != static_cast<qint64>(Size))
            Fail("cannot write the input to a temporary file");
        File.close();
    }

    QString FileName() const { return File.fileName(); }

    // A fault of the harness or a broken promise of the code under test.
    [[noreturn]] static void Fail(const char* Why)
    {
        std::fprintf(stderr, "fuzz: %s\n", Why);
        std::abort();
    }

private:
    QTemporaryFile File;
};
