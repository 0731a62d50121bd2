# The Debian package (scripts/package): CPack's DEB generator over the install
# rules, which sit beside the targets they install. This file adds what only a
# package needs: the compressed man pages and changelog, the copyright file and
# the examples, and the package's control fields.
include(GNUInstallDirs)

# Debian keeps a package's documents under its own (lower-case) name.
set(TAPFORGE_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tapforge)

# tapforge_install_gzipped(<file> <destination>): installs <file> as <file>.gz, made
# with gzip -9n (no name, no time stamp) as Debian policy asks, so that the
# same source gives the same bytes.
add_custom_target(tapforge_gzipped_files ALL)
function(tapforge_install_gzipped file destination)
  cmake_path(GET file FILENAME name)
  set(gzipped ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${PROJECT_BINARY_DIR}/gzipped/${name}
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/gzipped/${name}
    DEPENDS ${file}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "tapforge_gzip_${name}" target)
  add_custom_target(${target} DEPENDS ${gzipped})
  add_dependencies(tapforge_gzipped_files ${target})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
tapforge_install_gzipped(${_packaging}/changelog ${TAPFORGE_PACKAGE_DOC_DIR})
install(FILES ${_packaging}/copyright DESTINATION ${TAPFORGE_PACKAGE_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${TAPFORGE_PACKAGE_DOC_DIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapforge)
set(CPACK_PACKAGE_VENDOR "The Tapforge developers")
set(CPACK_PACKAGE_CONTACT "Tapforge maintainers <maintainers@tapforge.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "linear-phase FIR filter designer")
set(CPACK_PACKAGE_DESCRIPTION
    "Tapforge designs linear-phase FIR filters, equiripple by the Remez exchange\n"
    "or by the window method, checks them against targets per band, finds the\n"
    "shortest filter and the fewest bits of integer taps that meet them, plots\n"
    "the response and exports the coefficients (C header, CSV, JSON, COE) or\n"
    "the filter itself as Verilog or VHDL. tapforge-cli designs from a\n"
    "specification file without a display.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read from the binaries (dpkg-shlibdeps), never listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
