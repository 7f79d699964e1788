# The entry-item window's rules as tables, without a database: the opening's decisions over
# country, situation, import, operation, origin and a value-less category, the window's height and
# place; the assets dealt to their locations; the material load's outcomes; the close over its checks
# and the answers to its questions; the tax checks' decisions; the item's money figures (the three
# roundings, the row's cost, the complement chain's walk, the goods value and unit price); the direct
# application and the stock room against the note's receptions; the distribution lines' checks in
# their order, the new line's balance, the commitment's mode and the account's cost object; the batch
# rows' checks; the CIAP instalment value, months and check; the asset's depreciation base and useful
# life, the category's depreciation page, when a new item makes assets, the locations' footer check.
tulva_test(entry_notes_items_rules_test
           SOURCES AberturaItemTest.cpp AtribuicaoLocalizacaoTest.cpp CargaMaterialTest.cpp
                   FechamentoItemTest.cpp ChecagemImpostoItemTest.cpp ValorItemEntradaTest.cpp AlmoxarifadoItemTest.cpp
                   DistribuicaoItemTest.cpp LoteValidadeItemTest.cpp ParcelasCiapTest.cpp
                   PatrimonioItemTest.cpp
           LIBS tulva_entry_notes_items)
