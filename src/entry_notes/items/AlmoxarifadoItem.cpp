#include "entry_notes/items/AlmoxarifadoItem.h"

#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

DecisaoAplicacaoDireta DecideAplicacaoDireta(const std::optional<MaterialAplicacao>& material, bool marcada, bool editando)
{
    DecisaoAplicacaoDireta d;
    if (!material) return d;
    if (material->tipoMaterial == u"P" && marcada) {
        d.recusa = frame::Recusa{QString::fromUtf8(MsgAplicacaoDiretaProduto), {}, u"cbTipoAplicacao"_s, QMessageBox::Critical};
        return d;
    }
    if (material->tipoMaterial == u"M" && !material->existeOrdemCompra && editando) {
        if (material->aplicacaoDireta == 1) {
            d.marca = true;
            d.habilitada = false;
        } else {
            d.habilitada = true;
        }
    }
    return d;
}

DecisaoTipoAplicacao DecideTipoAplicacao(const SituacaoAplicacao& s)
{
    DecisaoTipoAplicacao d;
    if (!s.marcada && s.possuiLinhas && s.visivel && !s.novo) {
        d.recusa = frame::Recusa{QString::fromUtf8(MsgAplicacaoComDistribuicao), {}, u"cbTipoAplicacao"_s, QMessageBox::Critical};
        return d;
    }
    if (!s.visivel) return d;
    d.verifica = true;
    d.mostraAba = s.objetoCustoCategoria != 0 || s.marcada;
    d.detalhes = s.marcada;
    d.apagaLinhas = s.objetoCustoCategoria == 0 && !s.marcada;
    return d;
}

std::optional<frame::Recusa> ConfereNotaAlmoxarifado(const QList<RecepcaoAlmoxarifado>& linhas, const QVariant& material,
                                                     const QVariant& almoxarifado, const QString& textoAlmoxarifado,
                                                     const QString& nomeAlmoxarifado)
{
    if (platform::isNull(material) || material.toString().trimmed().isEmpty()) return std::nullopt;
    const RecepcaoAlmoxarifado* primeira = nullptr;
    for (const RecepcaoAlmoxarifado& l : linhas) {
        if (platform::isNull(l.material) || l.material.toDouble() != material.toDouble()) continue;
        if (!platform::isNull(almoxarifado) && !platform::isNull(l.almoxarifado)
            && l.almoxarifado.toDouble() == almoxarifado.toDouble())
            return std::nullopt;
        if (!primeira) primeira = &l;
    }
    if (!primeira) return std::nullopt;
    const QString texto =
        u"O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 Série: %6 Emitida "
        u"Dia: %7 Por Favor, Verifique o Almoxarifado!"_s.arg(textoAlmoxarifado, nomeAlmoxarifado,
                                                             primeira->almoxarifado.toString(), primeira->nomeAlmoxarifado,
                                                             primeira->nota, primeira->serie,
                                                             primeira->emissao.toString(u"dd/MM/yyyy"_s));
    return frame::Recusa{texto, {}, u"DBEdit11"_s, QMessageBox::Critical};
}

} // namespace tulva::entry_notes::items
