# The template of the texts to translate, po/zellora.pot: the texts the code marks (xgettext with
# the keywords of engine/Translate.h) and the texts that ship as data: the shipped packages' names
# and descriptions (content/) and the paragraphs of the terms and the privacy texts
# (services/assets/).
#   cmake -DMODE=write|check|coverage -DSOURCE_DIR=... -DWORK_DIR=... -DXGETTEXT=... -DMSGCAT=... -P Pot.cmake
# write: writes po/zellora.pot (kept as it is when only its date would change);
# check: fails when po/zellora.pot is not what write would make;
# coverage: fails when a po/CODE.po lacks a translation of a text of po/zellora.pot.
cmake_minimum_required(VERSION 3.25)

set(pot ${SOURCE_DIR}/po/zellora.pot)

if(MODE STREQUAL "coverage")
  find_program(MSGCMP msgcmp REQUIRED)
  file(GLOB po_files ${SOURCE_DIR}/po/*.po)
  set(failed "")
  foreach(po ${po_files})
    execute_process(COMMAND ${MSGCMP} ${po} ${pot} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
      string(APPEND failed "${err}")
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "A translation misses texts of po/zellora.pot (msgmerge --update po/CODE.po po/zellora.pot, then translate them):\n${failed}")
  endif()
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# One text as a .pot line's quoted string.
function(pot_quote text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(shipped "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n")

# The packages, in the catalogues' order (file-name order).
foreach(mode normal daily)
  file(GLOB packages ${SOURCE_DIR}/content/${mode}/Assets/LevelData/Level/*.txt)
  list(SORT packages)
  foreach(package ${packages})
    file(RELATIVE_PATH where ${SOURCE_DIR} ${package})
    file(READ ${package} json)
    foreach(field name desc)
      string(JSON value ERROR_VARIABLE json_error GET "${json}" ${field})
      if(json_error OR value STREQUAL "")
        continue()
      endif()
      if(field STREQUAL "name")
        set(comment "#. TRANSLATORS: the name of a level package")
      else()
        set(comment "#. TRANSLATORS: a level package's description")
      endif()
      pot_quote("${value}" quoted)
      string(APPEND shipped "\n${comment}\n#: ${where}\nmsgid ${quoted}\nmsgstr \"\"\n")
    endforeach()
  endforeach()
endforeach()

# The terms and the privacy texts, one entry per paragraph (paragraphs are parted by an empty
# line), as the game translates them.
foreach(text TermsOfService PrivacyPolicy)
  set(file ${SOURCE_DIR}/services/assets/${text}.txt)
  file(READ ${file} body)
  string(REPLACE "\r" "" body "${body}")
  string(APPEND body "\n\n")
  while(NOT body STREQUAL "")
    string(FIND "${body}" "\n\n" end)
    string(SUBSTRING "${body}" 0 ${end} paragraph)
    math(EXPR next "${end} + 2")
    string(SUBSTRING "${body}" ${next} -1 body)
    # Its lines are one paragraph, joined by a space, as the game shows it.
    string(REPLACE "\n" " " paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    if(paragraph STREQUAL "")
      continue()
    endif()
    pot_quote("${paragraph}" quoted)
    string(APPEND shipped "\n#. TRANSLATORS: a paragraph of the ${text} text\n#: services/assets/${text}.txt\nmsgid ${quoted}\nmsgstr \"\"\n")
  endwhile()
endforeach()
file(WRITE ${WORK_DIR}/shipped.pot "${shipped}")

# The code the player's screens come from; the designers' tools (editor/, tools/) stay English.
set(sources)
foreach(dir engine persistence art ui services core screens endless steps app)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
set(keywords)
foreach(k "Tr" "TrN:1,2" "TrC:1c,2" "TR_NOOP" "TRC_NOOP:1c,2")
  string(REGEX REPLACE ":.*" "" name "${k}")
  list(APPEND keywords --keyword=${k} --flag=${name}:1:no-c-format)
endforeach()
list(APPEND keywords --flag=TrN:2:no-c-format --flag=TrC:2:no-c-format --flag=TRC_NOOP:2:no-c-format)
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --keyword= ${keywords} --add-comments=TRANSLATORS:
          --add-location=file --package-name=Zellora --msgid-bugs-address=zellora@localhost
          --copyright-holder=Zellora --output=${WORK_DIR}/zellora.pot ${sources} ${WORK_DIR}/shipped.pot
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed:\n${err}")
endif()
# The shipped texts' entry came in as a file of its own: it is no place to name.
file(READ ${WORK_DIR}/zellora.pot fresh)
string(REPLACE "${WORK_DIR}/" "" fresh "${fresh}")
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" fresh_undated "${fresh}")

set(old_undated "")
if(EXISTS ${pot})
  file(READ ${pot} old)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" old_undated "${old}")
endif()

if(MODE STREQUAL "write")
  if(NOT fresh_undated STREQUAL old_undated)
    file(WRITE ${pot} "${fresh}")
    message(STATUS "Wrote po/zellora.pot")
  else()
    message(STATUS "po/zellora.pot is up to date")
  endif()
elseif(MODE STREQUAL "check")
  if(NOT fresh_undated STREQUAL old_undated)
    file(WRITE ${WORK_DIR}/fresh.pot "${fresh}")
    execute_process(COMMAND diff -u ${pot} ${WORK_DIR}/fresh.pot OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "po/zellora.pot is out of date: `cmake --build BUILD --target pot` writes it afresh, "
      "then the translations take the new texts with msgmerge. What changed:\n${difference}")
  endif()
else()
  message(FATAL_ERROR "MODE must be write, check or coverage, not \"${MODE}\"")
endif()
