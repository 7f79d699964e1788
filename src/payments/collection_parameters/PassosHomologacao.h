#pragma once

#include <QDateTime>
#include <QString>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::payments {

// The boleto homologation of a collection account, as its row of TULVA_FIN.PARAMETROS_COBRANCA
// records it: steps 1 to 5 (PASSO1 .. PASSO5, each with its user and moment), the term of
// responsibility, the homologation itself and the remittance type that says which steps count.
// Steps: 1 synchronise with the boleto web service, 2 test boletos, 3 test remittance, 4 the
// bank's return, 5 the term (concluded with it, never by a step button).
struct PassosHomologacao {
    QString tipoRemessa;   // TIPO_REMESSA: 'TM', 'PM', 'PA' or anything else
    int passo[6] = {};     // passo[1] .. passo[5]; an empty value counts as 0
    int homologada = 0;    // HOMOLOGADA
    int termo = 0;         // TERMO_RESPONSABILIDADE

    static PassosHomologacao Da(const platform::Dataset& linha);
    // 'PM' or 'PA': an account of the boleto web service, whose step 1 counts. Every other
    // value, an empty one included, counts as 'TM' here (the step areas read it the other way,
    // see the detail window).
    bool plugBoleto() const;
};

// Whether step button n may be used: a step can be concluded or undone while the step after it
// is open and the account is not homologated; step 1 only for the web service's accounts; step
// 4 until the term is done; 5 once the steps of the type are done. Any other n: false.
bool PassoHabilitado(const PassosHomologacao& p, int n);
// Every step of the type done (1 to 4 for the web service's accounts, 2 to 4 otherwise) and the
// account not homologated.
bool PassosConcluidos(const PassosHomologacao& p);
// Whether the finalise button may be used. Not homologated: the steps of the type and the term
// done. Homologated (the button undoes): an administrator always; anyone else only while the
// account has issued no real title (HOMOLOGACAO 0) of its species, counted on the database.
bool PodeFinalizarHomologacao(platform::Connection& banco, const platform::Dataset& linha, bool administrador);

// The recording of the row, in memory (the caller saves). MarcaPasso does nothing unless the row
// is in edit or insert: concluding stores 1 with the user and the moment, undoing stores 0 and
// empties both.
void MarcaPasso(platform::Dataset& linha, int n, bool conclui, const QString& usuario, const QDateTime& momento);
// The term and step 5 together: accepted stores both with the user and the moment; refused
// stores 0 in both and empties their users and moments.
void MarcaTermo(platform::Dataset& linha, bool aceito, const QString& usuario, const QDateTime& momento);
// HOMOLOGADA: 1 with the user and the moment; any other value stored as it is with the user and
// moment emptied and the term refused (0).
void MarcaHomologacao(platform::Dataset& linha, int valor, const QString& usuario, const QDateTime& momento);

// The account and species' boleto homologation record (TULVA_FIN.HOMOLOGACAO_BOLETO) brought in
// line with valor through TULVA_FIN.PKG_PARAMETROS_COBRANCA.PR_ATUALIZAHOMOLOGACAOBOLETO, unless
// its HOMOLOGADO already says so (no record, or an empty one, reads as 0).
void AtualizaHomologacaoBoleto(platform::Connection& banco, int valor, double especie, double conta);

} // namespace tulva::payments
