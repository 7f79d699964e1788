// The cancellation guards: active manifest, ICMS collection guide, closed slaughter apuration.
#include "fiscal_docs/console/GuardasCancelamento.h"

namespace tulva::fiscal_docs::console {

std::optional<ManifestoAtivo> existeMDFeAtivoDocumento(platform::Connection& banco, double idCte, double idNotaFiscal)
{
    // Q_MDFeDocumentos: the document's manifests outside editing and cancellation.
    auto r = banco.exec(QStringLiteral(R"(
        SELECT m.id_mdfe, m.situacao AS situacao_mdfe,
               substr(tulva_nfe.descricao_situacao(m.situacao), 1, 100) AS descricao_situacao
          FROM tulva_fis.mdfe_documento d
          JOIN tulva_fis.mdfe m ON m.id_mdfe = d.id_mdfe
         WHERE ((:id_cte = 0 AND d.id_nota_fiscal = :id_nota_fiscal)
             OR (:id_nota_fiscal = 0 AND d.id_cte = :id_cte))
           AND coalesce(m.situacao, ' ') NOT IN ('D', 'C')
         ORDER BY m.id_mdfe
         LIMIT 1)"),
                        {{QStringLiteral("id_cte"), idCte}, {QStringLiteral("id_nota_fiscal"), idNotaFiscal}});
    if (r.rowCount() == 0) return std::nullopt;
    return ManifestoAtivo{r.value(0, 0).toDouble(), r.value(0, 1).toString(), r.value(0, 2).toString()};
}

bool existeGuiaRecolhimento(platform::Connection& banco, double idOrdemCompra, double empresa)
{
    const QVariant informa = banco.scalar(QStringLiteral(R"(
        SELECT nvl(informar_guia_recolhimento, 0)
          FROM tulva_pec.parametro_ordem_compra_gado
         WHERE codigo_empresa = :empresa)"),
                                          {{QStringLiteral("empresa"), empresa}});
    if (informa.isNull() || informa.toInt() != 1) return false;
    return banco.scalar(QStringLiteral(R"(
        SELECT count(numero_guia)
          FROM tulva_pec.ordem_compra_guia_rec_icms
         WHERE id_ordem_compra_gado = :ordem)"),
                        {{QStringLiteral("ordem"), idOrdemCompra}}).toLongLong() > 0;
}

bool existeApuracaoAbateFechada(platform::Connection& banco, double idOrdemCompra)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT count(*)
          FROM tulva_pec.acerto a
          JOIN tulva_pec.acerto_lote al ON al.id_acerto = a.id_acerto
          JOIN tulva_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate
          JOIN tulva_pcp.sigsif_apuracao_abate s ON s.data_abate = l.data_abate
          JOIN tulva_pcp.sigsif_apuracao_abate_lote sl
            ON sl.id_apuracao_abate = s.id_apuracao_abate AND sl.id_lote_abate = l.id_lote_abate
         WHERE a.id_ordem_compra_gado = :ordem
           AND s.fechamento_data IS NOT NULL
           AND coalesce(s.situacao, ' ') <> 'A')"),
                        {{QStringLiteral("ordem"), idOrdemCompra}}).toLongLong() > 0;
}

std::optional<double> OrdemCompraDaNota(platform::Connection& banco, double sequencialNota)
{
    const QVariant ordem = banco.scalar(QStringLiteral(R"(
        SELECT a.id_ordem_compra_gado
          FROM tulva_pec.acerto a
          JOIN tulva_pec.acerto_nota_fiscal n ON n.id_acerto = a.id_acerto
         WHERE n.sequencial_nota_entrada = :sequencial_nota
         ORDER BY a.id_acerto
         LIMIT 1)"),
                                        {{QStringLiteral("sequencial_nota"), sequencialNota}});
    if (ordem.isNull() || !ordem.isValid()) return std::nullopt;
    return ordem.toDouble();
}

} // namespace tulva::fiscal_docs::console
