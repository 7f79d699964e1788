# The Duvesca forms on the invoiced-notes browser, headless on real PostgreSQL (seeds notas_layout
# and notas_duvesca): the generic form's golden picture read back at its positions, each note on
# its own company's form, the 20-row capacity, the amount in words, the cases as a table.
tulva_test(duvesca_test
           SOURCES DuvescaTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(duvesca_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(duvesca_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
