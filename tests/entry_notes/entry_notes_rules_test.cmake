# The entry-note console's rules as tables: the search over every tab, field and operator, the
# period's days and the situations, the grids' row rules, the search bar, the base room's
# situations, and the export's paths and document checks.
tulva_test(entry_notes_rules_test
           SOURCES PesquisaNotaEntradaTest.cpp RegrasConsoleEntradaTest.cpp ExportacaoRegrasTest.cpp ChecagensGravacaoTest.cpp
           LIBS tulva_entry_notes_list)
target_compile_definitions(entry_notes_rules_test PRIVATE TULVA_EDOC_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fiscal_docs/fixtures/edoc")
