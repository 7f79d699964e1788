#include "entry_notes/list/EnvioDestinadas.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

QList<LinhaResultado> LinhasDaInterrupcao(const QStringList& chaves, qsizetype posicao, const QString& erro)
{
    QList<LinhaResultado> linhas{{u"Falha na chave "_s + chaves.value(posicao) + u": "_s + erro, CorResultado::Vermelho}};
    QStringList restantes;
    for (qsizetype i = posicao + 1; i < chaves.size(); ++i) {
        if (!chaves.at(i).trimmed().isEmpty()) restantes.append(chaves.at(i).trimmed());
    }
    if (!restantes.isEmpty()) linhas.append({u"Chaves não enviadas: "_s + restantes.join(u", "_s), CorResultado::Vermelho});
    return linhas;
}

void EnviaManifesto(platform::Connection& banco, const PedidoManifesto& pedido, const SaidaResultado& saida,
                    const ProgressoEnvio& progresso)
{
    const QString tipo = TipoManifesto(pedido.evento);
    const QString justificativa = JustificativaEnviada(pedido.especie, pedido.evento, pedido.justificativa);
    const bool nfe = pedido.especie == u"NFE"_s;
    for (qsizetype i = 0; i < pedido.chaves.size(); ++i) {
        const QString chave = pedido.chaves.at(i).trimmed();
        if (chave.isEmpty()) continue;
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
            retorno = banco.scalar(uR"(
                SELECT h.webservice_retorno FROM tulva_nfe.historico_manifesto h
                 WHERE h.chave_acesso = :chave ORDER BY h.id_historico_manifesto DESC LIMIT 1)"_s,
                                   {{u"chave"_s, chave}})
                          .toString();
            unidade.commit();
        } catch (const platform::DatabaseError& e) {
            for (const LinhaResultado& l : LinhasDaInterrupcao(pedido.chaves, i, e.message())) saida(l);
            throw;
        }
        for (const LinhaResultado& l : LinhasDoRetorno(retorno, pedido.delimitador)) saida(l);
    }
}

} // namespace tulva::entry_notes::list
