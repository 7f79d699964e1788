# The NF-e cancellation, the XML export, the cancellation dialog and the NF-e e-mail re-send: the dialog's rules as
# tables, the cancellation and export headless through the console on real PostgreSQL against
# the emission server's stand-in, and the dialog's cases on real widgets.
tulva_test(nfe_cancelamento_test
           SOURCES RegrasCancelamentoTest.cpp CancelamentoNFeTest.cpp CancelamentoDialogoTest.cpp ReenvioEmailNFeTest.cpp
           LIBS tulva_fiscal_docs_nfe tulva_fiscal_docs_printing tulva_host)
