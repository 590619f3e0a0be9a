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

# Every tst_*.cpp in the calling folder becomes one test executable run by CTest.
function(mh_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}" TIMEOUT 300)
    endforeach()
endfunction()
