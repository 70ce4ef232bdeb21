# Writes DIR/resources.list: every file of the resource folder, one per line, so the game can tell
# a whole resource folder from a broken one. Rewritten only when the list changes.
file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*)
list(REMOVE_ITEM files resources.list)
list(SORT files)
list(JOIN files "\n" text)
set(text "# Written by the build: the files of this resource folder.\n${text}\n")
set(old "")
if(EXISTS ${DIR}/resources.list)
  file(READ ${DIR}/resources.list old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${DIR}/resources.list "${text}")
endif()
