set(icon ${PROJECT_BINARY_DIR}/veltran.png)
add_custom_command(
  OUTPUT ${icon}
  COMMAND veltran-bake pictures boot ${icon} Images/icon --width 256 --no-captions --quiet
  DEPENDS veltran-bake content/scenes/boot/pictures.svg
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(icon ALL DEPENDS ${icon})

# Debian wants the manual page and the changelog compressed, and without a time stamp so that builds are alike.
find_program(GZIP gzip REQUIRED)
set(manual ${PROJECT_BINARY_DIR}/veltran.6)
set(changelog ${PROJECT_BINARY_DIR}/changelog)
foreach(source app/veltran.6 app/debian/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${name}
    COMMAND ${GZIP} -9nf ${PROJECT_BINARY_DIR}/${name}
    DEPENDS ${source}
    VERBATIM)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${manual}.gz ${changelog}.gz)

# The game looks for its pack in ../share/veltran, so the tree can be moved.
install(TARGETS veltran DESTINATION games)
if(VELTRAN_PACKS_FROM)
  install(FILES ${VELTRAN_PACKS_FROM}/veltran.pack DESTINATION share/veltran)
else()
  install(FILES ${PROJECT_BINARY_DIR}/veltran.pack DESTINATION share/veltran)
endif()
install(FILES app/veltran.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${VELTRAN_FONT_NOTICE} DESTINATION share/doc/veltran RENAME font-notice.txt)
install(FILES ${VELTRAN_FONT_LICENCE} DESTINATION share/doc/veltran RENAME font-licence.txt)
install(FILES content/sounds/LICENSE.txt DESTINATION share/doc/veltran RENAME sounds-licence.txt)
install(FILES app/debian/copyright ${changelog}.gz DESTINATION share/doc/veltran)
install(FILES ${manual}.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese point-and-click escape game")
set(CPACK_PACKAGE_DESCRIPTION "A bathhouse full of cats, five more escape stages and ten picture riddles.")
set(CPACK_PACKAGE_CONTACT "The veltran developers <support@example.com>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
