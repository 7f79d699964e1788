// Mailing the authorised NF-e XML of a remittance's notes, fetched from the document-emission server.
#include "collection_files/remessa/XmlRemessa.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/Notificacoes.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Zip.h"

#include <QDir>
#include <QThread>

namespace tulva::cob::remessa {

bool EnviaXmlRemessa(platform::Connection& banco, double sequencialRemessa, const frame::ParametrosEdoc& edoc,
                     const EnvioXml& envio)
{
    const auto dados = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ r.sequencial_remessa, r.data, c.numero_conta, a.codigo_agencia,
               c.email_notificacao AS email_destinatario, pn.remetente_default AS email_remetente,
               atx.assunto, atx.texto AS mensagem, pn.id_processo_notificacao, r.codigo_empresa,
               coalesce(c.gerar_remessa_xml_nfe, 0) AS gerar_remessa_xml_nfe, c.id_auto_texto
          FROM tulva_fin.remessa r
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = r.sequencial_conta_corrente
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
          LEFT JOIN tulva.auto_texto atx ON atx.id_auto_texto = c.id_auto_texto
          LEFT JOIN tulva.processo_notificacao pn ON pn.id_processo_notificacao = atx.id_processo_notificacao
         WHERE r.sequencial_remessa = :sequencial_remessa)"),
        {{QStringLiteral("sequencial_remessa"), sequencialRemessa}});
    if (dados.rowCount() == 0) return false;
    auto coluna = [&](const char* nome) { return dados.value(0, QString::fromLatin1(nome)); };
    if (coluna("gerar_remessa_xml_nfe").toInt() == 0) {
        platform::Messages::erro(QStringLiteral(
            "A conta corrente não está parametrizada para enviar e-mail! Verifique no cadastro de conta corrente, aba "
            "Impressão Boleto / Cobrança Eletrônica, sub-aba Remessa! Por Favor Verifique!"));
        return false;
    }
    if (coluna("email_destinatario").isNull()) {
        platform::Messages::erro(QStringLiteral("Não foi informado o e-mail do destinatário no cadastro de conta corrente! Por Favor Verifique!"));
        return false;
    }
    if (coluna("id_auto_texto").isNull()) {
        platform::Messages::erro(QStringLiteral("Não foi informado o Auto Texto no cadastro de conta corrente! Por Favor Verifique!"));
        return false;
    }
    if (coluna("email_remetente").isNull()) {
        platform::Messages::erro(QStringLiteral("Não foi informado o e-mail do rementente na tela de Processo de Notificação! Por Favor Verifique!"));
        return false;
    }

    frame::TNotificacoes notificacao;
    const QString chave = QString::number(sequencialRemessa, 'f', 0);
    notificacao.chave = chave;
    notificacao.tabela = QStringLiteral("TULVA_FIN.REMESSA");
    notificacao.remetente = coluna("email_remetente");
    notificacao.destinatario = coluna("email_destinatario");
    notificacao.assunto = coluna("assunto");
    notificacao.mensagem = coluna("mensagem");
    notificacao.idProcesso = coluna("id_processo_notificacao");
    notificacao.codigoEmpresa = coluna("codigo_empresa");
    notificacao.Entidade.adicionarTag(QStringLiteral("<DATA_REMESSA>"), coluna("data").toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    notificacao.Entidade.adicionarTag(QStringLiteral("<CONTA_REMESSA>"), coluna("numero_conta"));
    notificacao.Entidade.adicionarTag(QStringLiteral("<AGENCIA_REMESSA>"), coluna("codigo_agencia"));

    const auto notas = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ DISTINCT nf.chave_acesso, nf.numero_documento, nf.serie
          FROM tulva_fin.instrucao_titulo i
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
          JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = t.sequencial_titulo_receber
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
         WHERE i.sequencial_remessa = :sequencial_remessa
           AND ns.situacao NOT IN ('R', 'C')
           AND (nf.situacao = 'A' OR (nf.situacao IN ('D', 'A') AND nf.forma_emissao <> 1))
         ORDER BY nf.numero_documento)"),
        {{QStringLiteral("sequencial_remessa"), sequencialRemessa}});

    // The archive is built in memory and put in place whole: there is nothing to wait for, and
    // a sending stopped halfway leaves no archive to be mailed by mistake.
    const QString pasta = envio.pasta.isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("pasta_xml")) : envio.pasta;
    QDir().mkpath(pasta);
    const QString nomeZip = QStringLiteral("XML_%1.zip").arg(chave);
    const QString caminhoZip = QDir(pasta).filePath(nomeZip);
    QList<platform::ZipEntry> entradas;
    try {
        for (int i = 0; i < notas.rowCount(); ++i) {
            const QString chaveAcesso = texto(notas.value(i, 0));
            platform::HttpRequest pedido;
            pedido.url = edoc.endereco() + QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=")
                         + QString::fromLatin1(platform::UrlEncode(chaveAcesso));
            pedido.headers = {{"Accept", "*/*"}, {"Accept-Language", "pt-br"}, {"Cookie", edoc.cookie()}};
            pedido.timeoutMs = envio.limiteRespostaMs;
            pedido.connectTimeoutMs = qMin(envio.limiteRespostaMs, 15000);
            const platform::HttpResponse resposta = platform::HttpCall(pedido);
            const QString corpo = QString::fromUtf8(resposta.body);
            frame::VerificaErroXml(corpo, texto(notas.value(i, 1)), texto(notas.value(i, 2)), edoc.delimitador);
            if (resposta.status != 200)
                throw platform::Error(QStringLiteral("O servidor de documentos respondeu %1 para a nota %2")
                                          .arg(resposta.status).arg(texto(notas.value(i, 1))));
            entradas.append({chaveAcesso + QStringLiteral(".xml"), resposta.body});
            if (envio.progresso) envio.progresso(i + 1, notas.rowCount());
            if (envio.esperaEntreNotasMs > 0 && i + 1 < notas.rowCount()) QThread::msleep(envio.esperaEntreNotasMs);
        }
        platform::WriteZip(caminhoZip, entradas);
    } catch (const std::exception& e) {
        const QString falha = QString::fromUtf8(e.what());
        platform::Messages::erro(QStringLiteral("Problemas ao exportar XML!\r") + falha);
        throw platform::Error(falha);
    }

    frame::TAnexo anexo;
    anexo.nomeArquivo = nomeZip;
    anexo.caminhoArquivo = caminhoZip;
    notificacao.ListaAnexos.append(anexo);
    notificacao.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nomeZip);
    QStringList erros;
    const bool ok = frame::notificar(banco, {notificacao}, &erros);
    for (const QString& erro : erros) platform::Messages::erro(erro);
    if (ok) platform::Messages::informacao(QStringLiteral("Arquivo XML enviado com sucesso."));
    else platform::Messages::erro(QStringLiteral("Erro ao enviar arquivo XML."));
    return ok;
}

} // namespace tulva::cob::remessa
