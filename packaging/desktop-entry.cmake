# Writes the desktop entry QUORVEL_DESKTOP_OUT from QUORVEL_DESKTOP_IN for the prefix CMAKE_INSTALL_PREFIX.
# Run at install time (see cmake/Packaging.cmake); QUORVEL_BINDIR and QUORVEL_DATADIR are the GNUInstallDirs values.
foreach(var BINDIR DATADIR)
  if(IS_ABSOLUTE "${QUORVEL_${var}}")
    set(full_${var} "${QUORVEL_${var}}")
  else()
    set(full_${var} "${CMAKE_INSTALL_PREFIX}/${QUORVEL_${var}}")
  endif()
endforeach()

# The program reads its pictures and help file from its working directory.
set(path "${full_DATADIR}/quorvel")
set(exec "${full_BINDIR}/quorvel")

# Exec is a command line: a path with reserved characters goes in double quotes,
# inside which " ` $ and \ take a backslash; % is doubled.
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
# Both are string values too, whose own escape character is the backslash.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\\" "\\\\" path "${path}")

set(QUORVEL_DESKTOP_EXEC "${exec}")
set(QUORVEL_DESKTOP_PATH "${path}")
configure_file("${QUORVEL_DESKTOP_IN}" "${QUORVEL_DESKTOP_OUT}" @ONLY)
