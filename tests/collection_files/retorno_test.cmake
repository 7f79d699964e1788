tulva_test(retorno_test SOURCES RetornoTest.cpp LIBS tulva_collection_files)
