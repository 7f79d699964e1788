# The NFS-e lifecycle: the readers' tables, the RPS texts of both layouts as goldens on real rows,
# and the send, consult, resolve, discard, tab and key dialog through the console against the
# emission server's stand-in.
tulva_test(nfse_test SOURCES LeiturasNFSeTest.cpp TextoNFSeTest.cpp EnvioNFSeTest.cpp ChaveNFSeTest.cpp LIBS tulva_fiscal_docs_nfse tulva_host)
target_compile_definitions(nfse_test PRIVATE TULVA_GOLDEN_TX2="${CMAKE_CURRENT_SOURCE_DIR}/golden/tx2")
