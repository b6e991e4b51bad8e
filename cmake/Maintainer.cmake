# The one maintainer of the packages: the Maintainer field, the trailer of the newest
# changelog entry and the copyright's Upstream-Contact all come from QUORVEL_MAINTAINER.
# The default only says that it has to be set; a release build refuses it, and every
# address at a domain reserved for examples and tests.
set(QUORVEL_MAINTAINER_PLACEHOLDER
  "Quorvel maintainer placeholder <set-QUORVEL_MAINTAINER@placeholder.invalid>")
set(QUORVEL_MAINTAINER "${QUORVEL_MAINTAINER_PLACEHOLDER}" CACHE STRING
  "The maintainer of the packages, as 'Name <address>'")
option(QUORVEL_RELEASE "A build to publish: refuses a placeholder maintainer" OFF)

if(NOT QUORVEL_MAINTAINER MATCHES "^[^<>,@]+ <[^<>@ ]+@([^<>@ ]+)>$")
  message(FATAL_ERROR "QUORVEL_MAINTAINER is '${QUORVEL_MAINTAINER}'; "
    "it must be a name and an address, as in -DQUORVEL_MAINTAINER='Name <name@domain>'")
endif()
string(TOLOWER "${CMAKE_MATCH_1}" QUORVEL_MAINTAINER_DOMAIN)
if(QUORVEL_RELEASE)
  if(QUORVEL_MAINTAINER STREQUAL QUORVEL_MAINTAINER_PLACEHOLDER)
    message(FATAL_ERROR "A release build needs a real maintainer: configure with "
      "-DQUORVEL_MAINTAINER='Name <address>' (the default is a placeholder)")
  endif()
  # RFC 2606 and RFC 6761: these names never reach anyone.
  if(QUORVEL_MAINTAINER_DOMAIN MATCHES "(^|\\.)(example|invalid|test|localhost)$"
     OR QUORVEL_MAINTAINER_DOMAIN MATCHES "^example\\.(com|net|org)$")
    message(FATAL_ERROR "A release build needs a real maintainer: the address of "
      "'${QUORVEL_MAINTAINER}' is at the reserved domain ${QUORVEL_MAINTAINER_DOMAIN}")
  endif()
endif()
