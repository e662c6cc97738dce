# Lays the program folder beside the built program: data files copied from
# data/, the fonts from Debian's ttf-bitstream-vera, and the stand-in pictures
# and sounds generated from resources/manifest/*.tsv.

set(QIRTH2_FONT_DIR "/usr/share/fonts/truetype/ttf-bitstream-vera" CACHE PATH
    "Folder holding Vera.ttf, VeraBd.ttf, VeraMono.ttf and VeraMoBd.ttf")
set(QIRTH2_RUNE_FONT "/usr/share/fonts/opentype/urw-base35/D050000L.otf" CACHE FILEPATH
    "Font file laid as Graphics/Text/StormningBold.ttf (symbols at the letter positions)")

set(QIRTH2_FOLDER ${CMAKE_BINARY_DIR})
foreach(sub Data Graphics Graphics/Text Sounds Music Voice Modules)
  file(MAKE_DIRECTORY ${QIRTH2_FOLDER}/${sub})
endforeach()

set(_font_outputs)
foreach(font Vera.ttf VeraBd.ttf VeraMono.ttf VeraMoBd.ttf)
  add_custom_command(
    OUTPUT ${QIRTH2_FOLDER}/Graphics/Text/${font}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QIRTH2_FONT_DIR}/${font}
            ${QIRTH2_FOLDER}/Graphics/Text/${font}
    DEPENDS ${QIRTH2_FONT_DIR}/${font}
    COMMENT "Laying font ${font}")
  list(APPEND _font_outputs ${QIRTH2_FOLDER}/Graphics/Text/${font})
endforeach()
if(EXISTS ${QIRTH2_RUNE_FONT})
  add_custom_command(
    OUTPUT ${QIRTH2_FOLDER}/Graphics/Text/StormningBold.ttf
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QIRTH2_RUNE_FONT}
            ${QIRTH2_FOLDER}/Graphics/Text/StormningBold.ttf
    DEPENDS ${QIRTH2_RUNE_FONT}
    COMMENT "Laying the rune font")
  list(APPEND _font_outputs ${QIRTH2_FOLDER}/Graphics/Text/StormningBold.ttf)
endif()

# Data files kept in the repository (data/ mirrors the program folder).
file(GLOB_RECURSE _data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data
     ${CMAKE_SOURCE_DIR}/data/*)
set(_data_outputs)
foreach(f ${_data_files})
  add_custom_command(
    OUTPUT ${QIRTH2_FOLDER}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${f} ${QIRTH2_FOLDER}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${f})
  list(APPEND _data_outputs ${QIRTH2_FOLDER}/${f})
endforeach()

add_custom_target(program_folder ALL DEPENDS ${_font_outputs} ${_data_outputs})

# Stand-in pictures and sounds (the generator lives in tools/resgen).
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/resgen/CMakeLists.txt)
  add_subdirectory(tools/resgen)
endif()
add_dependencies(qirth2 program_folder)
