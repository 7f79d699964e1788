/*
 * Drives the manifest and the forced XML download key by key through database procedures and hands
 * the outcome to the caller's log callback as coloured lines. Neither procedure call returns its
 * outcome: it is read afterwards from the tables, so the call has to precede that read. Both loops
 * take the same path: skip a blank key, report its position, work on it, write its lines. A
 * database error goes through one shared function that logs where the run stopped, then is thrown
 * again to the caller.
 */
#include "entry_notes/list/EnvioDestinadas.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

// `posicao` counts in the list as given, blank entries included. With keys A, B, blank, C and a
// failure at 1, the lines name B with the error and then C as not sent; a failure on the last key
// gives the first line alone.
QList<LinhaResultado> LinhasDaInterrupcao(const QStringList& chaves, qsizetype posicao, const QString& erro)
{
    QList<LinhaResultado> linhas{{u"Falha na chave "_s + chaves.value(posicao) + u": "_s + erro, CorResultado::Vermelho}};
    QStringList restantes;
    for (qsizetype i = posicao + 1; i < chaves.size(); ++i) {
        // Blank entries are left out because the sending loops skip them too, so they would be
        // wrongly listed as pending.
        if (!chaves.at(i).trimmed().isEmpty()) restantes.append(chaves.at(i).trimmed());
    }
    if (!restantes.isEmpty()) linhas.append({u"Chaves não enviadas: "_s + restantes.join(u", "_s), CorResultado::Vermelho});
    return linhas;
}

void EnviaManifesto(platform::Connection& banco, const PedidoManifesto& pedido, const SaidaResultado& saida,
                    const ProgressoEnvio& progresso)
{
    // Type and justification depend on the command, not on the key, so they are worked out once
    // and go unchanged with each call.
    const QString tipo = TipoManifesto(pedido.evento);
    const QString justificativa = JustificativaEnviada(pedido.especie, pedido.evento, pedido.justificativa);
    const bool nfe = pedido.especie == u"NFE"_s;
    for (qsizetype i = 0; i < pedido.chaves.size(); ++i) {
        const QString chave = pedido.chaves.at(i).trimmed();
        if (chave.isEmpty()) continue;
        // Called before the key's work, with its index in the full list: for a blank followed by
        // one key, the only position reported is 1.
        if (progresso) progresso(int(i));
        if (nfe) {
            saida({u"Chave: "_s + chave, CorResultado::Preto});
            saida({u"Enviando MDe a Sefaz..."_s, CorResultado::Azul});
        }
        QString retorno;
        try {
            platform::Transaction unidade(banco);
            banco.execute(uR"(
                CALL tulva_fis_pkg_mde.manifesto_mde_individual(CAST(:pv_manifesto_tipo AS text), CAST(:pv_tipo_consulta AS text),
                                                                CAST(:pv_chave AS text), CAST(:pv_codigo_empresa AS text),
                                                                CAST(:pv_justificativa AS text)))"_s,
                          {{u"pv_manifesto_tipo"_s, tipo},
                           {u"pv_tipo_consulta"_s, pedido.especie},
                           {u"pv_chave"_s, chave},
                           {u"pv_codigo_empresa"_s, QString::number(pedido.empresa.toLongLong())},
                           {u"pv_justificativa"_s, justificativa}});
            // Read inside the same transaction as the call, so it sees the history row the call
            // wrote even before the commit. The highest id for the key counts as the latest.
            retorno = banco.scalar(uR"(
                SELECT h.webservice_retorno FROM tulva_nfe.historico_manifesto h
                 WHERE h.chave_acesso = :chave ORDER BY h.id_historico_manifesto DESC LIMIT 1)"_s,
                                   {{u"chave"_s, chave}})
                          .toString();
            unidade.commit();
        } catch (const platform::DatabaseError& e) {
            // `i` indexes the unfiltered list, so that same list must be passed here; a trimmed or
            // compacted copy would shift the keys reported.
            for (const LinhaResultado& l : LinhasDaInterrupcao(pedido.chaves, i, e.message())) saida(l);
            throw;
        }
        // Written after the commit and outside the try, so the log shows an answer only once its
        // event is kept.
        for (const LinhaResultado& l : LinhasDoRetorno(retorno, pedido.delimitador)) saida(l);
    }
}

