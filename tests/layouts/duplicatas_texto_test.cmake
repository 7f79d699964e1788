# The text-file duplicata forms (Sorvane, Coribanta, Morvelo): their printer file from rows, each
# 36-line block read back line by line against the forms' tables; and on the invoiced-notes
# browser headless on real PostgreSQL (seed boletos_matriciais): the selection of key 0, the
# fallback on the payment conditions, the bytes reaching the print folder, the marking, a caller
# that is not the browser refused; Zelmatra's and Valdrusa's positioned duplicatas on RDPrintDup read back at
# the form's positions.
tulva_test(duplicatas_texto_test
           SOURCES DuplicataTextoTest.cpp DuplicatasNavegadorTest.cpp DuplicataZelmatraTest.cpp
           LIBS tulva_layouts_duplicatas_boletos tulva_invoicing)
target_compile_definitions(duplicatas_texto_test PRIVATE TULVA_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
