# web-toolchain.cmake -- the browser build with Debian's emscripten, with what it needs on a Debian
# machine where other tools may stand earlier on PATH.

# emcc is a Python program started by whatever python3 comes first on PATH; another one there (a
# version manager's) lacks what emcc expects, so it runs under Debian's own.
set(TARVOSK_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that runs emcc")
# emcc's JavaScript optimizer loads acorn, which Debian keeps in its nodejs module folder.
set(TARVOSK_WEB_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds acorn")
set(ENV{EMSDK_PYTHON} ${TARVOSK_WEB_PYTHON})
set(ENV{NODE_PATH} ${TARVOSK_WEB_NODE_PATH})
set(TARVOSK_WEB_ENV env EMSDK_PYTHON=${TARVOSK_WEB_PYTHON} NODE_PATH=${TARVOSK_WEB_NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${TARVOSK_WEB_ENV})
set(CMAKE_CXX_COMPILER_LAUNCHER ${TARVOSK_WEB_ENV})
set(CMAKE_C_LINKER_LAUNCHER ${TARVOSK_WEB_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${TARVOSK_WEB_ENV})

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Exceptions as JavaScript exceptions: this emscripten's native wasm exceptions do not work
# together with the stack switching the game's blocking loops need.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
