# Fails when a program in BINARIES ('|'-separated paths) loads SDL, GL, X11, Wayland or
# PulseAudio: the image tools, the pack tool and the fuzz targets open no window, and
# whatever they carry they load on every start. Run: cmake -DBINARIES=a|b -P this-file
string(REPLACE "|" ";" binaries "${BINARIES}")
if(NOT binaries)
  message(FATAL_ERROR "no programs named (-DBINARIES=...)")
endif()
set(bad "")
foreach(bin ${binaries})
  execute_process(COMMAND ldd ${bin} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Every program here loads the C library: anything else means ldd did not read it.
  if(NOT rc EQUAL 0 OR NOT out MATCHES "libc\\.so")
    message(FATAL_ERROR "${bin}: ldd cannot list its libraries: ${err}")
  endif()
  string(REGEX MATCHALL "lib(SDL|GL|X11|xcb|wayland|pulse)[^ \t\n]*" found "${out}")
  if(found)
    list(REMOVE_DUPLICATES found)
    string(APPEND bad "${bin}: ${found}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "window libraries loaded by programs that open no window:\n${bad}")
endif()
message(STATUS "no window libraries in: ${binaries}")
