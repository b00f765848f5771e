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

set(bundle ${PROJECT_BINARY_DIR}/assets)
file(CONFIGURE OUTPUT ${bundle}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
add_custom_command(OUTPUT ${bundle}.o
    COMMAND Qt6::rcc --binary --no-compress ${bundle}.qrc -o ${bundle}.rcc
    COMMAND ${CMAKE_CXX_COMPILER} -c -Wa,-I${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/assets.s -o ${bundle}.o
    DEPENDS ${assets} ${bundle}.qrc ${PROJECT_SOURCE_DIR}/cmake/assets.s
    COMMENT "Embedding the assets")

add_library(zelk_assets STATIC ${bundle}.o)
set_target_properties(zelk_assets PROPERTIES LINKER_LANGUAGE CXX)
