#pragma once

#include "frame/Notificacoes.h"

#include <QString>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto_issuing {

class TF_eDocImpressaoBoleto;

// The payer's e-mail notice of a generated boleto: one notification queued in TULVA.NOTIFICACAO
// (with the boleto file in TULVA.NOTIFICACAO_ANEXO) through frame::notificar, for companies
// whose financial parameters have ENVIAR_EMAIL_BOLETO 1. Subject and message are the company's
// automatic text with the entity's tags filled, the sender that of its notification process, the
// recipients the client entity's finance ("FI") addresses. Nothing is sent here: another program
// of the system delivers the queue.

// What became of a notice.
enum class ResultadoAviso {
    Enfileirado,        // queued
    NaoPedido,          // Enviar false, or the company sends no boleto e-mails: nothing to do
    SemParametros,      // the company's notification data are missing (warned or raised)
    SemEnderecoAvisado, // no sender or no recipient: nothing queued, warned in the document manager's log
    SemEndereco,        // no sender or no recipient: nothing queued, nothing said
};

// The boleto form's Boolean answer: false only when the missing addresses were just logged
// (the document manager then reports the failure); every other case, "nothing queued"
// included, is true, as the callers of the form expect.
bool AvisoAceito(ResultadoAviso resultado);

// What a title's notice is made of, read by the one query of the boleto notices: the client's
// entity and name, the company, the company's sending flag, its automatic text (subject,
// message) with that text's notification process and its sender, and the entity's tags filled
// from the title, its client, company and first note (the client's account-statement tags
// empty). The title's own e-mail window ("Envia" of the title detail) reads the same.
struct DadosAvisoBoleto {
    QVariant idEntidade;
    QVariant razaoSocial;
    QVariant codigoEmpresa;
    QVariant enviarEmailBoleto;
    QVariant idProcesso;
    QVariant remetente;
    QVariant assunto;
    QVariant mensagem;
    QList<frame::TTag> tags;
};

// None when the title, its client or its company is missing.
std::optional<DadosAvisoBoleto> LeDadosAvisoBoleto(platform::Connection& banco, double SequencialTitulo);

// The recipients of an entity: its finance addresses in the order of the address, joined by
// ";"; empty when it has none.
QString ListaEmailsEntidade(platform::Connection& banco, double entidade);

// The notice of a title with the given boleto file (empty: the title's last generated boleto,
// none when it has none). The document manager's log is the form's GerenciadorDocumentosAtivo;
// its missing-address warning is logged once per form (AvisoNotificacaoExibido). A company
// without notification data is warned of in a dialog, or raised in a batch run. Database and
// queue failures raise.
ResultadoAviso GerarNotificacaoEnvioBoleto(TF_eDocImpressaoBoleto& form, double SequencialTitulo, const QString& Caminho,
                                          bool Enviar);

} // namespace tulva::boleto_issuing
