# The program's version, the maker's addresses and the program's desktop-file ID: one place, settable at
# configure time (cmake -DTINTORA_WEBADRESSE=https://...). The address defaults lie under a domain reserved
# for examples. Included before project(), by the program's build and by the stand-alone fuzz build.
set(TINTORA_VERSION 2.0.46)
# The day this version was released (the package's change log and the metainfo name it).
set(TINTORA_VERSION_DATUM 2026-12-13)
set(TINTORA_WEBADRESSE "https://www.example.org/" CACHE STRING "The maker's web site")
set(TINTORA_DOWNLOADADRESSE "https://www.example.org/download/" CACHE STRING
    "The web folder that holds the program's archive; the archive name follows it directly")
set(TINTORA_DESKTOP_ID "org.example.Tintora" CACHE STRING
    "The program's desktop-file ID in reverse DNS, without .desktop")

# Writes <build>/generated/system/hersteller.h and puts it on the include path of `ziel`.
function(tintora_hersteller ziel)
  string(REPLACE "." ";" teile ${TINTORA_VERSION})
  list(GET teile 0 TINTORA_VERSION_HAUPT)
  list(GET teile 1 TINTORA_VERSION_NEBEN)
  list(GET teile 2 TINTORA_VERSION_REVISION)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/system/hersteller.h.in
                 ${CMAKE_BINARY_DIR}/generated/system/hersteller.h @ONLY)
  target_include_directories(${ziel} PUBLIC ${CMAKE_BINARY_DIR}/generated)
endfunction()
