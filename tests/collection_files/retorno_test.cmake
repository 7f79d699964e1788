# One source a line: each importer family adds its own.
tulva_test(retorno_test SOURCES
           DecisaoRetornoTest.cpp
           RetornoTest.cpp
           RetornoSicoobTest.cpp
           RetornoConsoleTest.cpp
           ImportadoresRetornoTest.cpp
           RetornoCnab400Test.cpp
           RetornoBradesco400Test.cpp
           RetornoBancoBrasilSantander400Test.cpp
           RetornoFibraSofisaRendimentoTest.cpp
           RetornoHsbcVotorantimSicrediTest.cpp
           RetornoCaixaCitibankSafraTest.cpp
           RetornoItau400Test.cpp
           RetornoCorrespondenteFactoringTest.cpp
           RetornoCobreBemXTest.cpp
           RetornoPlugBoletoTest.cpp
           RetornoSupport.h
           RetornoGolden.h
           LIBS tulva_cob_retorno)
# The fixtures and golden files of the importers; the export list of tulvacob, whose names the rows use.
target_compile_definitions(retorno_test PRIVATE RETORNO_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno"
                                                RETORNO_SICOOB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno/retorno_sicoob"
                                                RETORNO_240_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno/retorno240"
                                                RETORNO_400_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/retorno/retorno400")
target_include_directories(retorno_test PRIVATE ${PROJECT_SOURCE_DIR}/src/libraries)
