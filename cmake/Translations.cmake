# The translations: every po/CODE.po compiled by msgfmt into the resource lang/CODE.mo (so the
# browser build's packaged files and the Debian package carry them with the other resources), and
# the check that po/zellora.pot holds every marked text of the code and the shipped texts.
find_program(MSGFMT msgfmt)
find_program(XGETTEXT xgettext)
find_program(MSGCAT msgcat)
file(GLOB ZELLORA_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(_mo_files)
if(ZELLORA_PO_FILES AND NOT MSGFMT)
  message(FATAL_ERROR "msgfmt is needed to compile the translations in po/ (scripts/setup.sh installs gettext)")
endif()
foreach(po ${ZELLORA_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  set(mo ${ZELLORA_RESOURCE_DIR}/lang/${code}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELLORA_RESOURCE_DIR}/lang
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the translation ${code}" VERBATIM)
  list(APPEND _mo_files ${mo})
endforeach()
add_custom_target(zellora_translations ALL DEPENDS ${_mo_files})

# `cmake --build build --target pot` writes po/zellora.pot afresh; the test below fails while it is
# out of date, or while a translation misses a text of it.
if(XGETTEXT AND MSGCAT)
  set(_pot_args -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DXGETTEXT=${XGETTEXT} -DMSGCAT=${MSGCAT})
  add_custom_target(pot
    COMMAND ${CMAKE_COMMAND} ${_pot_args} -DMODE=write -DWORK_DIR=${CMAKE_BINARY_DIR}/pot
            -P ${PROJECT_SOURCE_DIR}/cmake/Pot.cmake
    COMMENT "Extracting the texts to translate into po/zellora.pot" VERBATIM)
  if(NOT EMSCRIPTEN AND NOT ZELLORA_FUZZ)
    add_test(NAME translation_template_current
      COMMAND ${CMAKE_COMMAND} ${_pot_args} -DMODE=check -DWORK_DIR=${CMAKE_BINARY_DIR}/pot-check
              -P ${PROJECT_SOURCE_DIR}/cmake/Pot.cmake)
    add_test(NAME translations_complete
      COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DMODE=coverage
              -P ${PROJECT_SOURCE_DIR}/cmake/Pot.cmake)
  endif()
else()
  message(STATUS "xgettext or msgcat not found: no translation template check (scripts/setup.sh installs gettext)")
endif()
