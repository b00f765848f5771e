# Language, warnings, sanitizers, and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wold-style-cast -fvisibility-inlines-hidden)
add_compile_definitions(QT_NO_KEYWORDS)

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -g1 -fno-omit-frame-pointer -Werror)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # At a fixed address the sanitizers' tables need no relocating, which would cost each test a second.
    add_link_options(${sanitizers} -no-pie)
    # Qt's JPEG plugin opens libjpeg late, and GCC 12's leak checker faults on the thread-local block of a library
    # opened late. Linked from the start, libjpeg keeps that block in each thread's static one.
    find_library(ZELK_LIBJPEG NAMES libjpeg.so.62 jpeg)
    if(ZELK_LIBJPEG)
        add_link_options(LINKER:--push-state,--no-as-needed ${ZELK_LIBJPEG} LINKER:--pop-state)
    endif()
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Fuzz")
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -O1 -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache serve precompiled headers, and every checkout on the machine.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(ZELK_COMMON_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <span> <string> <vector>
    <QDateTime> <QImage> <QJsonArray> <QJsonObject> <QList> <QRectF> <QString> <QTransform>)

# Gives `target` the precompiled common headers, and any further ones named.
function(zelk_precompile target)
    target_precompile_headers(${target} PRIVATE ${ZELK_COMMON_HEADERS} ${ARGN})
endfunction()
