/*
 * Builds one notification from a company's stored template and one shipping-data file, and hands
 * it to frame::notificar to be queued. The template is read first, since without it there is no
 * text or subject; its tags are then filled in and the file attached. Both failures, a missing
 * template and a refused queueing, come back in the result's text, while a failed query is raised
 * to the caller.
 */
#include "fiscal_docs/printing/ExpedicaoEmail.h"

#include "frame/Notificacoes.h"

#include <QFileInfo>

namespace tulva::fiscal_docs::printing {

ResultadoExpedicaoEmail enviarArquivoExpedicaoEmail(platform::Connection& banco, const QString& arquivo,
                                                    const QString& enderecos, qint64 empresa, const QString& chave,
                                                    const QString& numeroPedido)
{
    ResultadoExpedicaoEmail r;
    // The inner join drops a company whose parameter names no existing template. The sender comes
    // through a left join, so it may be null without losing the row.
    const platform::Result t = banco.exec(QStringLiteral(R"(
        SELECT atx.texto, atx.assunto, pn.remetente_default
          FROM tulva_ven.parametros p
          JOIN tulva.auto_texto atx ON atx.id_auto_texto = p.id_auto_texto_exped_fat_email
          LEFT JOIN tulva.processo_notificacao pn ON pn.id_processo_notificacao = 7
         WHERE p.codigo_empresa = :empresa)"),
                                          {{QStringLiteral("empresa"), empresa}});
    // A company whose setting names no template has nothing to send: the same line as no row.
    r.existeAutoTexto = t.rowCount() > 0;
    if (!r.existeAutoTexto) {
        r.erro = QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                                "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                                "Expedição!");
        return r;
    }
    const QList<frame::TTag> tags{{QStringLiteral("<NUMERO_PEDIDO>"), numeroPedido}};
    frame::TNotificacoes n;
    n.chave = chave;
    n.tabela = QStringLiteral("TULVA_NFE.NOTA_FISCAL");
    n.remetente = t.value(0, 2);
    n.destinatario = enderecos;
    n.mensagem = frame::SubstituiVariavelMensagem(tags, t.value(0, 0).toString());
    n.assunto = frame::SubstituiVariavelMensagem(tags, t.value(0, 1).toString());
    n.codigoEmpresa = empresa;
    n.idProcesso = 7;
    // The attachment carries the bare name for the reader and the full path for loading:
    // "/dados/EXPEDICAO_NF5.txt" is shown as "EXPEDICAO_NF5.txt".
    n.ListaAnexos.append({QFileInfo(arquivo).fileName(), arquivo, QVariant(), QVariant()});
    QStringList erros;
    r.enfileirado = frame::notificar(banco, {n}, &erros);
    if (!r.enfileirado)
        r.erro = QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")
                 + erros.join(QLatin1Char(' '));
    return r;
}

} // namespace tulva::fiscal_docs::printing
