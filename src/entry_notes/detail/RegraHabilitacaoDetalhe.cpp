// The enable rule of the entry-note detail window.
#include "entry_notes/detail/RegraHabilitacaoDetalhe.h"

namespace tulva::entry_notes::detail {

namespace {

bool Uma(const QString& situacao, const char* letras)
{
    return situacao.size() == 1 && QByteArray(letras).contains(situacao.at(0).toLatin1());
}

} // namespace

bool StatusAoAbrir(const QString& situacao)
{
    return !Uma(situacao, "FCRO");
}

HabilitacaoDetalhe RegraAtivaDesativaTela(const EntradaHabilitacao& e)
{
    HabilitacaoDetalhe h;
    const bool semCredito = e.creditoIcmsAtivoPermanente == 0;

    // A locked note awaiting analysis is still closed from here: its command keeps "Fechar".
    const bool fechar = e.status || e.situacao == QLatin1String("O");
    h.legendaFechar = fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota");
    h.legendaMenuFechar = fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota");

    h.areasEdicao = e.status;
    h.incluirItem = e.status && e.incluirExcluirItemPermitido;
    h.excluirItem = h.incluirItem;
    h.modificarItem = e.status;
    h.modificarDistribuicao = e.status;
    h.incluirParcela = e.status && semCredito && e.parcelasPermitidas;
    h.modificarParcela = h.incluirParcela;
    // A locked note still opens its items, distribution and instalments to be viewed.
    if (!e.status) {
        h.modificarItem = true;
        h.modificarDistribuicao = true;
        h.modificarParcela = semCredito;
    }

    if (e.situacao != QLatin1String("F")) h.abaDocumentosRelacionados = e.permiteDigitacaoManual;
    h.botoesDocumentosRelacionados = e.status;

    h.baixarDivergencias = e.situacao == QLatin1String("V");
    h.reabrirDivergencias = false;
    h.protocolo = e.situacao == QLatin1String("F");

    h.contratoDespesa = Uma(e.situacao, "AD");

    h.incluirOutraTributacao = e.status;
    h.modificarOutraTributacao = e.status;
    h.excluirOutraTributacao = e.status;
    if (e.possuiOutraTributacao) {
        // Lines the automatic taxes wrote (ORIGEM "A") are neither changed nor deleted by hand.
        const bool automatica = e.origemOutraTributacao == QLatin1String("A");
        h.modificarOutraTributacao = !automatica;
        h.excluirOutraTributacao = h.excluirOutraTributacao && !automatica;
    }

    h.grupoOrdemGado = e.grupoOrdemGadoHabilitado;
    h.comandosOrdemCompraAtivos = e.comandosOrdemCompraAtivos;
    h.comandosOrdemGadoAtivos = e.comandosOrdemGadoAtivos;
    if (!e.importada || e.inserindo) {
        h.incluirOrdemCompra = Uma(e.situacao, "AD");
    } else {
        // The import wrote the items and purchase orders: an edit may not add to them.
        h.paineisImportadaTravados = true;
        h.incluirItem = false;
        if (!Uma(e.situacao, "CFOR")) h.valorIpi = true;
        h.incluirOrdemCompra = false;
        h.comandosOrdemCompraAtivos = false;
        h.comandosOrdemGadoAtivos = false;
        h.grupoOrdemGado = true;
    }

    h.incluirExcluirOrdemGado = h.grupoOrdemGado;
    if (e.grupoOrdemCompraHabilitado) h.comandosOrdemCompraAtivos = true;
    if (h.grupoOrdemGado) h.comandosOrdemGadoAtivos = true;
    return h;
}

} // namespace tulva::entry_notes::detail
