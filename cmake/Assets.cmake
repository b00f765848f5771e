# Embeds assets/ and the fonts as one Qt resource: assets/art/kit/popup.svg is ":/art/kit/popup.svg".
# The resource is linked as it stands, which is far quicker than compiling it as an array.

set(fonts Quicksand-Medium Quicksand-Bold Roboto-Regular Roboto-Bold Roboto-Italic Roboto-BoldItalic
    RobotoCondensed-Regular RobotoCondensed-Bold)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(entries "")
foreach(asset IN LISTS assets)
    file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR}/assets ${asset})
    string(APPEND entries "<file alias=\"${alias}\">${asset}</file>\n")
endforeach()
foreach(font IN LISTS fonts)
    find_file(font_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts/truetype
              PATH_SUFFIXES quicksand roboto/unhinted roboto/unhinted/RobotoTTF)
    string(APPEND entries "<file alias=\"fonts/${font}.ttf\">${font_${font}}</file>\n")
endforeach()

# Drawings that are the first thing shown, rendered at build time at the sizes in pixels that players' windows ask of
# them most (full HD, and the window of 1280 x 720 that the client opens by default): "rendered/login/bg_loading/
# 1920x1080/0.png" and the further bands of rows. Picture.cpp reads them in place of rendering the drawing.
set(prerendered "login/bg_loading 1920x1080 1280x720")
set(prerendered_files "")
set(font_options "")
foreach(font IN LISTS fonts)
    list(APPEND font_options --font ${font_${font}})
endforeach()
foreach(entry IN LISTS prerendered)
    separate_arguments(entry)
    list(POP_FRONT entry drawing)
    set(folder ${PROJECT_BINARY_DIR}/rendered/${drawing})
    set(outputs "")
    foreach(size IN LISTS entry)
        foreach(band RANGE 7) # The tool's BANDS.
            list(APPEND outputs ${folder}/${size}/${band}.png)
            string(APPEND entries "<file alias=\"rendered/${drawing}/${size}/${band}.png\">${folder}/${size}/${band}.png</file>\n")
        endforeach()
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:zelk-prerender> ${font_options}
                ${PROJECT_SOURCE_DIR}/assets/art/${drawing}.svg ${folder} ${entry}
        DEPENDS zelk-prerender ${PROJECT_SOURCE_DIR}/assets/art/${drawing}.svg
        COMMENT "Rendering ${drawing} at its usual sizes")
    list(APPEND prerendered_files ${outputs})
endforeach()

set(bundle ${PROJECT_BINARY_DIR}/assets)
file(CONFIGURE OUTPUT ${bundle}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
add_custom_command(OUTPUT ${bundle}.o
    COMMAND Qt6::rcc --binary --no-compress ${bundle}.qrc -o ${bundle}.rcc
    COMMAND ${CMAKE_CXX_COMPILER} -c -Wa,-I${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/assets.s -o ${bundle}.o
    DEPENDS ${assets} ${prerendered_files} ${bundle}.qrc ${PROJECT_SOURCE_DIR}/cmake/assets.s
    COMMENT "Embedding the assets")

add_library(zelk_assets STATIC ${bundle}.o)
set_target_properties(zelk_assets PROPERTIES LINKER_LANGUAGE CXX)
