# Bakes content/sound/*.recipes and content/music/*.abc into Ogg files, each source only when it changes.

find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

function(add_sound_target target bakedFolder)
    set(tools ${PROJECT_SOURCE_DIR}/tools)
    set(outputs)

    file(GLOB recipeFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sound/*.recipes)
    foreach(recipes IN LISTS recipeFiles)
        cmake_path(GET recipes STEM name)
        set(clipList ${bakedFolder}/sound/${name}.clips)
        add_custom_command(
            OUTPUT ${clipList}
            COMMAND ${tools}/bake-effects ${recipes} ${SOUNDFONT} ${bakedFolder}/sound ${clipList}
            DEPENDS ${recipes} ${tools}/bake-effects
            COMMENT "Baking the sounds of ${name}"
            VERBATIM)
        list(APPEND outputs ${clipList})
    endforeach()

    file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/music/*.abc)
    foreach(tune IN LISTS tunes)
        cmake_path(GET tune STEM name)
        set(recording ${bakedFolder}/music/${name}.ogg)
        add_custom_command(
            OUTPUT ${recording}
            COMMAND ${tools}/bake-tune ${tune} ${SOUNDFONT} ${recording}
            DEPENDS ${tune} ${tools}/bake-tune
            COMMENT "Baking the tune ${name}"
            VERBATIM)
        list(APPEND outputs ${recording})
    endforeach()

    add_custom_target(${target} DEPENDS ${outputs})
endfunction()
