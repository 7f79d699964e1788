tulva_test(host_test SOURCES HostSessionTest.cpp LIBS tulva_host tulva_frame)
add_dependencies(host_test tulvafat tulvafin tulvacob tulva-host tulva-demo)
target_compile_definitions(host_test PRIVATE TULVA_LIB_DIR="${CMAKE_BINARY_DIR}/lib" TULVA_HOST="$<TARGET_FILE:tulva-host>" TULVA_DEMO="$<TARGET_FILE:tulva-demo>")
