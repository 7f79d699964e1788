#pragma once

#include "platform/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tulva::frame {

// A placeholder of a notification's subject and message ("<CLIENTE_RAZAO_SOCIAL>") and its value.
struct TTag {
    QVariant variavel;
    QVariant valor;
};

// The recipient entity of a notification and the tags filled from its record.
class TEntidade {
public:
    QVariant idEntidade;
    QList<TTag> ListaTags;

    void adicionarTag(const TTag& tag) { ListaTags.append(tag); }
    void adicionarTag(const QVariant& variavel, const QVariant& valor) { ListaTags.append({variavel, valor}); }
};

// An attachment: the name it is sent under, the file it is read from, its size as shown, and the
// entity it belongs to (0 or none: every notification of the list).
struct TAnexo {
    QVariant nomeArquivo;
    QVariant caminhoArquivo;
    QVariant tamanhoArquivo;
    QVariant idEntidade;
};

// One prepared e-mail notification.
class TNotificacoes {
public:
    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario;
    QVariant assunto;
    QVariant mensagem;
    QVariant nome;
    QVariant codigoEmpresa;
    QVariant idProcesso;
    QList<TAnexo> ListaAnexos;
    TEntidade Entidade;
};

// The text with every tag's variable replaced by its value, without regard to case, each tag
// applied in order to the result of the one before.
QString SubstituiVariavelMensagem(const QList<TTag>& tags, const QString& texto);

// Queues the notifications in TULVA.NOTIFICACAO (type "E", not sent) with their attachments in
// TULVA.NOTIFICACAO_ANEXO, subject and message with the entity's tags replaced ("<LISTA_ANEXO>"
// becomes the names of the attachments, joined with "; "). Each notification is written with its
// attachments as one unit: a failure leaves none of it and is reported in erros ("Erro ao gerar
// Notificação. Erro: ..." / "Erro ao gerar Anexo Notificação. Erro: ..."), and the next one is
// still written. Outside a transaction each notification commits by itself; inside the caller's
// transaction it is written under a savepoint and commits with the caller's work. True when
// every notification was written (false for an empty list).
bool notificar(platform::Connection& banco, const QList<TNotificacoes>& notificacoes, QStringList* erros = nullptr);
bool notificar(const QList<TNotificacoes>& notificacoes, QStringList* erros = nullptr);

// The size of a file as shown to the user ("532 bytes", "1,5 KB", "2,3 MB"); empty when the file
// does not exist.
QString getTamanhoArquivoFormatado(const QString& arquivo);

} // namespace tulva::frame
