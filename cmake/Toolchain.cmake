# Language level, warnings and sanitizers for every target of the project.

option(ORVEL_SANITIZE "Build with ASan, UBSan and checked standard containers" OFF)
option(ORVEL_FUZZ "Instrument for libFuzzer and link the fuzzers; needs clang" OFF)
# Off by default, so that a newer compiler's or toolkit's warning never stops a build; the project's CI turns it on.
option(ORVEL_WARNINGS_AS_ERRORS "Treat every compiler warning as an error" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(ORVEL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# GCC 12 sees overlapping copies in plain std::string concatenation where there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(ORVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -g1)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(ORVEL_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()
