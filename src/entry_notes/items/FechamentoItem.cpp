// The item window's close as a decision over its checks and the answers to its questions.
#include "entry_notes/items/FechamentoItem.h"

#include "entry_notes/items/AtribuicaoLocalizacao.h"

namespace tulva::entry_notes::items {

const char* const MsgLocalizacoesDivergem =
    "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade "
    "Compra do Item da Nota! Deseja continuar?";
const char* const MsgLoteDivergente = "Quantidade da Nota divergente da Quantidade do Lote!";
const char* const MsgDadosAlterados = "Dados alterados. Deseja gravar o registro?";

bool ConfereLotesAoFechar(const QString& utilizaLote, int transferencia, const QString& situacao)
{
    const QString s = situacao.trimmed().toUpper();
    return utilizaLote == u"S" && transferencia == 0 && s != u"C" && s != u"R";
}

DecisaoFechamento DecideFechamento(const EntradaFechamento& e)
{
    using Fim = DecisaoFechamento::Fim;
    DecisaoFechamento d;
    if (!e.ciapConfere) {
        d.fim = Fim::Aborta;
        return d;
    }
    if (e.abaObjetoCustoVisivel && LocalizacoesDivergem(e.somaLocalizacoes, e.quantidadeCompra) &&
        !(e.confirmaLocalizacoes && e.confirmaLocalizacoes())) {
        d.fim = Fim::Aborta;
        return d;
    }
    if (ConfereLotesAoFechar(e.utilizaLote, e.transferencia, e.situacao)) {
        if (e.totalLote != e.quantidadeUnd) {
            d.fim = Fim::Aborta;
            d.erro = QString::fromUtf8(MsgLoteDivergente);
            d.reeditar = true;
            return d;
        }
        d.apagaLotesZerados = true;
    }
    if (!e.pendente) return d;

    switch (e.perguntaGravar ? e.perguntaGravar() : RespostaGravar::Cancelar) {
    case RespostaGravar::Cancelar:
        d.fim = Fim::NaoFecha;
        break;
    case RespostaGravar::Sim:
        d.grava = true;
        d.gravaObjetosCusto = e.abaObjetoCustoVisivel;
        break;
    case RespostaGravar::Nao:
        if (!e.inserindo && e.exigeRateio && !(e.rateioConfere && e.rateioConfere())) {
            d.fim = Fim::Aborta;
            d.reeditar = true;
            return d;
        }
        d.limpaMaterial = e.inserindo;
        d.cancela = true;
        break;
    }
    return d;
}

ColunasDistribuicao ColunasDistribuicaoItem(bool materialCombustivel, int informarEquipamentoItem,
                                            int exigeOsMntAplicacaoDireta)
{
    return {materialCombustivel && informarEquipamentoItem == 1, exigeOsMntAplicacaoDireta == 1};
}

} // namespace tulva::entry_notes::items
