# The note's financial distribution as tables, without a database: the rights and the approval
# over every title of the note, the cost-system date, the line's ordered checks and the payables'
# commands the distribution opens.
tulva_test(entry_notes_financial_distribution_rules_test
           SOURCES RegrasDistribuicaoFinanceiraTest.cpp
           LIBS tulva_entry_notes_detail)
