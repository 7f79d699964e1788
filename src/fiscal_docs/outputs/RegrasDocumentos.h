#pragma once

// The rules of the "Documentos" run and of undoing a romaneio's invoicing, from data to data:
// which duplicata text a run hands to the layouts, which layout name it accepts, which notes may
// have their documents printed and which documents may have their invoicing undone.

#include <QList>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::outputs {

// The four duplicata query texts a run may hand to the layouts.
enum class TextoDuplicata { ImpressaoDuplicata, Marchant, MetodoC, SemTitulo };

// The text for the first row's company line of business `ramo`, its romaneio's `marchant` count
// and `distribuir`, and `comissaoTipo3`, the orders of the romaneio whose representative has
// commission type 3.
TextoDuplicata EscolheTextoDuplicata(const QString& ramo, int marchant, const QString& distribuir, int comissaoTipo3);

// What the configured duplicata layout (imprime_duplicata) asks for.
enum class LayoutDuplicata { Nenhum, Padrao, Rotina, Recusado };
LayoutDuplicata ClassificaLayoutDuplicata(const QString& configurado);
// The warning for a refused layout name, as configured.
QString MensagemLayoutRecusado(const QString& configurado);

// One selected note as the print check reads it.
struct NotaImpressao {
    QString situacao;
    int formaEmissao = 1;
    QString numeroDocumento;
};
// The warning that stops the run before anything is printed, or none when every note is
// authorised or issued in contingency (D or P outside form 1).
std::optional<QString> RecusaSelecaoAutorizada(const QList<NotaImpressao>& notas);

// The tab whose selection an undo works on.
enum class FamiliaDesfazer { NFe, CTe, MDFe };

// One selected document as the undo check reads it; a field the tab's query lacks is none.
struct DocumentoDesfazer {
    std::optional<QString> situacao;
    std::optional<double> pedidoFaturado; // the note's SEQUENCIAL_PEDIDO_FATURADO
    std::optional<int> cteImportadoTerceiro;
    std::optional<QString> reentrega;
};
bool PodeDesfazer(const DocumentoDesfazer& documento);
// The warning that refuses the undo, or none when every document may be undone.
std::optional<QString> RecusaSelecaoFaturamento(FamiliaDesfazer familia, const QList<DocumentoDesfazer>& documentos);

// The question asked when the romaneio holds redelivery orders left out of the selection, or
// none.
std::optional<QString> PerguntaReentregas(int reentregasRomaneio, int reentregasSelecionadas);

} // namespace tulva::fiscal_docs::outputs
