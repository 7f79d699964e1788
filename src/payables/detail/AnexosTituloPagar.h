#pragma once

#include "entry_notes/base/AnexosNotaEntrada.h"
#include "frame/Recusa.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

class QObject;

namespace tulva::platform {
class Connection;
class UpdateSql;
}

namespace tulva::payables::detail {

// A payable's attachments apart from the windows, and the due dates of an entry note.

// Q_TituloPagarAnexos: ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO and NOME_ARQUIVO
// of the title's attachments (parameter :chave), never the files' bytes; ordered by the key.
QString SqlTituloPagarAnexos();
// UPD_TituloPagarAnexos: inserts and updates those four columns, deletes by the old key; the
// bytes are written by GravaArquivoAnexo.
platform::UpdateSql* CriaUpdTituloPagarAnexos(QObject* dono);

// The checks before an attachment is posted and the chosen file's reading: one pair with the
// entry notes' attachments.
using entry_notes::ChecaGravacaoAnexo;
using entry_notes::LeArquivoEscolhido;
// ARQUIVO of the attachment, a statement of the caller's unit.
void GravaArquivoAnexo(platform::Connection& banco, const QVariant& idAnexo, const QByteArray& conteudo);

// Q_VencimentosNotaEntrada: the titles of an entry note (parameter :nota): those whose
// SEQUENCIAL_NOTA_ENTRADA is the note and which none of its due-date rows names, with those the
// due-date rows name (each title once); ORIGEM decoded, SEQUENCIAL_TITULO_PAGAR, the species'
// CODIGO_ESPECIE and DESCRICAO_ESPECIE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR,
// VALOR_ABERTO and VALOR_LIQUIDADO (PKG_TITULO_PAGAR's VALOR_ABERTO and VALOR_PAGO); ordered by
// the emission date, then the due date.
QString SqlVencimentosNotaEntrada();

} // namespace tulva::payables::detail
