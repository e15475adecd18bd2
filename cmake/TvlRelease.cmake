# TvlRelease.cmake - the release archive a party takes: the program, its data pack and a
# short text, made by `cmake --build --preset NAME --target package` (CPack) into the
# build folder: ombrel-VERSION-linux-x86_64.tar.gz, or ombrel-VERSION-win64.zip from the
# windows preset. The text is written when the archive is made (cmake/release-text.cmake):
# the program's own option list, and on Linux the packages it needs and the oldest C
# library it runs on, read from the program itself.
install(TARGETS ombrel RUNTIME DESTINATION .)
install(FILES "${TVL_RELEASE_PACK}" DESTINATION .)
if(WIN32)
  set(TVL_RELEASE_SYSTEM windows)
  set(TVL_RELEASE_RUN "${CMAKE_CROSSCOMPILING_EMULATOR}")
else()
  set(TVL_RELEASE_SYSTEM linux)
  set(TVL_RELEASE_RUN "")
endif()
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\"
    \"-DPROGRAM=$<TARGET_FILE:ombrel>\" \"-DRUN=${TVL_RELEASE_RUN}\" \"-DSYSTEM=${TVL_RELEASE_SYSTEM}\"
    \"-DVERSION=${PROJECT_VERSION}\" \"-DTEMPLATE=${CMAKE_SOURCE_DIR}/docs/release/README-${TVL_RELEASE_SYSTEM}.txt\"
    \"-DOUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/README.txt\"
    -P \"${CMAKE_SOURCE_DIR}/cmake/release-text.cmake\" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"the release text could not be written\")
  endif()")

set(CPACK_PACKAGE_NAME ombrel)
set(CPACK_PACKAGE_VENDOR ombrel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ombrel, a real-time demo")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "ombrel-${PROJECT_VERSION}-win64")
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME "ombrel-${PROJECT_VERSION}-linux-x86_64")
endif()
# One folder in the archive, named like it: unpacked anywhere, it does not spill.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The program without its debugging sections: what a viewer downloads.
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_OUTPUT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackConfig.cmake")
include(CPack)
