# What a store issues for the game. All of it is empty unless the build is given it with -D.
set(PLAY_ACHIEVEMENT_IDS "" CACHE STRING "Google Play's achievement identifiers, as KEY=identifier,KEY=identifier")
set(GALAXY_CLIENT_ID "" CACHE STRING "The GOG Galaxy client identifier")
set(GALAXY_CLIENT_SECRET "" CACHE STRING "The GOG Galaxy client secret")
set(SPREADSHEET_HOST "" CACHE STRING "The host of the spreadsheet web script")
set(SPREADSHEET_DEPLOYMENT "" CACHE STRING "The deployment identifier of the spreadsheet web script")
set(STORE_PAGE_LINK "" CACHE STRING "The link that the level-end popup's store button opens")

# Through a generated header, so that the secret never shows on a command line in a build log.
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildValues.h.in generated/BuildValues.h @ONLY ESCAPE_QUOTES)
set_source_files_properties(game/Platforms/BuildSettings.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
