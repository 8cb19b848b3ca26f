# Makes the parent of the per-user settings folders (mode 1777: every user
# may create a folder in it, nobody may remove another's). Run at install
# time as root: a path that another account prepared beforehand (a link,
# or a folder that is not root's) is refused, never followed or chmod-ed.
#   cmake -DOPTIDESK_SETTINGS_PARENT=PATH -P SettingsParent.cmake
if(NOT OPTIDESK_SETTINGS_PARENT)
  message(FATAL_ERROR "OPTIDESK_SETTINGS_PARENT is not set")
endif()
set(dir "${OPTIDESK_SETTINGS_PARENT}")
if(IS_SYMLINK "${dir}")
  message(FATAL_ERROR "${dir} is a link; remove it and install again")
endif()
if(EXISTS "${dir}" AND NOT IS_DIRECTORY "${dir}")
  message(FATAL_ERROR "${dir} is not a folder; remove it and install again")
endif()
if(NOT EXISTS "${dir}")
  execute_process(COMMAND mkdir -m 1777 "${dir}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot create ${dir}")
  endif()
endif()
# Only a folder of the installing account is made shared; stat -c does not follow links.
execute_process(COMMAND stat -c %u "${dir}" OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND id -u OUTPUT_VARIABLE self OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT owner STREQUAL self)
  message(FATAL_ERROR "${dir} belongs to another account (uid ${owner}); remove it and install again")
endif()
execute_process(COMMAND chmod 1777 "${dir}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot make ${dir} mode 1777")
endif()
