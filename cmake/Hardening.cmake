# The binaries are hardened as Debian's dpkg-buildflags hardens them (hardening=+all): a
# strong stack protector, fortified libc calls, format checks as errors, read-only
# relocations bound at start, and a position-independent executable. The sanitizer and
# fuzzing builds bring their own instrumentation, which fortified calls would hide from
# them, so they go without; a Debian build takes its flags from dpkg-buildflags instead.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(QUORVEL_HARDENING_DEFAULT OFF)
else()
  set(QUORVEL_HARDENING_DEFAULT ON)
endif()
option(QUORVEL_HARDENING "Harden the binaries as dpkg-buildflags does" ${QUORVEL_HARDENING_DEFAULT})

if(QUORVEL_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Fortification needs the optimiser; without it the compiler would only warn.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
