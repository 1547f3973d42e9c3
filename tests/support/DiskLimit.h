#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vt {

/// While this lives, no file of the process grows past a size, which fails writes as a full disk does.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }

    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;
    ~DiskLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

}  // namespace vt
