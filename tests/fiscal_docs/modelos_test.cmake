tulva_test(modelos_test SOURCES ModelosTest.cpp ModelosOfficeTest.cpp ModelosSupport.h LIBS tulva_fiscal_docs_models)
