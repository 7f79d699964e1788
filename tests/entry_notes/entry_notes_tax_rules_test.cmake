# The automatic entry taxes on real PostgreSQL over one fixture of rules (RegrasImpostoFixture.h):
# the switch and its start date, the ICMS, IPI and PIS/COFINS levels as tables of cases, the
# validity window, a failing statement raising, the result's positions; the rules view headless
# with its picture into TULVA_SCREENSHOT_DIR (docs/entry_notes/).
tulva_test(entry_notes_tax_rules_test
           SOURCES RegrasImpostoFixture.h RegraImpostoEntradaTest.cpp RegrasImpostoJanelaTest.cpp
           LIBS tulva_entry_notes_tax_rules)
