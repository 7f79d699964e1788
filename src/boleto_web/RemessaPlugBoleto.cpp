// Remittance batches through the boleto web service.
#include "boleto_web/RemessaPlugBoleto.h"

#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tulva::boleto_web {

namespace {

// The name part of the service's file name: a name that would climb out of the folder or name
// another one is cut to its last part, with the characters names may not hold replaced.
QString NomeRemessa(const QString& nome)
{
    // Both separators are looked for, whatever the platform. "..\lote\REM01.txt" becomes
    // "REM01.txt"; a name without separators gives -1 twice and mid(0) keeps it whole.
    QString parte = nome.trimmed();
    parte = parte.mid(std::max(parte.lastIndexOf(u'/'), parte.lastIndexOf(u'\\')) + 1);
    parte = frame::NomeArquivoValido(parte).trimmed();
    // Checked after the clean-up, because only the final text is used as a file name; "." and ".."
    // would name a folder. The message quotes the name as the service sent it.
    if (parte.isEmpty() || parte == u"." || parte == u"..")
        throw platform::Error(QStringLiteral("O serviço de boletos deu à remessa um nome de arquivo inválido: \"%1\"").arg(nome));
    return parte;
}

// The file whole or nothing: a failed write leaves an older file of that name as it was.
void GravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    // QSaveFile writes to a temporary file and puts it in place only on commit. When open, write
    // or commit fails, the exception leaves before the target is replaced and the destructor drops
    // the temporary.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo de remessa %1: %2").arg(caminho, arquivo.errorString()));
}

void RegistraFalhas(platform::Connection& banco, const Json& dados, qint64 remessa)
{
    // The checks come before the index because operator[] on a constant Json must not be given a
    // missing member. An answer without a `_falha` array simply records nothing.
    if (!dados.is_object() || !dados.contains("_falha") || !dados["_falha"].is_array()) return;
    for (const Json& item : dados["_falha"])
        GravaErroRemessaPlugBoleto(banco, remessa, TextoMembro(item, "idintegracao") + TextoMembro(item, "_erro"));
}

} // namespace

// Any state other than the two named, a missing one included, is stored as "E", the same letter an
// automatic remittance gets.
QString SituacaoRemessaPlugBoleto(const QString& situacao)
{
    if (situacao == u"GERADA") return QStringLiteral("G");
    if (situacao == u"FALHA") return QStringLiteral("F");
    return QStringLiteral("E");
}

// Overwrites the remittance's values, so a later call for the same number replaces what an earlier
// one stored. The date and user come from the database, not from this machine.
void AtualizaRemessaPlugBoleto(platform::Connection& banco, const QString& situacao, const QString& arquivo,
                               const QString& mensagem, const QString& nomeArquivo, qint64 remessa)
{
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.remessa
           SET situacao = :situacao, arquivo = :arquivo, mensagem = :mensagem, nome_arquivo = :nome_arquivo,
               data_envio = current_date, usuario = tulva.usuario_banco()
         WHERE sequencial_remessa = :remessa)"),
                  {{QStringLiteral("situacao"), situacao},
                   {QStringLiteral("arquivo"), arquivo},
                   {QStringLiteral("mensagem"), mensagem},
                   {QStringLiteral("nome_arquivo"), nomeArquivo},
                   {QStringLiteral("remessa"), remessa}});
}

void GravaRemessaAutomaticaPlugBoleto(platform::Connection& banco, qint64 remessa)
{
    // This mode has no file to keep, so a bare line break stands in for the content and the name
    // is made from the number: remittance 42 is stored as "Remessa Automatica 42".
    AtualizaRemessaPlugBoleto(banco, QStringLiteral("E"), QStringLiteral("\r\n"), QStringLiteral("Remessa Encaminhada ao Banco"),
                              QStringLiteral("Remessa Automatica ") + QString::number(remessa), remessa);
}

void GravaErroRemessaPlugBoleto(platform::Connection& banco, qint64 remessa, const QString& erro)
{
    // The INSERT names no columns, so the values must follow the table's column order: sequence,
    // remittance, text, time. localtimestamp(0) drops the fractions of a second.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.erros_remessa_plugboleto
        VALUES (nextval('tulva_fin.sq_erros_remessa_plugboleto'), :remessa, :erro, localtimestamp(0)))"),
                  {{QStringLiteral("remessa"), remessa}, {QStringLiteral("erro"), erro}});
}

