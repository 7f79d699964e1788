# Road freight bills: their rules' tables; the bills' database objects and package on real
# PostgreSQL; the register, the editor and the note form headless (pictures into docs/freight/).
tulva_test(fretes_test
           SOURCES RegrasFreteTest.cpp PacoteFreteTest.cpp RegistroFretesTest.cpp DetalheFretesTest.cpp NotaFreteTest.cpp
           LIBS tulva_integrations_freight)
