// The notification queue behind TF_Notify.
#include "frame/Notificacoes.h"

#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace tulva::frame {

namespace {

bool anexoDaEntidade(const TAnexo& anexo, const TEntidade& entidade)
{
    const QVariant& id = anexo.idEntidade;
    return !id.isValid() || id.isNull() || id.toDouble() == 0 || id.toDouble() == entidade.idEntidade.toDouble();
}

QString textoDe(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }

QVariant numeroDe(const QVariant& valor)
{
    // A blank value is no value (Null); anything else must be a number.
    if (!valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty()) return {};
    const auto numero = platform::numberOfValue(valor);
    if (!numero) throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(valor.toString()));
    return *numero;
}

// Writes one notification and its attachments; throws on the first failure.
void gravaNotificacao(platform::Connection& banco, const TNotificacoes& n)
{
    QList<TAnexo> anexos;
    QStringList nomes;
    for (const TAnexo& anexo : n.ListaAnexos)
        if (anexoDaEntidade(anexo, n.Entidade)) {
            anexos.append(anexo);
            nomes.append(textoDe(anexo.nomeArquivo));
        }
    QList<TTag> tags = n.Entidade.ListaTags;
    for (TTag& tag : tags)
        if (textoDe(tag.variavel).compare(u"<LISTA_ANEXO>", Qt::CaseInsensitive) == 0) tag.valor = nomes.join(QStringLiteral("; "));

    const double id = ProximoSequencial(banco, QStringLiteral("TULVA.SQ_NOTIFICACAO"));
    try {
        banco.execute(QStringLiteral(R"(
            INSERT INTO tulva.notificacao
                   (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
                    destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
            VALUES (:id, :processo, date_trunc('day', localtimestamp(0)), trim(tulva.usuario_banco()), 'E',
                    :remetente, :destinatario, :assunto, :mensagem, 0, :tabela, :chave, :empresa))"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("processo"), numeroDe(n.idProcesso)},
             {QStringLiteral("remetente"), textoDe(n.remetente)},
             {QStringLiteral("destinatario"), textoDe(n.destinatario)},
             {QStringLiteral("assunto"), SubstituiVariavelMensagem(tags, textoDe(n.assunto))},
             {QStringLiteral("mensagem"), SubstituiVariavelMensagem(tags, textoDe(n.mensagem))},
             {QStringLiteral("tabela"), textoDe(n.tabela)},
             {QStringLiteral("chave"), textoDe(n.chave)},
             {QStringLiteral("empresa"), numeroDe(n.codigoEmpresa)}});
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Erro ao gerar Notificação. Erro: %1").arg(QString::fromUtf8(e.what())));
    }
    for (const TAnexo& anexo : anexos) {
        try {
            QFile arquivo(textoDe(anexo.caminhoArquivo));
            if (!arquivo.open(QIODevice::ReadOnly))
                throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1").arg(arquivo.fileName()));
            const QByteArray bytes = arquivo.readAll();
            banco.execute(QStringLiteral(R"(
                INSERT INTO tulva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
                VALUES (nextval('tulva.sq_notificacao_anexo'), :id, :anexo, :nome))"),
                {{QStringLiteral("id"), id}, {QStringLiteral("anexo"), bytes},
                 {QStringLiteral("nome"), textoDe(anexo.nomeArquivo)}});
        } catch (const std::exception& e) {
            throw platform::Error(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: %1").arg(QString::fromUtf8(e.what())));
        }
    }
}

} // namespace

QString SubstituiVariavelMensagem(const QList<TTag>& tags, const QString& texto)
{
    QString saida = texto;
    for (const TTag& tag : tags) {
        const QString variavel = textoDe(tag.variavel);
        if (variavel.isEmpty()) continue;
        const QString valor = textoDe(tag.valor);
        // Left to right, never rescanning a value just put in.
        QString resultado;
        qsizetype de = 0;
        for (qsizetype achado = saida.indexOf(variavel, 0, Qt::CaseInsensitive); achado >= 0;
             achado = saida.indexOf(variavel, de, Qt::CaseInsensitive)) {
            resultado.append(QStringView(saida).mid(de, achado - de)).append(valor);
            de = achado + variavel.size();
        }
        resultado.append(QStringView(saida).mid(de));
        saida = resultado;
    }
    return saida;
}

bool notificar(platform::Connection& banco, const QList<TNotificacoes>& notificacoes, QStringList* erros)
{
    if (notificacoes.isEmpty()) return false;
    bool todas = true;
    for (const TNotificacoes& n : notificacoes) {
        // One notification and its attachments are one unit; the caller's transaction, when it
        // has one, is neither committed nor spoiled by a failure here.
        try {
            platform::Transaction unidade(banco);
            gravaNotificacao(banco, n);
            unidade.commit();
        } catch (const std::exception& e) {
            todas = false;
            if (erros) erros->append(QString::fromUtf8(e.what()));
        }
    }
    return todas;
}

bool notificar(const QList<TNotificacoes>& notificacoes, QStringList* erros)
{
    return notificar(Data_Base(), notificacoes, erros);
}

QString getTamanhoArquivoFormatado(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists() || !info.isFile()) return {};
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const double bytes = double(info.size());
    if (bytes < 1024) return QStringLiteral("%1 bytes").arg(info.size());
    if (bytes < 1024.0 * 1024) return brasil.toString(bytes / 1024, 'f', 1) + QStringLiteral(" KB");
    if (bytes < 1024.0 * 1024 * 1024) return brasil.toString(bytes / (1024.0 * 1024), 'f', 1) + QStringLiteral(" MB");
    return brasil.toString(bytes / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

} // namespace tulva::frame
