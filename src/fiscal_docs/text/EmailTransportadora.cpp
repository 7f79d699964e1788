#include "fiscal_docs/text/EmailTransportadora.h"

#include "fiscal_docs/text/RegrasEmail.h"
#include "frame/ClausulaIn.h"
#include "frame/Notificacoes.h"

namespace tulva::fiscal_docs::text {

void EnviarEmailTransportadora(platform::Connection& banco, const QList<QPair<qint64, QString>>& selecionadas,
                               QStringList& log)
{
    frame::LimpaClausulaIn(banco, 15);
    QVariantList autorizadas;
    for (const auto& [id, situacao] : selecionadas)
        if (situacao == QLatin1String("A")) autorizadas.append(id);
    if (!autorizadas.isEmpty()) frame::GravaClausulaInNumeros(banco, 15, autorizadas);
    // Weight and total as the carrier reads them: the column's digits with a decimal comma ("12,500").
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT ns.sequencial_romaneio, r.sequencial_transportadora, t.id_auto_texto, ns.sequencial_pedido::text,
               ns.nota_saida::text, nf.data_emissao, nf.chave_acesso, replace(nf.peso_bruto::text, '.', ','),
               replace(nf.valor_total::text, '.', ','),
               r.placa_veiculo, t.razao_social
          FROM tulva_mat.nota_saida ns
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
          JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
          JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
         WHERE t.enviar_email_transportadora = 1
           AND ns.sequencial_romaneio IN (SELECT s.sequencial_romaneio FROM tulva_mat.nota_saida s
                                           WHERE s.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 15))
         ORDER BY ns.sequencial_romaneio DESC, ns.nota_saida)"));
    if (r.rowCount() == 0) return;
    log << QStringLiteral("Enviando e-mail para Transportadora ...");
    const qint64 ultima = selecionadas.last().first;
    const platform::Result ult = banco.exec(
        QStringLiteral("SELECT codigo_empresa FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"), {{QStringLiteral("id"), ultima}});
    const QVariant empresa = ult.rowCount() ? ult.value(0, 0) : QVariant();

    QList<NotaTransportadora> notas;
    QHash<qint64, int> linhaDoRomaneio; // a row of each romaneio, for its plate, template and carrier name
    for (int i = 0; i < r.rowCount(); ++i) {
        NotaTransportadora n;
        n.romaneio = r.value(i, 0).toLongLong();
        n.transportadora = r.value(i, 1).toLongLong();
        n.pedido = r.value(i, 3).toString();
        n.nota = r.value(i, 4).toString();
        n.emissao = r.value(i, 5).toDate();
        n.chave = r.value(i, 6).toString();
        n.pesoBruto = r.value(i, 7).toString();
        n.valorTotal = r.value(i, 8).toString();
        notas.append(n);
        if (!linhaDoRomaneio.contains(n.romaneio)) linhaDoRomaneio.insert(n.romaneio, i);
    }
    for (const GrupoTransportadora& g : AgrupaNotasTransportadora(notas)) {
        const int i = linhaDoRomaneio.value(g.romaneio);
        const QString nomeTransp = r.value(i, 10).toString();
        const platform::Result modelo = banco.exec(
            QStringLiteral("SELECT assunto, texto, id_processo_notificacao FROM tulva.auto_texto WHERE id_auto_texto = :id"),
            {{QStringLiteral("id"), r.value(i, 2)}});
        if (modelo.rowCount() == 0) {
            log << QStringLiteral("Texto de E-mail da Transportadora (") + nomeTransp + QStringLiteral(") não configurado!");
            continue;
        }
        const platform::Result destinos = banco.exec(QStringLiteral(R"(
            SELECT e.email, emp.mail_faturamento_saida, emp.razao_social
              FROM tulva_ven.transportadora t
              JOIN tulva_ven.entidade_email e ON e.id_entidade = t.id_entidade
              LEFT JOIN tulva_fis.empresa emp ON emp.codigo_empresa = :empresa
             WHERE t.sequencial_transportadora = :transportadora
             ORDER BY e.email)"),
                                                     {{QStringLiteral("empresa"), empresa},
                                                      {QStringLiteral("transportadora"), g.transportadora}});
        if (destinos.rowCount() == 0) {
            log << QStringLiteral("Nenhum e-mail da Transportadora (") + nomeTransp + QStringLiteral(") configurado!");
            continue;
        }
        const QString placa = r.value(i, 9).toString();
        const QString nomeEmpresa = destinos.value(0, 2).toString();
        const QString assunto = TextoEmailTransportadora(modelo.value(0, 0).toString(), placa, g.romaneio, nomeEmpresa, nomeTransp);
        const QString mensagem =
            TextoEmailTransportadora(modelo.value(0, 1).toString(), placa, g.romaneio, nomeEmpresa, nomeTransp, &g.lista);
        bool algum = false;
        for (int d = 0; d < destinos.rowCount(); ++d) {
            frame::TNotificacoes n;
            n.chave = QString::number(ultima);
            n.tabela = QStringLiteral("TULVA_NFE.NOTA_FISCAL");
            n.remetente = destinos.value(d, 1);
            n.destinatario = destinos.value(d, 0);
            n.assunto = assunto;
            n.mensagem = mensagem;
            n.codigoEmpresa = empresa;
            n.idProcesso = modelo.value(0, 2);
            if (frame::notificar(banco, {n})) algum = true;
            else log << QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário");
        }
        if (algum)
            log << QStringLiteral("E-mail do Romaneio (") + QString::number(g.romaneio) + QStringLiteral(") enviado para Transportadora (")
                       + nomeTransp + QStringLiteral(").");
    }
    log << QStringLiteral("Envio de email para Transportadora finalizado.");
}

} // namespace tulva::fiscal_docs::text
