# Road freight bills: their rules' tables; the bills' database objects and package on real
# PostgreSQL; the register, the editor and the note form headless (pictures into docs/freight/).
tulva_test(fretes_test
           SOURCES RegrasFreteTest.cpp TituloFreteTest.cpp ManifestoCargaTest.cpp ImpressaoManifestoTest.cpp ImpressaoFretesTest.cpp GerarFreteTest.cpp PacoteFreteTest.cpp RegistroFretesTest.cpp DetalheFretesTest.cpp NotaFreteTest.cpp
           LIBS tulva_integrations_freight)
target_compile_definitions(fretes_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
