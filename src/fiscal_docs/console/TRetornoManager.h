#pragma once

#include <QString>

namespace tulva::fiscal_docs::console {

// The result of one document operation at the emission server, shared by every family.
struct TRetornoManager {
    double id_documento = 0;        // the document's id in the database (note, CT-e, MDF-e)
    QString protocolo;              // authorisation protocol (reply field nprotenvio)
    QString chaveAcesso;            // the 44-digit access key
    QString digitoChaveAcesso;      // its last character
    QString formaEmissao;           // its character 35, the emission-form digit
    QString modeloDocumento;        // its characters 21-22, the document model
    QString codigoRetorno;          // the tax authority's status code (cStat)
    QString descricaoRetorno;       // the tax authority's reason text
    QString situacao;               // the situation letter, or the server's word when no rule applies
    QString descricaoSituacao;
    QString eMailEnviado;           // "Sim" when the server mailed the document
    QString destinatariosEmail;
    QString descricaoFormaEmissao;  // the mode the document went out under ("Normal", "FS-DA", "EPEC" ...)
    QString dataCancelamento;       // as the server writes them: dd/MM/yyyy hh:mm:ss
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;        // the authorised document's XML, when the reply carried it
    QString dataEncerramento;       // MDF-e closing date and protocol
    QString protocoloEncerramento;
    QString retorno_completo;       // the whole reply, where a family keeps it
    bool EPEC = false;              // a model 55 document sent in EPEC contingency
};

} // namespace tulva::fiscal_docs::console
