# What differs between the Qt releases the tree builds with (6.4 to 6.8), in one place.

# Qt 6.5 brought policies for QML modules; the old behaviour is the one 6.4 has.
if(COMMAND qt_policy)
    qt_policy(SET QTP0001 OLD) # resources under ":/MovementHealth/", not ":/qt/qml/..."
    qt_policy(SET QTP0004 OLD) # no qmldir of their own in the module's subfolders
endif()

# Qt's CMake scans a QML program's imports to link their plugins, which only a static Qt needs;
# Debian's Qt 6.8 no longer defines the plugin targets it would link, and warns for each.
function(mh_qml_program target)
    get_target_property(qt_type Qt6::Core TYPE)
    if(qt_type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target} PROPERTIES QT_QML_MODULE_NO_IMPORT_SCAN ON)
    endif()
endfunction()
