# The areas of src/, bottom to top, and the areas each one may use directly.
# Every area is a static library linked only to the areas listed here, so the
# layers stay one-way. cmake/CheckLayers.cmake reads the same table and fails
# the build (and a test) on any #include that reaches an area not below.
set(QIRTH2_AREAS platform base media ui rules map script module battle
                 mapview ai play screens editor legacy app)
set(QIRTH2_USES_platform "")
set(QIRTH2_USES_base     platform)
set(QIRTH2_USES_media    base)
set(QIRTH2_USES_ui       media)
set(QIRTH2_USES_rules    ui)
set(QIRTH2_USES_map      rules)
set(QIRTH2_USES_script   map)
set(QIRTH2_USES_module   script)
set(QIRTH2_USES_battle   module)
set(QIRTH2_USES_mapview  battle)
set(QIRTH2_USES_ai       battle)
set(QIRTH2_USES_play     mapview ai)
set(QIRTH2_USES_screens  play)
set(QIRTH2_USES_editor   screens)
set(QIRTH2_USES_legacy   ui)
set(QIRTH2_USES_app      editor legacy)

# Every area an area may include from: itself and everything below it.
function(qirth2_reachable_areas area out)
  set(result ${area})
  set(queue ${QIRTH2_USES_${area}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST result)
      list(APPEND result ${next})
      list(APPEND queue ${QIRTH2_USES_${next}})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
