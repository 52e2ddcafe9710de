# The settings file is read by the build as well as by the executable: the build takes the
# product facts from it and records where the default file lives.
set(BREVANT_SETTINGS_FILE "${PROJECT_SOURCE_DIR}/config/settings.json" CACHE FILEPATH "Default settings file")
file(READ "${BREVANT_SETTINGS_FILE}" _settings_json)
string(JSON BREVANT_PRODUCT_NAME GET "${_settings_json}" "app.product_name")
string(JSON BREVANT_BUNDLE_VERSION GET "${_settings_json}" "app.bundle_version")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BREVANT_SETTINGS_FILE}")
configure_file(cmake/BuildInfo.h.in "${PROJECT_BINARY_DIR}/generated/BuildInfo.h" @ONLY)
