# Writes the starter game folder the tests and benchmarks copy:
#   cmake -DTEMPLATE=DIR -DDATAKIT=... -DCAMPAIGN=... -DSCENARIOS=... -P starter-template.cmake
# DIR is a link to one of two folders beside it, DIR.a and DIR.b. The new
# folder is written whole into the one the link does not name, and then the
# link is turned to it in one step, so that a test copying the folder while
# the build writes it again (a whole run of tests while another target is
# built) always copies a whole folder, never one half deleted or half written.
foreach(var TEMPLATE DATAKIT CAMPAIGN SCENARIOS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "starter-template.cmake: ${var} is not given")
  endif()
endforeach()

get_filename_component(name "${TEMPLATE}" NAME)
get_filename_component(dir "${TEMPLATE}" DIRECTORY)
set(next "${name}.a")
if(IS_SYMLINK "${TEMPLATE}")
  file(READ_SYMLINK "${TEMPLATE}" shown)
  if(shown STREQUAL "${name}.a")
    set(next "${name}.b")
  endif()
endif()
set(folder "${dir}/${next}")
file(REMOVE_RECURSE "${folder}")
foreach(program DATAKIT CAMPAIGN SCENARIOS)
  execute_process(COMMAND "${${program}}" "${folder}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# A folder of the days before the link: it goes once.
if(EXISTS "${TEMPLATE}" AND NOT IS_SYMLINK "${TEMPLATE}")
  file(REMOVE_RECURSE "${TEMPLATE}")
endif()
file(REMOVE "${TEMPLATE}.link")
file(CREATE_LINK "${next}" "${TEMPLATE}.link" SYMBOLIC)
file(RENAME "${TEMPLATE}.link" "${TEMPLATE}")
