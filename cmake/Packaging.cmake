# "cpack -G DEB" in the build folder makes a Debian package of the programs,
# the companion and their menu entries. Its dependencies are read off the
# programs by dpkg-shlibdeps, so they name Debian's own Qt packages, whose
# libraries bring the plugins Qt loads at run time.
set(CPACK_PACKAGE_NAME dalventa)
set(CPACK_PACKAGE_VENDOR "Dalventa")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "school testing tools: grade-book viewer, class-list editor, sound recorder")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorbin shows the results of computer-based tests, Rolvane edits the class lists\nand Pellacor records sound for test questions; dalventa does their work in bulk\nat the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Dalventa developers <dalventa@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The recorder reaches the sound card through a PulseAudio server; Qt's own
# dialogs speak Russian with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
include(CPack)
