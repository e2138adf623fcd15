/*
 * Takes the smaller of the memory that the system has available and the address space that the
 * process may use.
 */
#include "dosmachine/platform/memory.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace kvz {
namespace {

std::uint64_t availableInSystem() {
    std::ifstream report("/proc/meminfo");
    std::uint64_t kilobytes = 0;
    for (std::string word; report >> word;) {
        if (word == "MemAvailable:" && report >> kilobytes)
            return kilobytes * 1024;
    }
    // Reached when the report cannot be read or lacks the entry; all physical memory then stands
    // in for it.
    return static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

std::uint64_t allowedToProcess() {
    // Starts as unlimited, so a failed query leaves the system's figure to decide.
    rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    getrlimit(RLIMIT_AS, &limit);
    return limit.rlim_cur;
}

} // namespace

std::uint64_t freeMemory() {
    static const std::uint64_t bytes = std::min(availableInSystem(), allowedToProcess());
    return bytes;
}

} // namespace kvz
