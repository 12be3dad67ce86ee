# Installing Malvora as a desktop program, and its Debian package.
#
#   cmake --install build --prefix P   puts the program in P/bin, its read-only
#   files in P/share/malvora (found there through ../share/malvora), and the
#   desktop entry, icons, AppStream metainfo, manual page and documents where
#   the desktop looks for them.
#   cpack -G DEB (in the build folder) makes malvora_<version>_amd64.deb.

set(MALVORA_APP_ID example.orvanti.Malvora)
set(MALVORA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)

# ---- Icons: the theme's PNG sizes drawn from the one SVG --------------------
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(svgtopng ${packaging}/svgtopng.cpp)
target_link_libraries(svgtopng PRIVATE Qt6::Svg Qt6::Gui)
set_target_properties(svgtopng PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(appsvg ${packaging}/icons/${MALVORA_APP_ID}.svg)
set(iconpngs)
foreach(size IN LISTS MALVORA_ICON_SIZES)
  set(png ${staged}/icons/${size}x${size}/${MALVORA_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}x${size}
    COMMAND svgtopng ${appsvg} ${png} ${size}
    DEPENDS svgtopng ${appsvg}
    COMMENT "Drawing the ${size} pixel application icon"
    VERBATIM)
  list(APPEND iconpngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# ---- Manual page and changelog, compressed as Debian keeps them -------------
configure_file(${packaging}/malvora.1.in ${staged}/malvora.1 @ONLY)
add_custom_command(
  OUTPUT ${staged}/malvora.1.gz ${staged}/changelog.gz
  COMMAND gzip -9nkf ${staged}/malvora.1
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/changelog ${staged}/changelog
  COMMAND gzip -9nf ${staged}/changelog
  DEPENDS ${staged}/malvora.1 ${packaging}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(packagingfiles ALL DEPENDS ${iconpngs} ${staged}/malvora.1.gz ${staged}/changelog.gz)

# ---- What goes where --------------------------------------------------------
install(TARGETS malvora RUNTIME DESTINATION bin)
install(FILES ${MALVORA_PROGRAM_DIR}/know.dat ${MALVORA_PROGRAM_DIR}/malvora.html DESTINATION share/malvora)
install(FILES ${packaging}/${MALVORA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${appsvg} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${packaging}/${MALVORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${staged}/malvora.1.gz DESTINATION share/man/man1)
# The receiver's systemd user unit, installed disabled.
install(FILES ${packaging}/malvora-receiver.service DESTINATION lib/systemd/user)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${packaging}/copyright ${staged}/changelog.gz
        DESTINATION share/doc/malvora)

# ---- The Debian package -----------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME malvora)
set(CPACK_PACKAGE_VENDOR Orvanti)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvanti <malvora@orvanti.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvanti <malvora@orvanti.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvanti.example/software/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Reports, the guide and the links open through xdg-open; without it Malvora
# shows their paths to copy instead.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "brew log for home brewers who brew from kits and extracts
Malvora keeps one record per brew: the kit, the dates it went down and was
bottled, sugars, yeast, gravities, temperatures, additives, tasting scores
and notes. It lists, sorts and searches the brews, works out the alcohol
content, writes reports as web pages and bottle labels, exports a CSV file,
exchanges brews with other brewing programs as BeerXML, shows a cellar of
what is ready to drink and charts of the brewing history, and keeps daily
snapshots of its data. It comes with a knowledge base of brewing articles,
unit conversions and a shopping list.")
include(CPack)
