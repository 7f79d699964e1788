# The Silvadro and Pexinda forms on the invoiced-notes browser, headless on real PostgreSQL (seed
# notas_layout): golden pictures read back at each form's positions, the 20-row capacity, the
# titles, SUFRAMA, the state, the base percentage, the preview, the NCM list and the pauta grid as
# a table over both forms.
tulva_test(silvadro_test
           SOURCES SilvadroTest.cpp
           LIBS tulva_layouts_outgoing_notes)
target_include_directories(silvadro_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
target_compile_definitions(silvadro_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
