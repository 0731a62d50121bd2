# The Debian package (scripts/package): CPack's DEB generator over the install
# rules, which sit beside the targets they install. This file adds what only a
# package needs: the compressed man pages and changelog, the copyright file and
# the examples, and the package's control fields.
#
# Two packages, one per install component: `tapforge` (the programs, every
# install rule without a COMPONENT) and `python3-tapforge` (the Python module,
# COMPONENT python), so that the programs do not pull in Python and numpy.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME tapforge)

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
if(TAPFORGE_PYTHON)
  # Debian asks every package for its own copyright and changelog.
  set(_python_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/python3-tapforge)
  install(FILES ${_packaging}/copyright DESTINATION ${_python_doc_dir} COMPONENT python)
  install(FILES ${PROJECT_BINARY_DIR}/gzipped/changelog.gz DESTINATION ${_python_doc_dir}
          COMPONENT python)
endif()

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
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_TAPFORGE_PACKAGE_NAME tapforge)
# In a component install CPack takes each package's description from its
# component, with the summary above as its first line.
set(CPACK_COMPONENT_TAPFORGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(TAPFORGE_PYTHON)
  set(CPACK_COMPONENTS_ALL tapforge python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tapforge)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The extension is built for this one Python version (shlibdeps adds the C++
  # runtime); numpy is imported by the module when it runs, not linked.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  math(EXPR _python_next_minor "${Python3_VERSION_MINOR} + 1")
  set(_python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${_python_version}~), python3 (<< ${Python3_VERSION_MAJOR}.${_python_next_minor}), python3-numpy")
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION
      "The Python module: import tapforge gives Python and numpy the Tapforge\n"
      "engine, equiripple, least-squares and window designs called as\n"
      "scipy.signal's are, the verified shortest length and fewest bits,\n"
      "checks against targets and every export format of the programs.")
  string(REPLACE ";" "" CPACK_COMPONENT_PYTHON_DESCRIPTION "${CPACK_COMPONENT_PYTHON_DESCRIPTION}")
else()
  set(CPACK_COMPONENTS_ALL tapforge)
endif()
include(CPack)
