# Runs app/scripts/texts-fit.zscript in one language in each window shape, each run on a new data
# folder: cmake -DGAME=zellora -DSCRIPT=... -DLANGUAGE=en|longer|CODE -DWORK=folder -P TextsFit.cmake
# "longer" is English with every word made 40 % longer; other codes go to --language (skipped while
# the game has no such option).
set(shapes "540x960" "1280x720" "450x975")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${SCRIPT}" steps)
set(options)
if(LANGUAGE STREQUAL "longer")
  set(steps "lengthen-texts 40\n${steps}")
elseif(NOT LANGUAGE STREQUAL "en")
  # A game without the language option shows English only: there is nothing else to check yet.
  execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
  string(FIND "${usage}" "--language" known)
  if(known EQUAL -1)
    message("texts-fit: skipped, this build of the game has no --language")
    return()
  endif()
  set(options --language ${LANGUAGE})
endif()
file(WRITE "${WORK}/texts-fit.zscript" "${steps}")
set(failed "")
foreach(shape IN LISTS shapes)
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --window-size ${shape} ${options} --data-dir "${WORK}/data-${shape}"
            --clock "2028-03-15 10:00:00" --script "${WORK}/texts-fit.zscript"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(APPEND failed "\n== ${LANGUAGE} in a ${shape} window:\n${out}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "texts that do not fit:${failed}")
endif()