void ProcessaRespostaRemessaPlugBoleto(platform::Connection& banco, const Json& resposta, qint64 remessa, int empresa,
                                       const QString& pasta)
{
    // No destination is passed, so when `_dados` is missing the error names the member but not the
    // host and path.
    const Json& dados = Membro(resposta, "_dados", {});
    if (dados.contains("_sucesso") && dados["_sucesso"].is_array()) {
        for (const Json& item : dados["_sucesso"]) {
            // The name is settled before anything is written, so a refused one stops the run with
            // this item's file and row untouched.
            const QString nome = NomeRemessa(TextoMembro(item, "arquivo"));
            const QByteArray conteudo = QByteArray::fromBase64(TextoMembro(item, "remessa").toLatin1());
            QString gravadoEm; // the folder written in; empty when the user cancelled
            QString nomeGravado = nome;
            if (!pasta.trimmed().isEmpty()) {
                const QDir destino(pasta.trimmed());
                // The line break is added to the file on disk only; the database receives the
                // content as decoded.
                GravaArquivo(destino.filePath(nome), conteudo + "\r\n");
                gravadoEm = QDir::toNativeSeparators(destino.absolutePath());
                platform::Messages::informacao(QStringLiteral("Arquivo de Remessa salvo em: ") + pasta);
            } else {
                const QString escolhido = platform::Dialogs::saveFileName(nullptr, QStringLiteral("Salvar Arquivo de Remessa"), nome,
                                                                          QStringLiteral("Arquivos de texto (*.txt)"));
                // Cancelling the dialog does not stop the item: the row below is still updated,
                // with the service's file name, and only the remembered folder stays as it was.
                if (!escolhido.isEmpty()) {
                    // ".txt" is added only when the chosen name has no extension: "REM01" becomes
                    // "REM01.txt", while "REM01.rem" is kept.
                    const QString caminho = QFileInfo(escolhido).suffix().isEmpty() ? escolhido + QStringLiteral(".txt") : escolhido;
                    GravaArquivo(caminho, conteudo + "\r\n");
                    // A file chosen in the dialog is recorded with its full path; one written to
                    // the given folder is recorded by name alone.
                    nomeGravado = caminho;
                    gravadoEm = QFileInfo(caminho).absolutePath();
                }
            }
            // Runs after the file is written, so a failed write throws before the row claims a
            // file. Latin-1 maps each byte to one character, so no byte is lost in the conversion.
            AtualizaRemessaPlugBoleto(banco, SituacaoRemessaPlugBoleto(TextoMembro(item, "situacao")), QString::fromLatin1(conteudo),
                                      TextoMembro(item, "mensagem"), nomeGravado, remessa);
            if (!gravadoEm.isEmpty())
                banco.execute(QStringLiteral("UPDATE tulva_fin.parametros SET diretorio_remessa = :pasta WHERE codigo_empresa = :empresa"),
                              {{QStringLiteral("pasta"), gravadoEm}, {QStringLiteral("empresa"), empresa}});
        }
    }
    // Comes last: an exception while a file is being saved leaves the failures of the same answer
    // unrecorded.
    RegistraFalhas(banco, dados, remessa);
}

void PlugBoletoEnviaRemessa(ClientePlugBoleto& cliente, platform::Connection& banco, const QStringList& ids,
                            qint64 remessa, int empresa, ModoRemessaPlugBoleto modo, const QString& pasta)
{
    const ConfiguracaoPlugBoleto& c = cliente.configuracao();
    // The lookup also acts as a gate: a status of 400 or more, or an answer without `_dados`,
    // throws here, before a batch is requested or the database touched.
    const Json consulta = cliente.getJson(PlugBoletoURLBoletos(c) + ConsultaIdIntegracao(ids));
    const Json& registros = Membro(consulta, "_dados", cliente.destino());
    if (registros.is_array())
        for (const Json& registro : registros) SituacaoAceitaPlugBoleto(TextoMembro(registro, "situacao"));
    const Json resposta = cliente.postJson(PlugBoletoURLRemessasLote(c), ListaIdsJson(ids));
    // The manual mode needs the file that came in the answer, so it is saved and recorded at once;
    // the automatic mode below only marks the remittance as sent.
    if (modo == ModoRemessaPlugBoleto::Manual) {
        ProcessaRespostaRemessaPlugBoleto(banco, resposta, remessa, empresa, pasta);
        return;
    }
    GravaRemessaAutomaticaPlugBoleto(banco, remessa);
    // An answer without `_dados` is accepted here, where the manual mode refuses it. Failures are
    // added beside the sent mark and do not change it.
    if (resposta.contains("_dados")) RegistraFalhas(banco, resposta["_dados"], remessa);
    platform::Messages::informacao(QStringLiteral("Remessa Automática enviada ao PlugBoleto com sucesso!"),
                                   QStringLiteral("PlugBoleto Automático"));
}

} // namespace tulva::boleto_web
