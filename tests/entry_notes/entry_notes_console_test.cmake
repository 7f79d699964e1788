# The entry-note console headless on real PostgreSQL over the seed notas_entrada: its default view
# and each box, the restricted categories and the permitted companies, the manifest columns and
# buttons, the CT-e values of the destined documents, the Multi CT-e tab, the setting that
# disables it, the supply-entry mark, the search of the three tabs, the XML export dialog, and
# the entry-note prints on the real list. Pictures into TULVA_SCREENSHOT_DIR (docs/entry_notes/).
tulva_test(entry_notes_console_test
           SOURCES ConsoleEntradaSupport.h ConsoleEntradaTest.cpp PesquisaConsoleTest.cpp ExportacaoXmlTest.cpp
                   ImpressaoConsoleTest.cpp
           LIBS tulva_entry_notes_list)
