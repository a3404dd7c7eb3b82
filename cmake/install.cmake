# cmake --install build/release --prefix PREFIX
#
# The program finds the plug-in in ../lib, and each binary its libraries relative to itself, so the prefix can be moved.

set_target_properties(talv-host talv_2015 dorvplugin2 dorvprint2 PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS talv-host talv_2015 dorvplugin2 dorvprint2 RUNTIME DESTINATION bin LIBRARY DESTINATION lib)

# The interfaces of the two stand-in libraries. A host compiles against them with -I PREFIX/include/talv.
install(FILES host/export.h DESTINATION include/talv/host)
install(DIRECTORY host/plugin2 host/print2 DESTINATION include/talv/host
        FILES_MATCHING PATTERN *.h PATTERN standin EXCLUDE PATTERN engine EXCLUDE)
