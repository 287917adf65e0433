# The sound module: the only code that needs Qt Multimedia. The program opens it with QLibrary when the first
# sound plays (src/system/ton_spieler.cpp), so Qt Multimedia and the libraries it brings are not loaded at
# start. It is written next to the program; tests and benchmarks find it through the build folder.
add_library(tintora_ton MODULE ${S}/system/ton_modul.cpp ${S}/system/ton_abspieler.h)
target_include_directories(tintora_ton PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(tintora_ton PRIVATE Qt6::Multimedia)
target_compile_definitions(tintora_ton PRIVATE QT_NO_KEYWORDS)
set_target_properties(tintora_ton PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
tintora_warnings(tintora_ton)

add_dependencies(tintora_ui tintora_ton)
target_compile_definitions(tintora_ui PRIVATE TINTORA_TON_MODUL_NAME="tintora_ton"
                                              TINTORA_TON_MODUL_ORDNER="$<TARGET_FILE_DIR:tintora_ton>")
