# The carrier e-mail after a romaneio's send: notifications per carrier address and ten notes.
tulva_test(email_transportadora_test SOURCES EmailTransportadoraTest.cpp LIBS tulva_fiscal_docs_text)
