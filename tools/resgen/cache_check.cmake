# Checks that the generator writes only what changed: run with
#   cmake -DRESGEN=<generator> -DWORK=<scratch folder> -P cache_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/manifest ${WORK}/out)

function(run_generator expect_written)
  execute_process(COMMAND ${RESGEN} --out ${WORK}/out --manifests ${WORK}/manifest --jobs 2
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generator failed (${rc}): ${out} ${err}")
  endif()
  if(NOT out MATCHES " ${expect_written} written, 0 failed")
    message(FATAL_ERROR "expected ${expect_written} written, got: ${out}")
  endif()
endfunction()

set(tab "\t")
file(WRITE ${WORK}/manifest/a.tsv
  "# test rows\npicture${tab}Graphics/A.png${tab}40x20${tab}-${tab}A\nsound${tab}Sounds/B.wav${tab}50${tab}-${tab}B\n")
run_generator(2)
foreach(f Graphics/A.png Sounds/B.wav)
  if(NOT EXISTS ${WORK}/out/${f})
    message(FATAL_ERROR "${f} was not written")
  endif()
endforeach()
run_generator(0)                                   # nothing changed

file(WRITE ${WORK}/manifest/a.tsv                  # one row changed
  "picture${tab}Graphics/A.png${tab}41x20${tab}-${tab}A\nsound${tab}Sounds/B.wav${tab}50${tab}-${tab}B\n")
run_generator(1)

file(REMOVE ${WORK}/out/Sounds/B.wav)              # a file went missing
run_generator(1)

file(WRITE ${WORK}/manifest/b.tsv                  # a new manifest, and a bad row that is skipped
  "music${tab}Music/C.ogg${tab}500${tab}-${tab}C\nsound${tab}Sounds/D.wav${tab}soon${tab}-${tab}D\n")
run_generator(1)
file(REMOVE_RECURSE ${WORK})
