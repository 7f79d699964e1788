#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::detail {

// The note's participant (the supplier, or the customer of a return note) as data: what a code or
// a CNPJ typed in the header resolves to, decided over the rows its query read. The window reads
// the rows and applies the decision; nothing here reads the database.

// One supplier or customer a code or CNPJ found, with whether its entity is active (an entity
// that does not exist counts as inactive).
struct CandidatoParticipante {
    QVariant codigo, nome, cgc, uf, idEntidade;
    bool ativa = false;
};

enum class AcaoParticipante {
    Limpa,    // nothing found: the participant is left empty, no message
    Preenche, // the candidate fills the note
    Escolhe,  // several suppliers share the CNPJ: the chooser decides
    Recusa,   // inactive entity: the message, and the exit is aborted
};

struct DecisaoParticipante {
    AcaoParticipante acao = AcaoParticipante::Limpa;
    CandidatoParticipante candidato; // Preenche: the one; Escolhe: the first row (its CNPJ)
    QString mensagem;                // Recusa
};

extern const char* const kFornecedorInativo;
extern const char* const kClienteInativo;

// The values the participant's query binds: a lookup by CNPJ binds the typed CNPJ and the code 0;
// by code, the code and an empty CNPJ.
struct BuscaParticipante {
    QVariant codigo;
    QString cgc;
};
BuscaParticipante ParametrosBusca(bool porCnpj, const QVariant& codigo, const QVariant& cgc);

// The supplier's lookup goes on only when the code changed since the pair was entered, or there is
// no code: with a code present and unchanged a typed CNPJ resolves nothing.
bool ResolveFornecedor(const QVariant& codigo, const QString& codigoAoEntrar);

// The supplier's rows: none clears, one fills (an inactive one refused), several open the chooser.
DecisaoParticipante DecideFornecedor(const QList<CandidatoParticipante>& linhas);
// The customer's rows: the first of several fills (an inactive one refused), none clears.
DecisaoParticipante DecideCliente(const QList<CandidatoParticipante>& linhas);
// The supplier the chooser gave (nullopt: cancelled): checked for activity as a single match is;
// cancelled leaves the code, name and state empty and the CNPJ typed.
DecisaoParticipante DecideEscolhido(const std::optional<CandidatoParticipante>& escolhido, const QVariant& cgc);

// The participant's country and kind of entity decide the plate's and the note number's masks: a
// Brazilian participant (country code 55) gets the plate mask "LLL 0A00", any other none; a
// foreign entity ("E") takes the note number as typed, any other the company's document mask
// (both the fields' edit masks, and the number's display format).
QString MascaraPlaca(const QVariant& codigoPais);
QString MascaraNumeroNota(const QVariant& tipoEntidade, const QString& mascaraDocumento);

} // namespace tulva::entry_notes::detail
