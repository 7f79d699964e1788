# The supplier-document import without window or database: the fixtures valid against their
# packages and read by the hardened reader, the header of both kinds and the three generations,
# the volumes, titles, service components and referenced documents, the key's slices, and the
# five tax-group readers over every variant as tables of cases; the import engine's load on real
# PostgreSQL over the seed importacao_xml in the three generations and both calling orders; the
# purchase orders, the payable titles with the supplier advances and the category step through the
# newest window, with its occurrence reports and a supplier typed into a title; the save through the
# three windows; base/'s import slot as xml_import fills it; a CT-e's parameters, referenced documents
# and freight distribution, and the finish (order links, titles, the hand-over).
tulva_test(entry_notes_xml_import_test
           SOURCES LeituraDocumentoTest.cpp MotorImportacaoTest.cpp JanelaImportacaoTest.cpp DeParaImportacaoTest.cpp OrdensCompraImportacaoTest.cpp TitulosImportacaoJanelaTest.cpp
                   GravacaoImportacaoTest.cpp GravacaoGeracoesTest.cpp ImportacaoPelaJanelaTest.cpp FreteCteImportacaoTest.cpp FinalizacaoImportacaoTest.cpp
           LIBS tulva_entry_notes_xml_import)
target_compile_definitions(entry_notes_xml_import_test PRIVATE TULVA_XML_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/xml")
