# The card checkout: its rules' tables; the client against the REST stand-in on real PostgreSQL
# (each operation's rows, the token, the failures); the system's peers answering from it, the
# document manager's card check and capture among them; the history window of the rows it writes
# offscreen (picture into docs/integrations/).
tulva_test(checkout_test SOURCES RegrasCheckoutTest.cpp TCieloCheckoutTest.cpp ConsoleCartaoCheckoutTest.cpp
           LIBS tulva_integrations tulva_orders tulva_host)
