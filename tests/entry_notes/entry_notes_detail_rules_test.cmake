# The detail window's rules as tables, without a database: the enable rule over situations,
# status, imported and inserting notes, the category's manual typing and the ICMS-asset credit;
# the layout the window gives itself from the settings when it opens a note; the identity fields,
# the lower panel, the editing switch and the F3 keys; the commit hook over a scripted double of
# the outside peers; the closing questions; the participant's decisions (code, CNPJ, chooser, nothing found);
# the category's exit over a category of each kind and its switches; the model, series, energy and key rules;
# the SEFAZ check of a typed key over every answer of the lookup and the synchronisation;
# the transport tab's steps, the carrier, the modality and the carrier proposed for a CT-e; the note totals'
# distribution check to the cent and the reopening's refusal by the closed assessments; the tax
# summary's CFOP rules and a typed tax line's rules; the close and reopen command's refusals, the SEFAZ
# answer's last part, the title-approval decision and the manifest codes; the related documents'
# kind rule, freight footer, pending value and modify refusal; the expense contract's
# covered and remaining amounts, the instalment's due date, a return bulletin's value; the freight
# instalments' split, the remaining amount and the due-date suggestion.
tulva_test(entry_notes_detail_rules_test
           SOURCES PostagemItemEntradaTest.cpp RegraHabilitacaoDetalheTest.cpp LayoutDetalheTest.cpp RegrasCamposDetalheTest.cpp
                   WebhookReclassificacaoTest.cpp FechamentoDetalheTest.cpp ParticipanteDetalheTest.cpp
                   RegraCategoriaDetalheTest.cpp RegraIdentidadeDetalheTest.cpp ConsultaSefazDetalheTest.cpp RegraTransporteDetalheTest.cpp
                   TotaisNotaEntradaTest.cpp ResumoTributacaoDetalheTest.cpp ConferirNotaTest.cpp VinculosNotaEntradaTest.cpp
                   RegrasDocumentosRelacionadosTest.cpp ContratoBoletimDetalheTest.cpp ParcelasFreteDetalheTest.cpp
           LIBS tulva_entry_notes_detail)
