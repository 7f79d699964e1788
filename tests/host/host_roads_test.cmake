# The bank-file roads played through tulva-host and tulva-demo, on the collection fixtures, the
# collection parameters of tulvafin, the homologation of its collection accounts, its supplier-payment
# roads, its cheque printing, its titles list and the title detail through tulva-host, and tulvafat's
# invoicing console down to a note's new title, a romaneio's order in the order detail (with an item added through its item window, and an item's price below its minimum released from its row and saved; saved and closed without the
# question on its romaneio, and its close refused by the database with the order left open), an NF-e,
# its Documents run, an MDF-e, a CT-e, the reclassification webhook of an undone invoicing, a
# freight bill changed in the register of a romaneio's bills and a load's trip sent and cancelled
# at the trip-monitoring service, a romaneio sent to the routing service and one to the risk-management
# service from the trip-monitoring console that "Monitoramento" opens, a romaneio's three notes sent to the
# transport-management platform's stand-in from the console that "&Multi CTe" opens, a traceability customer's load sent through the outside library's
# stand-in after its note is transmitted; its entry-note console finding a note by key, saving a new note typed with its supplier's CNPJ, a new NF-e whose key the
# SEFAZ check finds after one synchronisation at the emission server's stand-in saved, a new note
# given two items through "Adiciona" in the item window and a header discount that recalculates
# them, with its tax summary, an item taking an existing asset through its lookup, an item of two
# units of an asset-acquiring category making its two assets, listed on its series page, a new note of
# two items closed to "F" (its stock, its payable's observation, its summary) and reopened, such a note
# closed with two payables printing its payment protocol from the preview (the PDF under build/tests/host/protocolo_pagamento read
# back), a new note's item under the automatic entry taxes taking its three
# rules, and exporting
# two notes' XML, two destined NF-e manifested through the manifest dialog and their XML downloaded; a card order closed from "&Editar Pedido" creating its payment link at the REST stand-in's checkout, listed by the order's history window; its manual-note list saving a new note with its number and titles, then closing it, and cancelling a
# note (situation 'C', its title written off), and printing a closed note's boletos on laser (PDF under
# build/tests/host/boletos_nota_manual); and the
# host's returns screen printing a marked return through the return-note layout it names; a new
# entry note given an attachment on its "Anexos" tab, opened from its list through the run's opener; a
# freight note getting its carrier's three instalments through the payables group's "Adiciona"; a new
# entry note relating an outgoing note of a romaneio through its "Documentos Relacionados" tab.
tulva_test(host_roads_test SOURCES HostRoadsTest.cpp ParametrosHostTest.cpp PagamentosHostTest.cpp ChequesHostTest.cpp
           HomologacaoHostTest.cpp TitulosHostTest.cpp TituloDetalheHostTest.cpp
           TituloAbasHostTest.cpp FaturamentoHostTest.cpp NFeHostTest.cpp DocumentosHostTest.cpp MDFeHostTest.cpp
           CTeHostTest.cpp ReclassificacaoHostTest.cpp FretesHostTest.cpp MonitoramentoHostTest.cpp MonitoramentoConsoleHostTest.cpp
           MultiCTeHostTest.cpp CheckoutHostTest.cpp
           NotasEntradaHost.h NotasEntradaHostTest.cpp BensEntradaHostTest.cpp GerarBemEntradaHostTest.cpp
           NotasEntradaFechamentoHostTest.cpp DestinadasHostTest.cpp
           ImpostoAutomaticoHostTest.cpp
           RastreabilidadeHostTest.cpp NotasManuaisHostTest.cpp DevolucoesHostTest.cpp LiberacaoPrecoHostTest.cpp
           ProtocoloPagamentoHostTest.cpp
           AnexosNotaEntradaHostTest.cpp TitulosFreteHostTest.cpp
           DocumentosRelacionadosHostTest.cpp
           LIBS tulva_host tulva_cob_remessa tulva_boleto_web)
add_dependencies(host_roads_test tulvacob tulvafin tulvafat tulva-host tulva-demo DLLSafeTrace)
target_include_directories(host_roads_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/collection_files)
target_compile_definitions(host_roads_test PRIVATE TULVA_HOST="$<TARGET_FILE:tulva-host>" TULVA_DEMO="$<TARGET_FILE:tulva-demo>"
                           TULVA_SAIDA_HOST="${CMAKE_CURRENT_BINARY_DIR}"
                           TULVA_REMESSA_GOLDEN="${PROJECT_SOURCE_DIR}/tests/collection_files/golden"
                           RETORNO_400_FIXTURES="${PROJECT_SOURCE_DIR}/tests/collection_files/retorno/retorno400")
# The transport-management console's road on to "Resolve".
target_sources(host_roads_test PRIVATE MultiCTeResolveHostTest.cpp)
# A note's payable given an instruction and an attachment through the payables group's "Modifica".
target_sources(host_roads_test PRIVATE OcorrenciaPagarHostTest.cpp)
