# The rules of the fiscal documents' e-mail and the carrier e-mail as tables: the e-mail lines of
# each document's text, the re-send checks and request fields, carrier grouping and template tags.
tulva_test(email_regras_test SOURCES RegrasEmailTest.cpp LIBS tulva_fiscal_docs_text)
