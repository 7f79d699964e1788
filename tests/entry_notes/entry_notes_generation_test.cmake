# The entry notes generated from marked destined documents on real PostgreSQL over the seeds
# notas_entrada and geracao_destinadas, through base/'s import slot filled by a scripted import
# (a test implementation of the interface): the selection's counts, one download for the run,
# the forbidding events, the documents reaching the import with their fields, and each refusal
# that ends the command; the version rules as a table. The console's print, cancel, e-Doc, positioning
# and spreadsheet commands on the real console over notas_entrada; the Multi CT-e import's checks as a
# table, its error column and a row imported through the scripted import. The print through the
# library's exports and the emitter's text (seed texto_emissor_nota_entrada), the e-Doc console
# against the emission server's stand-in and the positioning on a CT-e with its note.
tulva_test(entry_notes_generation_test
           SOURCES GeracaoEntradaXmlTest.cpp ConsoleEntradaSupport.h ComandosConsoleTest.cpp ImportacaoMultiCteTest.cpp
           ComandosNotaConsoleTest.cpp
           LIBS tulva_entry_notes_list tulva_host)
