# The EPEC control and the number-range inutilization: their rules as tables, and the console's
# strip and the dialogs headless on real PostgreSQL against the emission server's stand-in.
tulva_test(epec_inutilizacao_test
           SOURCES RegrasEPECTest.cpp RegrasInutilizacaoTest.cpp EPECConsoleTest.cpp InutilizacaoTest.cpp InutilizacaoCTeTest.cpp EPECDialogoTest.cpp
           LIBS tulva_fiscal_docs_nfe tulva_host)
