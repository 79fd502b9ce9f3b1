# The Windows build, cross-compiled on Linux with MinGW-w64 (tools/build-windows.sh).

# The compiler's run-time DLLs, which the programs and Qt link: shipped beside
# the programs, and on Wine's PATH for the tests.
set(LEXIGROVE_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll}")
  endif()
  list(APPEND LEXIGROVE_MINGW_RUNTIME_DLLS ${path})
endforeach()

if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

# Tests run under Wine: build/windows/run-under-wine.sh starts a program of
# this build with Qt's and the compiler's DLLs on Wine's PATH, in a Wine
# prefix of the build folder's own.
find_program(LEXIGROVE_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
find_program(LEXIGROVE_WINESERVER wineserver REQUIRED)
set(wine_path "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll IN LISTS LEXIGROVE_MINGW_RUNTIME_DLLS)
  get_filename_component(folder ${dll} DIRECTORY)
  list(APPEND wine_path ${folder})
endforeach()
list(REMOVE_DUPLICATES wine_path)
list(TRANSFORM wine_path PREPEND "Z:")
list(JOIN wine_path ";" LEXIGROVE_WINEPATH)
set(LEXIGROVE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh.in ${CMAKE_BINARY_DIR}/run-under-wine.sh
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine.sh)
# QtTest programs write their results to a file, which the runner prints:
# their console output does not come through Wine.
set(LEXIGROVE_QTEST_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine.sh --qtest)
