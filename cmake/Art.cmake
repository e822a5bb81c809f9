# Bakes each sheet of content/art/ into pictures for the atlas, only when it changes.

pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libzstd)

add_executable(bake-art)
target_folder(bake-art ${PROJECT_SOURCE_DIR}/tools/bake-art)
target_include_directories(bake-art PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bake-art PRIVATE PkgConfig::ART_LIBRARIES)
# The tool is no part of the game: it stays quick in every kind of build, and librsvg's caches are not our leaks.
target_compile_options(bake-art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake-art PRIVATE -fno-sanitize=all)

function(add_art_target target bakedFolder)
    set(outputs)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CONTENT_FOLDER} ${CONTENT_FOLDER}/art/*.svg)
    foreach(drawing IN LISTS drawings)
        cmake_path(REPLACE_EXTENSION drawing .sheet OUTPUT_VARIABLE sheet)
        add_custom_command(
            OUTPUT ${bakedFolder}/${sheet}
            COMMAND bake-art ${CONTENT_FOLDER}/${drawing} ${bakedFolder}/${sheet}
            DEPENDS ${CONTENT_FOLDER}/${drawing} bake-art
            COMMENT "Baking ${drawing}"
            VERBATIM)
        list(APPEND outputs ${bakedFolder}/${sheet})
    endforeach()
    add_custom_target(${target} DEPENDS ${outputs})
endfunction()
