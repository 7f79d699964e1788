#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// A number whose last six digits are all zero, written with more than six digits (2000000), is
// skipped: the note takes the next one (2000001).
qint64 RegraSeisZeros(qint64 numero);

// The next number of a company's species and series: one past the greatest of its outgoing notes
// and of its entry notes of origin D and F (which share the numbering), 1 when there is none; the
// six-zero rule applied. The species is compared without regard to case.
qint64 ProximoNumeroNota(platform::Connection& banco, double empresa, const QString& especie, const QString& serie);
// The variant of the "NF" notes: outgoing notes of species 'NF' (of the series when one is given,
// any series when it is Null) and every entry note of origin D and F of the company.
qint64 ProximoNumeroNotaNF(platform::Connection& banco, double empresa, const QVariant& serie);

// The numbering type a category's notes take from TULVA_MAT.GERAR_NUMERO_NFE.
QString TipoNumeracao(bool servico, bool produtorRural); // "NFS", "NSP" or "NS"

// What the numbering of a category with fiscal validity reads.
struct EntradaNumeracao {
    double empresa = 0;
    QVariant chave;              // SEQUENCIAL_NOTA_SAIDA of the row
    bool servico = false;        // NOTA_SERVICO_ELETRONICA of the category
    bool produtorRural = false;  // NFE_PRODUTOR_RURAL of the category
    bool serieEspecifica = false; // UTILIZA_SERIE_ESPECIFICA = 1
    QVariant serieCategoria, especieCategoria; // SERIE_ESPECIFICA, ESPECIE_ESPECIFICA
    QString ramo;                // the company's line of business
    QString calculoFaturamento;  // the setting calculo_faturamento
    int utilizaNfe = 0;
    int tipoAmbiente = 0;
    QVariant especie, serie, especieNfse, serieNfse; // of TULVA_VEN.PARAMETROS
    bool controlaNumeracao = false;
    QVariant especieAtual, serieAtual; // the row's, kept where no branch sets them
};

// The branch a category's numbering takes.
enum class RamoNumeracao {
    SerieEspecifica,    // the category's species and series, the counter of its type
    ContadorNFe,        // an NF-e company: the counter of the category's type
    NumeroIgualChave,   // METODO_A, METODO_I: the record key
    ControleParametros, // the parameters' species and series, MAX+1
    MaiorNF,            // MAX+1 over the 'NF' notes
};

struct DecisaoNumeracao {
    RamoNumeracao ramo = RamoNumeracao::MaiorNF;
    QString tipo;              // for the counter branches
    QVariant especie, serie;   // what the row gets
    bool limitaSerie = false;  // MaiorNF: limited to the series
    std::optional<QString> recusa; // the parameters lack the series
};

// ValidarCategoria_ComValidacao's decision, without the database.
DecisaoNumeracao DecideNumeracao(const EntradaNumeracao& e);

// The decision carried out: the row's species, series and number.
struct Numeracao {
    QVariant especie, serie;
    QVariant numero;
};
Numeracao Numera(platform::Connection& banco, const EntradaNumeracao& e, const DecisaoNumeracao& d);

// ValidarCategoria_SemValidacao: the category's own species and series, MAX+1 over them.
Numeracao NumeraSemValidacao(platform::Connection& banco, double empresa, const QVariant& especie, const QVariant& serie);

// A MAX+1 number is drawn when the category is chosen, outside any lock, so two users could take
// one number. The insert's unit calls this inside its transaction: it takes a transaction-scoped
// advisory lock on the company, species and series (held until the unit ends, so a second insert
// of the same numbering waits for the first to commit) and checks the number again against the
// outgoing notes (other than `chave`) and the entry notes of origin D and F. A number in use is
// drawn again when it was proposed (the user sees the new one); a typed one is refused with
// "Número de nota já utilizado". Returns the number to store.
qint64 ReservaNumeroNota(platform::Connection& banco, double empresa, const QString& especie, const QString& serie,
                         qint64 numero, const QVariant& chave, bool proposto);

} // namespace tulva::manual_notes
