# The Debian package (make package, or cpack in the build folder): everything the install
# rules put under a prefix, installed to /usr, with the shared libraries it links declared as
# dependencies by dpkg-shlibdeps. Written as candy-horde_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME candy-horde)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D arena survival game with candy monsters")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a candy hero through twenty waves of candy monsters while your weapons fire on\
 their own; pick bonuses, shop, merge and recycle between waves.")
set(CPACK_PACKAGE_CONTACT "Candy Horde developers <${CANDY_SUPPORT_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CANDY_WEBSITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so dpkg-shlibdeps cannot see it: the font every text uses.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
