# A layer is a folder of src/ and a library of the same name. Its headers are reached as "<folder>/<file>.h" through a
# link that only the layer and those that USE it have on their include path, so a wrong include does not compile.

# One precompiled header for the core and one for everything with widgets.
function(kolt_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled/${name}.cpp CONTENT "")
    add_library(precompiled-${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled/${name}.cpp)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINKS")
    target_precompile_headers(precompiled-${name} PRIVATE ${ARG_HEADERS})
    target_link_libraries(precompiled-${name} PUBLIC ${ARG_LINKS})
endfunction()

set(CORE_HEADERS <algorithm> <functional> <map> <memory> <optional> <set> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QHash> <QObject> <QRegularExpression> <QString> <QStringList>)
kolt_precompile(core HEADERS ${CORE_HEADERS} LINKS Qt6::Core)
kolt_precompile(desktop HEADERS ${CORE_HEADERS} <QBoxLayout> <QDialog> <QLabel> <QPushButton> <QWidget>
    LINKS Qt6::Widgets)

function(kolt_expose target folder)
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(kolt_use_precompiled target folder)
    if(folder MATCHES "(^|/)core/")
        target_link_libraries(${target} PUBLIC Qt6::Core)
        target_precompile_headers(${target} REUSE_FROM precompiled-core)
    else()
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM precompiled-desktop)
    endif()
endfunction()

# kolt_layer(USES <layers>... LINKS <outside libraries>...), called in the layer's folder.
function(kolt_layer)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" "USES;LINKS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(used IN LISTS ARG_USES)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${name} may not use ${used}: a layer uses only those listed before it")
        endif()
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    kolt_expose(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    kolt_use_precompiled(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
endfunction()

# Lists every `<macro>(Name, ...)` of the headers in `folder`, so that nothing declared has to be registered by hand.
# FAMILY names a macro that declares several at once, `<family>(Stem, ...)` a name for each of SUFFIXES after Stem.
# The generated file includes those headers and defines KOLT_DECLARED(X) as X(Name) for each.
function(kolt_collect target macro folder output)
    cmake_parse_arguments(PARSE_ARGV 4 collect "" FAMILY SUFFIXES)
    list(JOIN collect_SUFFIXES "," suffixes)
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
    add_custom_command(OUTPUT ${generated}/${output}
        COMMAND ${CMAKE_COMMAND} -DMACRO=${macro} -DFAMILY=${collect_FAMILY} -DSUFFIXES=${suffixes}
                -DFOLDER=${folder} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/..
                -DOUTPUT=${generated}/${output} -P ${PROJECT_SOURCE_DIR}/cmake/Collect.cmake
        DEPENDS ${headers} ${PROJECT_SOURCE_DIR}/cmake/Collect.cmake)
    target_sources(${target} PRIVATE ${generated}/${output})
    target_include_directories(${target} PRIVATE ${generated})
endfunction()
