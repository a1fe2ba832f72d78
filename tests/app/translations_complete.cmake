# Fails when a text of the program has no translation in a shipped
# language: lupdate over the sources into a copy of each .ts, then lrelease
# must find nothing unfinished.
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_DIR=... -DWORK_DIR=... -P translations_complete.cmake
file(GLOB ts_files "${SOURCE_DIR}/translations/quintaro_*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
  execute_process(
    COMMAND "${LUPDATE}" -silent -no-obsolete -extensions cpp,h "${SOURCE_DIR}/src"
            -ts "${WORK_DIR}/${name}"
    RESULT_VARIABLE updated)
  if(NOT updated EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  execute_process(
    COMMAND "${LRELEASE}" "${WORK_DIR}/${name}" -qm "${WORK_DIR}/${name}.qm"
    OUTPUT_VARIABLE released RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT released MATCHES "finished and 0 unfinished"
     OR released MATCHES "untranslated")
    message(FATAL_ERROR "${name} is not complete (run scripts/update-translations and "
                        "translate what is unfinished):\n${released}")
  endif()
endforeach()
