#pragma once

// The "Documentos" run over the selected notes (or CT-e) of the document manager: the print
// check first, then the duplicatas by the configured layout, the boletos, the voucher and the
// pending stub list. The steps owned by other rooms are call points the caller fills.

#include "fiscal_docs/outputs/RegrasDocumentos.h"

#include "platform/Connection.h"

#include <QList>
#include <QString>

#include <functional>

namespace tulva::boleto_issuing {
class GerenciadorDocumentos;
}

namespace tulva::fiscal_docs::outputs {

struct PassosDocumentos {
    // The remittance type of the company's default boleto account (none: "TM").
    std::function<QString()> tipoRemessaConta;
    // "PM" and "PA": the boletos go to the boleto web API and the run ends.
    std::function<void()> enviarBoletosPlugBoleto;
    // Every title of the notes of key 7 carries a supplier code or passes the boleto homologation
    // check (none: they do).
    std::function<bool()> verificarHomologacaoBoletos;
    // The operation buttons off (false) and on again (true) around the run.
    std::function<void(bool)> habilitarBotoes;
    // The CT-e branch: the document printing dialog over key 16, then the entry notes of the
    // printed freight letters.
    std::function<void()> impressaoDocumentosCTe, notasEntradaCartasFrete;
    // The voucher of the last note's goods return and the pending stub list, shown when they have
    // rows (none: not shown).
    std::function<void(double idNotaFiscal)> voucher;
    std::function<void()> relacaoCanhotos;
    // The manager window's variable handed to a configured duplicata layout.
    void* janela = nullptr;
    // The document manager as the boleto form sees it (none: a manager that is not there).
    const boleto_issuing::GerenciadorDocumentos* gerenciador = nullptr;
};

// What a run did, for its caller's log and the tests.
struct ResultadoDocumentos {
    bool concluido = false;            // reached the end (not refused)
    TextoDuplicata texto = TextoDuplicata::ImpressaoDuplicata;
    QString sqlImpressaoDuplicata;     // the text handed to the layouts
    int notasDuplicata = 0, notasBoleto = 0;
    bool duplicataPadrao = false;      // the standard duplicata was previewed
    bool boletosGerados = false;       // the boleto form ran
};

// The NF-e tabs' run over the selected notes (id_nota_fiscal) on the library's connection. A
// refusal is shown and ends the run with platform::Abort; keys 7, 8 and 9 are cleared and the
// buttons enabled again in every case.
ResultadoDocumentos ExecutaDocumentosNFe(platform::Connection& banco, const QList<double>& notas,
                                         const PassosDocumentos& passos);

// The CT-e, trip and MDF-e tabs' run: key 16 rewritten with the selected CT-e, then the dialog
// and the freight letters' entry notes.
void ExecutaDocumentosCTe(platform::Connection& banco, const QList<double>& ctes, const PassosDocumentos& passos);

// The duplicata text of each kind, which a layout completes with its selection of notes (the
// manual-note list hands its MetodoC text to the configured duplicata routine too).
QString SqlDuplicata(TextoDuplicata texto);

// The orders of a romaneio whose representative has commission type 3, which turn the titles'
// duplicata text into the notes' payment conditions (TextoDuplicata::SemTitulo).
int PedidosComissaoTipo3(platform::Connection& banco, double romaneio);

// True when no receivable title of the notes of key 9 is still open.
bool titulosReceberBaixados(platform::Connection& banco);

// The notes of key 7, newest outgoing note first, with what decides their duplicata text and
// whether their titles print as duplicatas (DUPLICATA "S": a card collection kind) or boletos.
QString SqlDocumentosFinanceiros();

} // namespace tulva::fiscal_docs::outputs
