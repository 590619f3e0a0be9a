# One static library per layer folder; the sources are the folder's own files, so adding a
# file to a layer needs no edit here.
function(mh_add_layer target dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
    else() # a layer whose first files have not arrived yet
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} ${scope} ${ARG_DEPS})
endfunction()

# A feature is one folder, src/features/NAME: its C++ at the top (holders, controllers, the
# records it owns; no QML), and under qml/ its pages, its QML-facing items and registerFeature
# (its routes and what else it adds to the module's screens). Its tests are tests/features/NAME.
# This one call makes the library mh_NAME and makes the rest known to the screens (src/ui) and to
# the tests; nothing lists the features by hand.
function(mh_add_feature name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    mh_add_layer(mh_${name} features/${name} DEPS ${ARG_DEPS})
    # What QML reads of it. Extracted here, where the library is defined: Qt 6.8 attaches the
    # extraction's build rule to targets of the calling folder only, and elsewhere the QML
    # registrations would read empty metatypes.
    get_target_property(type mh_${name} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        qt_extract_metatypes(mh_${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY MH_FEATURES ${name})
endfunction()

# Writes OUTPUT, the C++ function SIGNATURE calling each of FEATURES' own function of that
# DECLARATION, as CALL says (the features' names replace @feature@), so that adding a feature
# edits no list of them.
function(mh_write_feature_calls output)
    cmake_parse_arguments(ARG "" "INCLUDE;SIGNATURE;DECLARATION;CALL" "FEATURES" ${ARGN})
    set(declarations)
    set(calls)
    foreach(feature ${ARG_FEATURES})
        string(REPLACE "@feature@" ${feature} call "${ARG_CALL}")
        string(APPEND declarations "namespace mh::features::${feature} {\n${ARG_DECLARATION};\n}\n")
        string(APPEND calls "    features::${feature}::${call};\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT
"// Made by the build from the features that mh_add_feature made known.
#include \"${ARG_INCLUDE}\"

${declarations}
namespace mh {

${ARG_SIGNATURE} {
${calls}}

} // namespace mh
")
endfunction()

# A test's own code is mostly instantiated templates; optimising it harder than this costs a third
# of its compile time and no test speed that matters. The code under test keeps the build's own
# level.
set(MH_TEST_OPTIONS $<$<CONFIG:Release>:-O1>)

# Every tst_*.cpp in the calling folder becomes one test executable run by CTest. The sanitizer
# build leaves out the tests named after UNSANITIZED: those of QML alone, or of C++ that other
# tests run under the sanitizers already. Each folder says why for its own.
function(mh_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;ENV;UNSANITIZED" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        if(MH_SANITIZE AND name IN_LIST ARG_UNSANITIZED)
            continue()
        endif()
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
        target_compile_options(${name} PRIVATE ${MH_TEST_OPTIONS})
        set_property(GLOBAL APPEND PROPERTY MH_TEST_TARGETS ${name})
        # The test includes its own moc output, which leaves the generated one empty: loading
        # the precompiled headers for it would cost more than compiling it.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}" TIMEOUT 300)
    endforeach()
endfunction()

# Build cost. Every translation unit of ours parses the same Qt, QCoro and nlohmann headers, which
# costs more than compiling our own code; they are precompiled once per build and every target
# reuses them. A PCH is only valid with the macros it saw, so there are two, one per set of Qt
# modules whose headers test those macros differently: the core one, and one with Qt Quick for
# the targets that link it. QtTest stays out of both: its headers change with each test folder's
# QT_TESTCASE_BUILDDIR and with the Qt modules a test links. The tests get a pair of their own,
# made with their optimisation level: g++ 13 and later refuse a PCH made at another level.
set(MH_PCH_CORE_HEADERS
    <algorithm> <functional> <memory> <optional> <stdexcept> <string> <utility> <variant> <vector>
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
    <QtCore/QVariant> <QtCore/QPointer> <QtCore/QUrl> <QtCore/QFile> <QtCore/QDir>
    <QtCore/QTimer> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonDocument>
    <QCoro/QCoroTask> <nlohmann/json.hpp>)
set(MH_PCH_QUICK_HEADERS ${MH_PCH_CORE_HEADERS}
    <QtGui/QColor> <QtQml/QQmlEngine> <QtQml/qqmlregistration.h> <QtQuick/QQuickItem>
    <QtQuick/QQuickWindow>)
# Sources of a target compile in batches of this many. Bigger batches parse less and emit each
# inline function fewer times, which is what counts on few cores; smaller ones rebuild less after
# an edit.
set(MH_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch of a library")

function(_mh_pch_donor name)
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Whether target links item, directly or through the libraries it links.
function(_mh_links_to target item result)
    set(${result} FALSE PARENT_SCOPE)
    set(queue ${target})
    set(seen)
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(alias ${current} ALIASED_TARGET)
        if(alias)
            list(APPEND queue ${alias})
        endif()
        set(links)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(more ${current} ${property})
            if(more)
                list(APPEND links ${more})
            endif()
        endforeach()
        foreach(link ${links})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(link STREQUAL item)
                set(${result} TRUE PARENT_SCOPE)
                return()
            endif()
            list(APPEND queue ${link})
        endforeach()
    endwhile()
endfunction()

function(_mh_collect_targets dir result)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        _mh_collect_targets(${subdir} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Runs once every folder is read, so that each target of ours (layers, tests and whatever else
# a folder adds) gets the shared headers and unity batches without a line of its own. Targets
# that Qt generates (resources, plugin initialisers) keep their own flags.
function(_mh_share_build_work)
    foreach(suffix "" _tests)
        _mh_pch_donor(mh_pch_core${suffix} Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json)
        target_precompile_headers(mh_pch_core${suffix} PRIVATE ${MH_PCH_CORE_HEADERS})
        _mh_pch_donor(mh_pch_quick${suffix} Qt6::Quick Qt6::Qml Qt6::Gui QCoro6::Core
            nlohmann_json::nlohmann_json)
        target_precompile_headers(mh_pch_quick${suffix} PRIVATE ${MH_PCH_QUICK_HEADERS})
    endforeach()
    target_compile_options(mh_pch_core_tests PRIVATE ${MH_TEST_OPTIONS})
    target_compile_options(mh_pch_quick_tests PRIVATE ${MH_TEST_OPTIONS})
    get_property(tests GLOBAL PROPERTY MH_TEST_TARGETS)

    _mh_collect_targets(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$"
                OR target MATCHES "^mh_pch_")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(own 0)
        foreach(source ${sources})
            if(source MATCHES "\\.cpp$" AND NOT IS_ABSOLUTE ${source})
                set(source ${source_dir}/${source})
            endif()
            if(source MATCHES "\\.cpp$" AND source MATCHES "^${CMAKE_SOURCE_DIR}/")
                math(EXPR own "${own} + 1")
            endif()
        endforeach()
        if(own EQUAL 0)
            continue()
        endif()
        _mh_links_to(${target} Qt6::Quick quick)
        set(donor mh_pch_core)
        if(quick)
            set(donor mh_pch_quick)
        endif()
        if(target IN_LIST tests)
            string(APPEND donor _tests)
        endif()
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${donor})
        if(own GREATER 1)
            set_target_properties(${target} PROPERTIES
                UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MH_UNITY_BATCH_SIZE})
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _mh_share_build_work)
