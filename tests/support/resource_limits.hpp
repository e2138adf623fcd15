// Lets writes fail midway, as on a full disk, or memory run out, for as long as a limit exists.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t limit) : resource_(resource) {
        getrlimit(resource_, &before_);
        const rlimit lower{limit, before_.rlim_max};
        setrlimit(resource_, &lower);
    }

    ~ResourceLimit() { setrlimit(resource_, &before_); }

    ResourceLimit(const ResourceLimit&) = delete;
    ResourceLimit& operator=(const ResourceLimit&) = delete;

private:
    int resource_;
    rlimit before_{};
};

class FileSizeLimit : public ResourceLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : ResourceLimit(RLIMIT_FSIZE, bytes) {}
};

/// The process may take only so much more memory.
class AddressSpaceLimit : public ResourceLimit {
public:
    explicit AddressSpaceLimit(rlim_t moreBytes) : ResourceLimit(RLIMIT_AS, inUse() + moreBytes) {}

private:
    static rlim_t inUse() {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * sysconf(_SC_PAGESIZE);
    }
};