namespace {

// The inner lateral join drops a consultation that has no stored document, so that case gives the
// same empty state as no consultation at all.
EstadoDownload LeEstadoDownload(platform::Connection& banco, const QString& chave, const QVariant& empresa)
{
    const platform::Result r = banco.exec(uR"(
        SELECT m.xml_download, m.xml_exportado, m.arquivo_xml_invalido,
               (SELECT h.webservice_retorno FROM tulva_nfe.historico_manifesto h
                 WHERE h.chave_acesso = m.chave ORDER BY h.id_historico_manifesto DESC LIMIT 1)
          FROM tulva_fis.mde_consultaretorno m
          JOIN LATERAL (SELECT x.id_mde_xmlnfe FROM tulva_fis.mde_xmlnfe x WHERE x.chave = m.chave
                         ORDER BY x.id_mde_xmlnfe LIMIT 1) x ON true
         WHERE m.chave = :chave AND m.codigo_empresa = :empresa
         ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1)"_s,
                                          {{u"chave"_s, chave}, {u"empresa"_s, empresa}});
    if (r.rowCount() == 0) return {};
    return {r.value(0, 0).toString(), r.value(0, 1).toString(), r.value(0, 2).toString(), r.value(0, 3).toString()};
}

} // namespace

bool BaixaXmls(platform::Connection& banco, const QList<LinhaMarcada>& chaves, const QVariant& empresa,
               const SaidaResultado& saida, const ProgressoEnvio& progresso)
{
    // Keeps blank keys and the order of `chaves`, so index `i` points at the same key in both
    // lists when a failure is reported.
    QStringList todas;
    for (const LinhaMarcada& l : chaves) todas.append(l.chave);
    bool recebido = false;
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        const LinhaMarcada& linha = chaves.at(i);
        const QString chave = linha.chave.trimmed();
        if (chave.isEmpty()) continue;
        if (progresso) progresso(int(i));
        try {
            if (SolicitaDownload(LeEstadoDownload(banco, chave, empresa))) {
                saida({TextoSolicitacaoDownload(chave), CorResultado::Azul});
                // The transaction ends with this block, so the state read below it comes after the
                // commit.
                platform::Transaction unidade(banco);
                banco.execute(uR"(
                    CALL tulva_fis_pkg_mde.pr_executar_mde(CAST(:pn_cod_empresa AS numeric), CAST(:pv_tipo_consulta AS text),
                                                           CAST(:pv_chave AS text), CAST(:pv_manifesto AS text),
                                                           CAST(:pv_justificativa AS text), CAST(:pv_manifesto_terc AS text),
                                                           CAST(:pv_xml_invalido_resolve AS text)))"_s,
                              {{u"pn_cod_empresa"_s, empresa.toLongLong()},
                               {u"pv_tipo_consulta"_s, linha.especie},
                               {u"pv_chave"_s, chave},
                               {u"pv_manifesto"_s, QString()},
                               {u"pv_justificativa"_s, QString()},
                               {u"pv_manifesto_terc"_s, QString()},
                               {u"pv_xml_invalido_resolve"_s, linha.invalido}});
                unidade.commit();
            }
            // Runs also when no download was requested, so a key already exported or flagged
            // invalid still gets its result line.
            const ResultadoDownload r = ResultadoDoDownload(LeEstadoDownload(banco, chave, empresa));
            saida(r.linha);
            recebido = recebido || r.recebido;
        } catch (const platform::DatabaseError& e) {
            for (const LinhaResultado& l : LinhasDaInterrupcao(todas, i, e.message())) saida(l);
            // Leaving here skips the closing line and the return value, even if earlier keys did
            // receive their XML.
            throw;
        }
    }
    if (recebido) saida({TextoAlgumRecebido(), CorResultado::Azul});
    return recebido;
}

} // namespace tulva::entry_notes::list
