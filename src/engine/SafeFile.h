#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The one way the program reads outside files and writes its outputs, so that
// nothing is ever lost or replaced behind the user's back.
//
// Writing: the content is complete in memory before anything is written, and
// every byte count is checked. A regular file is written to a temporary file
// beside it, synced to disk and renamed over the target only when it is whole;
// on any failure the temporary file goes and the old file stays as it was. On
// Linux the temporary file has no name until it is whole, so a kill before
// then leaves nothing; to replace an old file it is then named
// "NAME.lexigrove-unsaved-XXXXXX" (NAME cut short where the whole would be
// too long) and at once renamed over it, so only a kill between those two
// calls leaves it. Elsewhere, and where a file system makes no unnamed files,
// it has that name from the start. A temporary file that a killed save left
// behind is the user's to keep or delete: another save may be writing it. A
// new file gets the permissions any new file gets there; a replaced one keeps
// its own. A symbolic link stays a link, now to the new file, except where
// WriteTarget refuses to follow it (another user's link in /tmp, say).
//
// Reading: the whole input into memory, up to a limit, so that an endless
// device fails at once instead of taking all memory.
//
// A name is handed to the system as the bytes it stands for
// (SystemFileName), so a name that is not UTF-8 is its own file; one that
// holds a NUL, where the system would end it, is refused.
namespace SafeFile {

// Which kinds of file a caller reads and writes.
enum class FileKinds : std::uint8_t {
    // The window: only regular files. A device, FIFO or socket is refused,
    // since reading one could block forever and writing would replace it.
    RegularOnly,
    // lexigrove-cli: a target that exists and is not a regular file (a
    // character device, FIFO or socket) is written straight through, as cp
    // does; anything readable is read (pipes, devices).
    Any,
};

struct Result {
    bool Ok = false;
    QString Reason;   // why it failed, as the system says it ("No space left on device")
    QByteArray Bytes; // what Read read
};

// The part of a temporary file's name that follows the target's own name.
inline const QString UnsavedMarker = QStringLiteral(".lexigrove-unsaved-");

// The most the window and lexigrove-cli read from one input: no real word
// list, shape or puzzle comes near it, and an endless device stops here.
inline constexpr qint64 InputLimit = 64 * 1024 * 1024;

// Writes Content to FileName; a folder is always refused.
Result Write(const QString& FileName, QByteArrayView Content, FileKinds Kinds);
// Writes Content to the process's standard output.
Result WriteStandardOutput(QByteArrayView Content);

// Makes the folder Path and any folders above it that are missing; a folder
// that is there already is success.
Result MakeFolder(const QString& Path);

// Reads the whole of FileName; fails, without reading on, once more than
// Limit bytes have come.
Result Read(const QString& FileName, FileKinds Kinds, qint64 Limit);
// Reads the whole of the process's standard input, as Read does.
Result ReadStandardInput(qint64 Limit);

} // namespace SafeFile
