# Lays the program folder beside the built program: data files copied from
# data/, the base weapon, item and creature lists built from data-src/, the fonts from Debian's ttf-bitstream-vera, and the stand-in pictures
# and sounds generated from resources/manifest/*.tsv.

set(QIRTH2_FONT_DIR "/usr/share/fonts/truetype/ttf-bitstream-vera" CACHE PATH
    "Folder holding Vera.ttf, VeraBd.ttf, VeraMono.ttf and VeraMoBd.ttf")
set(QIRTH2_RUNE_FONT "/usr/share/fonts/opentype/urw-base35/D050000L.otf" CACHE FILEPATH
    "Font file laid as Graphics/Text/StormningBold.ttf (symbols at the letter positions)")

set(QIRTH2_FOLDER ${CMAKE_BINARY_DIR})
foreach(sub Data Graphics Graphics/Text Sounds Music Voice Modules)
  file(MAKE_DIRECTORY ${QIRTH2_FOLDER}/${sub})
endforeach()

# Each font the program loads, with the file it is laid from. Debian's
# ttf-bitstream-vera gives the four Vera files; when it is missing, DejaVu (a
# metric-compatible derivative that is always installed) stands in, so the
# program is never without a font.
set(_dejavu_dir "/usr/share/fonts/truetype/dejavu")
set(_font_pairs
    "Vera.ttf|DejaVuSans.ttf"
    "VeraBd.ttf|DejaVuSans-Bold.ttf"
    "VeraMono.ttf|DejaVuSansMono.ttf"
    "VeraMoBd.ttf|DejaVuSansMono-Bold.ttf")
set(_font_outputs)
foreach(pair ${_font_pairs})
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 font)
  list(GET pair 1 fallback)
  set(_from ${QIRTH2_FONT_DIR}/${font})
  if(NOT EXISTS ${_from} AND EXISTS ${_dejavu_dir}/${fallback})
    message(STATUS "Qirth 2: ${font} not found in ${QIRTH2_FONT_DIR}; using ${fallback}")
    set(_from ${_dejavu_dir}/${fallback})
  endif()
  add_custom_command(
    OUTPUT ${QIRTH2_FOLDER}/Graphics/Text/${font}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_from} ${QIRTH2_FOLDER}/Graphics/Text/${font}
    DEPENDS ${_from}
    COMMENT "Laying font ${font}")
  list(APPEND _font_outputs ${QIRTH2_FOLDER}/Graphics/Text/${font})
endforeach()
set(_rune_from ${QIRTH2_RUNE_FONT})
if(NOT EXISTS ${_rune_from})
  set(_rune_from ${_dejavu_dir}/DejaVuSans-Bold.ttf)   # the puzzle still works, only readable
endif()
if(EXISTS ${_rune_from})
  add_custom_command(
    OUTPUT ${QIRTH2_FOLDER}/Graphics/Text/StormningBold.ttf
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_rune_from}
            ${QIRTH2_FOLDER}/Graphics/Text/StormningBold.ttf
    DEPENDS ${_rune_from}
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

# The base weapon and item lists, written by the program's own writers from
# the tables in data-src/ (see tools/basedata).
add_executable(qirth2_basedata ${CMAKE_SOURCE_DIR}/tools/basedata/basedata.cpp)
target_link_libraries(qirth2_basedata PRIVATE qirth2_rules)
add_custom_command(
  OUTPUT ${QIRTH2_FOLDER}/Data/BaseWeapons.wml ${QIRTH2_FOLDER}/Data/BaseItems.iml
  COMMAND qirth2_basedata --weapons ${CMAKE_SOURCE_DIR}/data-src/base_weapons.tsv
          --items ${CMAKE_SOURCE_DIR}/data-src/base_items.tsv --out ${QIRTH2_FOLDER}/Data
  DEPENDS qirth2_basedata ${CMAKE_SOURCE_DIR}/data-src/base_weapons.tsv ${CMAKE_SOURCE_DIR}/data-src/base_items.tsv
  COMMENT "Laying the base weapons and items"
  VERBATIM)
list(APPEND _data_outputs ${QIRTH2_FOLDER}/Data/BaseWeapons.wml ${QIRTH2_FOLDER}/Data/BaseItems.iml)

# The base creature templates and the pre-made characters of the roster,
# written by the program's own creature writer from tables in data-src/.
add_executable(qirth2_base_creatures ${CMAKE_SOURCE_DIR}/tools/basedata/base_creatures.cpp)
target_link_libraries(qirth2_base_creatures PRIVATE qirth2_rules)
add_custom_command(
  OUTPUT ${QIRTH2_FOLDER}/Data/BaseTemplates.cml ${QIRTH2_FOLDER}/Data/BaseCharacterRoster.cml
  COMMAND qirth2_base_creatures --templates ${CMAKE_SOURCE_DIR}/data-src/base_templates.tsv
          --roster ${CMAKE_SOURCE_DIR}/data-src/base_character_roster.tsv --out ${QIRTH2_FOLDER}/Data
  DEPENDS qirth2_base_creatures ${CMAKE_SOURCE_DIR}/data-src/base_templates.tsv
          ${CMAKE_SOURCE_DIR}/data-src/base_character_roster.tsv
  COMMENT "Laying the base creature templates and the pre-made characters"
  VERBATIM)
list(APPEND _data_outputs ${QIRTH2_FOLDER}/Data/BaseTemplates.cml ${QIRTH2_FOLDER}/Data/BaseCharacterRoster.cml)

add_custom_target(program_folder ALL DEPENDS ${_font_outputs} ${_data_outputs})

# Stand-in pictures and sounds (the generator lives in tools/resgen).
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/resgen/CMakeLists.txt)
  add_subdirectory(tools/resgen)
endif()
add_dependencies(qirth2 program_folder)

# The base spell list, written by the program's own spell list writer from
# the text table kept in resources/spells/.
add_executable(qirth2_make_base_spells tools/base_spells/make_base_spells.cpp)
target_link_libraries(qirth2_make_base_spells PRIVATE qirth2_rules)
set(_base_spells_table ${CMAKE_SOURCE_DIR}/resources/spells/base_spells.tsv)
add_custom_command(
  OUTPUT ${QIRTH2_FOLDER}/Data/BaseSpells.sml
  COMMAND qirth2_make_base_spells ${_base_spells_table} ${QIRTH2_FOLDER}/Data/BaseSpells.sml
  DEPENDS qirth2_make_base_spells ${_base_spells_table}
  COMMENT "Writing Data/BaseSpells.sml")
add_custom_target(base_spells ALL DEPENDS ${QIRTH2_FOLDER}/Data/BaseSpells.sml)
add_dependencies(program_folder base_spells)
