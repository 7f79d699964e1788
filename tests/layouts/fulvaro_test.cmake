# Fulvaro's form on the invoiced-notes browser, headless on real PostgreSQL (seed notas_layout):
# the golden picture read back at the form's positions, the numbering of consecutive and printed
# notes, the 20-row capacity, the titles, SUFRAMA, the pauta grid, the preview and the driver.
tulva_test(fulvaro_test
           SOURCES FulvaroTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(fulvaro_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(fulvaro_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
