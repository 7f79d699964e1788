#pragma once

// The CT-e documents of the selected CT-e (selection key 16): the service-provision contract and
// the taker's declaration (document models), the freight letter and the trip's fuel orders; the
// rules of the documents dialog over them, and the merge of one CT-e's model document.

#include "fiscal_docs/models/ParametrosModelo.h"
#include "platform/Connection.h"
#include "platform/Database.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::models {

// One row of the dialog's document list: TIPO "CO" the contract, "DE" the declaration (both
// with their model), "CA" the freight letter and "AB" the fuel orders (no model).
struct DocumentoCTe {
    qint64 idModelo = 0;
    QString tipo;
    QString arquivoModelo;     // the model's own NOME_ARQUIVO
    QString tipoDocumento;     // the model's TIPO ("R" a page report)
    qint64 idCte = 0;
    QString situacao;
    int formaEmissao = 1;
    QString numeroDocumento;
};

// The list over the CT-e of key 16, ordered by CT-e and kind: a contract for a CT-e of a
// subcontracted trip (normal or substitute, its subcontractor not the company's own fleet) by the
// company's contract model; a declaration by the model of the CT-e's taker (the entity its
// TOMADOR_PAPEL names) for a CT-e no other replaces; a freight letter for a CT-e with one (not
// the own fleet's); the fuel orders for a CT-e whose trip has them. Contract and declaration
// only when the model's folder is in a document group of the session's user.
QList<DocumentoCTe> LeDocumentosCTe(platform::Connection& banco);

// Which of the dialog's four boxes the rows enable (and tick).
struct CaixasDocumentosCTe {
    bool contrato = false, declaracao = false, cartaFrete = false, abastecimento = false;
    bool operator==(const CaixasDocumentosCTe&) const = default;
    bool alguma() const { return contrato || declaracao || cartaFrete || abastecimento; }
};
CaixasDocumentosCTe CaixasDosDocumentos(const QList<DocumentoCTe>& documentos);

// The refusal of a run, over every row before anything prints: the first CT-e not authorised
// under Normal emission (form 1) gives "O CT-e " + number + " Não esta com situação Autorizada!
// Por favor Verifique."; a CT-e in contingency prints in any situation.
std::optional<QString> RecusaSituacaoDocumentosCTe(const QList<DocumentoCTe>& documentos);

// The model rows a run produces, in list order: contracts when `contrato`, declarations when
// `declaracao`.
QList<DocumentoCTe> DocumentosDeModelo(const QList<DocumentoCTe>& documentos, bool contrato, bool declaracao);

// The file one CT-e's document is written under: the model's file name (a plain name, else
// platform::Error) with "-" and the CT-e id before its extension ("contrato.odt", 701:
// "contrato-701.odt"), so each CT-e has its own file and the file keeps its kind.
QString NomeArquivoDocumentoCTe(const QString& arquivoModelo, qint64 idCte);

// Merges the model's top-level data queries (no master), each closed and opened again, into the
// one document at `arquivo` (an ODT or DOCX; a .doc is converted to ODT first): each row in turn
// replaces the "<<FIELD>>" placeholders still in the document, so a second row of the same CT-e
// fills only what the first left. The queries read the CT-e from selection key 17; no parameter
// row is bound. A detail query takes its master row's fields of the same names as parameters and
// is read again at each row of its master, so a failing detail fails the merge (platform errors
// raised; an ODT made from a .doc removed, the given file left to the caller). Returns the merged file; empty (and the file removed)
// when the model has no top-level query or its queries give no row. Built by the engine
// (MotorDocumento.h) with the query objects "RBspd_" + NOME and data sources "RBds_" + NOME,
// owned by dono and freed before returning.
QString MesclaDocumentoCTe(QObject* dono, platform::Database& banco, qint64 idModelo, const QList<ConsultaModelo>& consultas,
                           const QString& arquivo);

} // namespace tulva::fiscal_docs::models
