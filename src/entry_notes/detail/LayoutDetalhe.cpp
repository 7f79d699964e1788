// The settings-driven layout of the entry-note detail window when it opens a note.
#include "entry_notes/detail/LayoutDetalhe.h"

namespace tulva::entry_notes::detail {

namespace {

// The country whose companies call the taxes of an item "IVA".
constexpr int PaisIva = 5860;

} // namespace

LayoutDetalhe LayoutAoAbrir(const EntradaLayout& e)
{
    LayoutDetalhe l;

    // The complement number and the document share the places 240 and 316 and the tab orders 3
    // and 4; the document, when shown, comes first.
    l.complemento.visivel = e.visualizaNumeroComplemento == 1;
    l.rotuloComplemento = l.complemento.visivel;
    if (e.documentoNotaEntrada != 1) {
        l.documento.visivel = false;
        l.rotuloComplemento = false;
        l.complemento.esquerda = 240;
        l.documento.esquerda = 316;
        l.complemento.ordem = 3;
        l.documento.ordem = 4;
    } else {
        l.documento.visivel = true;
        l.documento.esquerda = 240;
        l.complemento.esquerda = 316;
        l.documento.ordem = 3;
        l.complemento.ordem = 4;
    }
    l.abaContabil = e.utilizaObjetoCustoEntrada == 1;

    // A note written by a cattle reception (origin "R") takes its instalments, purchase orders
    // and items from the reception.
    const bool recepcao = e.origem == QLatin1String("R");
    l.parcelas = !recepcao && e.creditoIcmsAtivoPermanente == 0;
    l.gradeTitulos = true;
    l.grupoOrdemCompra = !recepcao;
    l.incluirExcluirItem = !recepcao;

    // The financial distribution applies to notes entered from the cost date on; a new note under
    // it takes its titles from the distribution, not from instalments.
    if (e.inserindo) {
        l.grupoCusto = e.dataSistemaCustoNE.has_value();
        if (l.grupoCusto) l.parcelas = false;
    } else {
        l.grupoCusto = e.dataSistemaCustoNE && e.dataEntrada && *e.dataSistemaCustoNE <= *e.dataEntrada;
    }

    const bool unificado = e.planoContasUnificado == 1;
    l.painelDistribuicaoTopo = unificado && !e.abaItensVisivel;
    l.rotuloEmpenho = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    l.colunasContaContabil = !unificado;

    l.boletimOcorrencia = !e.inserindo && e.solicitaBoletimOcorrencia == 1;
    l.painelSolicitante = e.utilizaWorkflow == 1 && e.obrigaOrdemCompra == 0 && e.contratoDespesa == 0;
    l.camposPlaca = e.abaTransporteVisivel && e.utilizaPlaca == 1;

    if (e.validaComissao) {
        l.painelContaAgente = true;
    } else if (e.validaComissaoCompra || e.validaFechamentoFreteCompra) {
        l.painelFechamento = true;
        l.legendaFechamento = e.validaComissaoCompra ? QStringLiteral("Fechamento Comissão Compra")
                                                     : QStringLiteral("Fechamento Frete Compra");
    }

    if (e.codigoPaisEmpresa == PaisIva) {
        l.legendaImpostos = QStringLiteral("IVA");
        l.legendaTotalItem = QStringLiteral("IVA");
    } else {
        l.legendaImpostos = QStringLiteral("ICMS/IPI/PIS/COFINS/ISS");
    }
    l.mascaraNumeroNota = e.tipoEntidade != QLatin1String("E");
    return l;
}

} // namespace tulva::entry_notes::detail
