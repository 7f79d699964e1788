# The text-file duplicata forms' printer file (Sorvane, Coribanta, Morvelo) from rows: each
# 36-line block read back line by line against the forms' tables, the words in 90-character lines.
tulva_test(duplicatas_texto_test
           SOURCES DuplicataTextoTest.cpp
           LIBS tulva_layouts_duplicatas_boletos)
