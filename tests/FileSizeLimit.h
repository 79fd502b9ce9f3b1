#pragma once

// While a FileSizeLimit lives, every write past Bytes fails as on a full disk:
// a POSIX file-size limit, with the signal it raises ignored so that the write
// just fails. Windows has no such limit (Available is false); tests of a full
// disk skip there with SkipReason.
#include <QtGlobal>

#include <cstdint>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

class FileSizeLimit
{
public:
    static constexpr const char* SkipReason = "Windows has no file-size limit to stand in for a full disk";
#ifdef Q_OS_UNIX
    static constexpr bool Available = true;

    explicit FileSizeLimit(std::uintmax_t Bytes) : OldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        rlimit limit = Saved;
        limit.rlim_cur = static_cast<rlim_t>(Bytes);
        Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }
#else
    static constexpr bool Available = false;

    explicit FileSizeLimit(std::uintmax_t)
    {
    }
    ~FileSizeLimit()
    {
    } // user-provided, as on POSIX: a live limit counts as used
#endif
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether writes past the limit now fail.
    bool IsSet() const
    {
        return Set;
    }

private:
    bool Set = false;
#ifdef Q_OS_UNIX
    rlimit Saved{};
    void (*OldHandler)(int);
#endif
};
