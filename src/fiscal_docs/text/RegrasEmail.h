#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The rules of the fiscal documents' e-mail and of the carrier e-mail, as plain functions over
// data: the e-mail lines of a document's text, the re-send's selection checks and request bodies,
// and the carrier e-mail's grouping and template tags.
namespace tulva::fiscal_docs::text {

// The families whose e-mail the emission server re-sends.
enum class FamiliaEmail { NFe, CTe, MDFe, NFSe };

// The e-mail lines of an NF-e's text: both lists give "EmailDestinatario=" and "EmailCCo=" (the
// carrier's), one list gives "EmailDestinatario=" with it, none gives no line at all. The lists are
// the addresses already joined by ",".
QStringList LinhasEmailNFe(const QString& destinatarios, const QString& transportadora, const QString& numero);

// The same for an NFS-e: "," becomes ";" between addresses; no PDF line.
QStringList LinhasEmailNFSe(const QString& destinatarios, const QString& transportadora, const QString& numero);

// The CT-e's one line, written even when no address is known.
QString LinhaEmailCTe(const QStringList& enderecos);

// The selection check of a re-send: the warning, or an empty text when the selection may go on.
// Each document is (number, situation); only situations beginning with A or C may be re-sent.
QString VerificaSelecaoReenvioEmail(FamiliaEmail familia, const QList<QPair<QString, QString>>& documentos);

// The question asked before a re-send.
QString PerguntaReenvioEmail(FamiliaEmail familia);

// The server path (after the server's address) of a family's e-mail request.
QString CaminhoEmail(FamiliaEmail familia);

// The fields of one e-mail request, in order, for one address (the client form-encodes them). For the NF-e,
// CT-e and MDF-e `chaveOuHandle` is the document's key; for the NFS-e the server's handle.
struct PedidoEmail {
    QString endereco;
    QString chaveOuHandle;
    QString numero;
    QString cnpj;       // NFS-e only: the company's
    QString nomeCidade; // NFS-e only: the company's city
};
console::CamposEdoc CamposPedidoEmail(FamiliaEmail familia, const PedidoEmail& pedido);

// Replaces every occurrence of `tag` in `texto`, ignoring case.
QString SubstituiTag(QString texto, const QString& tag, const QString& valor);

// One note of a carrier e-mail.
struct NotaTransportadora {
    qint64 romaneio = 0;
    qint64 transportadora = 0;
    QString pedido;
    QString nota;
    QDate emissao;
    QString chave;
    QString pesoBruto;  // as written in the e-mail: "12,500"
    QString valorTotal;
};

// One entry of "<lista_dados_notas>", each line ending in CR LF and an empty line after it.
QString EntradaNotaTransportadora(const NotaTransportadora& n);

// One carrier e-mail: the romaneio, its carrier and the list of its notes (at most ten; ending in
// "CONTINUE..." when the romaneio goes on in the next e-mail).
struct GrupoTransportadora {
    qint64 romaneio = 0;
    qint64 transportadora = 0;
    QString lista;
    int notas = 0;
};

// Groups the notes (ordered by romaneio) into carrier e-mails of at most ten notes.
QList<GrupoTransportadora> AgrupaNotasTransportadora(const QList<NotaTransportadora>& notas);

// The subject or message of a carrier e-mail: the four tags of the romaneio, and the list of notes
// when `lista` is given (the message only).
QString TextoEmailTransportadora(QString texto, const QString& placa, qint64 romaneio, const QString& empresa,
                                 const QString& transportadora, const QString* lista = nullptr);

} // namespace tulva::fiscal_docs::text
